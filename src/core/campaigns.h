// Keeps `campaigns`, with the pictures of those that run in the user's state, and the prize wheel's `pwCampaign`.
#pragma once

#include "model/campaign.h"
#include "platform/files.h"

namespace pikora {

class App;
struct Reply;

/// Where the picture of a campaign lies once it has been downloaded. `type` is one of `campaignType`.
File campaignArt(std::string_view urlId, std::string_view type);

class Campaigns {
public:
    explicit Campaigns(App& app) : app_(app) {}

    /// A failure empties the list.
    void retrieveCampaigns();
    /// A failure keeps the earlier choice.
    void getPrizeWheelCampaign();

    /// The best of a contest's campaigns of this type whose picture is at hand and can be drawn, if the list has its
    /// record.
    std::optional<Campaign> choose(std::span<const ContestCampaign> attached, std::string_view type) const;

private:
    void onCampaigns(const Reply& reply);
    void downloadArt(const Campaign& campaign);
    void onPrizeWheelCampaigns(const Reply& reply);

    App& app_;
};

} // namespace pikora
