/*
 * Fetches two campaign lists and keeps the results in the shared application data. The general
 * list is stored whole, and pictures are then downloaded for those of its campaigns that match the
 * user's whereabouts. choose() later looks for these pictures on disk, so both sides must build
 * the name with campaignArt(). The prize wheel's list is reduced to one campaign as soon as it
 * arrives.
 */
#include "core/campaigns.h"

#include "base/lists.h"
#include "core/api.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "core/settings.h"
#include "engine/stage.h"

namespace pikora {

// The id "abc" and the type "x" give "abc_x.png".
File campaignArt(std::string_view urlId, std::string_view type) {
    return {concat(urlId, "_", type, ".png"), Folder::Temporary};
}

void Campaigns::retrieveCampaigns() {
    app_.api.send({.url = app_.settings.cdnServer + "campaigns.json"},
                  {app_, [this](const Reply& reply) { onCampaigns(reply); }});
}

void Campaigns::getPrizeWheelCampaign() {
    app_.api.get("/qna/campaigns/PRIZEWHEEL", HeaderSet::Standard,
                 {app_, [this](const Reply& reply) { onPrizeWheelCampaigns(reply); }});
}

std::optional<Campaign> Campaigns::choose(std::span<const ContestCampaign> attached, std::string_view type) const {
    // A download that ended well may still be a page of the server's or be cut short, and would leave a blank card.
    const auto hasArt = [&](const std::string& urlId) { return app_.stage.decodes(campaignArt(urlId, type)); };
    const ContestCampaign* best = bestContestCampaign(attached, type, hasArt);
    if (!best)
        return std::nullopt;
    const Campaign* record =
        findIf(app_.data.campaigns, [&](const Campaign& campaign) { return campaign.urlId == best->urlId; });
    // Hands out a copy, which outlives the next replacement of the list.
    return record ? std::optional(*record) : std::nullopt;
}

void Campaigns::onCampaigns(const Reply& reply) {
    app_.data.campaigns = decodeList(reply.status == 200 ? reply.json() : Json(), decodeCampaign);
    // The state is tested once, as the list arrives. A campaign that fails the test stays in the
    // list, but nothing is downloaded for it here.
    for (const Campaign& campaign : app_.data.campaigns) {
        if (isInAnyState(app_.location.whereabouts(), campaign.states))
            downloadArt(campaign);
    }
}

void Campaigns::downloadArt(const Campaign& campaign) {
    const File art = campaignArt(campaign.urlId, campaign.assetType);
    // The name is made from the server's data, so it has to pass checkedFileName() before a file
    // is written under it.
    if (campaign.imageUrl.empty() || !checkedFileName(art.name))
        return;
    const auto logFailure = [this](const Reply& reply) {
        if (!reply.succeeded())
            app_.log("Network error!");
    };
    app_.api.download(campaign.imageUrl, art, {app_, logFailure});
}

void Campaigns::onPrizeWheelCampaigns(const Reply& reply) {
    if (reply.isError) {
        app_.log("QRXAPI Network error!");
    } else if (const auto body = Json::parse(reply.response)) {
        app_.data.pwCampaign =
            bestPrizeWheelCampaign(decodeList(*body, decodePrizeWheelCampaign), app_.location.whereabouts());
    }
}

} // namespace pikora
