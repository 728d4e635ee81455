// The pictures of the sportsbook's sign-up offer, which the server may replace.
#pragma once

#include "engine/display.h"

namespace pikora {

class App;

enum class OfferArt { Main, Offer };

/// The server's picture for this user, in `frame`. `builtIn` stands in for it until it has arrived, or for good.
Image offerArt(App& app, const Group& parent, OfferArt art, const File& builtIn, Rect frame);

} // namespace pikora
