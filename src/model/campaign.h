// Promotional art with a button, and the rules that choose among it.
#pragma once

#include "model/eligibility.h"
#include "model/wire.h"

namespace pikora {

namespace campaignType {
inline constexpr const char* interstitial = "INTERSTITIAL";
inline constexpr const char* oddsBanner = "ODDS_BANNER";
} // namespace campaignType

/// A campaign of the content host's list, shown after an entry.
struct Campaign {
    std::string urlId;
    std::string imageUrl;
    /// One of `campaignType`.
    std::string assetType;
    std::vector<std::string> states;
    std::string buttonText;
    /// "PROFILE", a contest link or an outside address.
    std::string buttonUrl;
    /// The interstitial's button opens `buttonUrl` outside the app.
    bool link = false;
};

/// A contest's reference to a Campaign.
struct ContestCampaign {
    std::string urlId;
    std::string name;
    /// One of `campaignType`.
    std::string type;
    /// The lowest wins; one that came without a priority loses to all others.
    double priority = 0;
};

struct PrizeWheelCampaign {
    std::string urlId;
    std::string imageUrl;
    std::string buttonUrl;
    std::vector<std::string> states;
    double priority = 0;
    bool active = false;
    bool expired = false;
};

Campaign decodeCampaign(const Json& json);
ContestCampaign decodeContestCampaign(const Json& json);
PrizeWheelCampaign decodePrizeWheelCampaign(const Json& json);

/// Of the attached campaigns of this type whose picture is at hand, the one with the lowest priority.
const ContestCampaign* bestContestCampaign(std::span<const ContestCampaign> attached, std::string_view type,
                                           const std::function<bool(const std::string& urlId)>& hasArt);

/// Of the campaigns that run for the user now, the one with the lowest priority.
std::optional<PrizeWheelCampaign> bestPrizeWheelCampaign(std::span<const PrizeWheelCampaign> campaigns,
                                                         const Whereabouts& user);

} // namespace pikora
