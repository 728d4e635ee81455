// The record of the user's entries into the sponsor's promotion: a list of {"id": a contest, "url": the offer's link}.
#pragma once

#include "base/json.h"

namespace pikora {

/// In the documents folder.
inline constexpr const char* enteredPromotionsFile = "sweepstakesURLs.txt";

/// The link of the last entry for this contest; empty when there is none.
std::string sponsorOfferLink(const Json& entered, std::string_view contestId);

} // namespace pikora
