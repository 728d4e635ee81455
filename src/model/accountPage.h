// The rules of the account screen: what its figures say, and what becomes of a new avatar.
#pragma once

#include "base/geometry.h"
#include "model/user.h"

namespace pikora {

struct RankText {
    std::string number;
    /// "ST", "ND", "RD" or "TH"; empty for a user without a rank.
    std::string suffix;

    bool operator==(const RankText&) const = default;
};

/// The all-time rank by winnings. A user who has won nothing has none, whatever number the server sent.
RankText allTimeRankText(const std::optional<LeaderBoardInfo>& standing);

/// The number in a balance as it is displayed, such as "1,234.50"; 0 for any other text.
double displayedAmount(std::string_view text);

/// The size at which a photo is stored and uploaded: its own shape, with a shorter side of 400.
Size storedPhotoSize(Size photo);

struct UploadVerdict {
    bool refused = false;
    /// How many problems the user is told of; the other refusals only bring the default picture back.
    int alerts = 0;

    bool operator==(const UploadVerdict&) const = default;
};

/// `succeeded` is whether the reply's status was 2xx.
UploadVerdict judgeAvatarUpload(bool succeeded, const Json& body);

/// The standard alphabet, padded, without line breaks.
std::string base64(std::string_view bytes);

} // namespace pikora
