#include "model/campaign.h"

#include "base/lists.h"
#include "base/text.h"

#include <limits>

namespace pikora {
namespace {

double decodePriority(const Json& json) {
    return json["priority"].number().value_or(std::numeric_limits<double>::infinity());
}

/// The earlier of two equal priorities wins.
template <class Record>
const Record* lowestPriority(std::span<const Record> campaigns, auto qualifies) {
    const Record* best = nullptr;
    for (const Record& campaign : campaigns) {
        if ((!best || campaign.priority < best->priority) && qualifies(campaign))
            best = &campaign;
    }
    return best;
}

} // namespace

Campaign decodeCampaign(const Json& json) {
    return {.urlId = textOf(json["urlId"]),
            .imageUrl = textOf(json["imageUrl"]),
            .assetType = textOf(json["assetType"]),
            .states = decodeList(json["states"], textOf),
            .buttonText = textOf(json["buttonText"]),
            .buttonUrl = textOf(json["buttonUrl"]),
            .link = json["link"].isTrue()};
}

ContestCampaign decodeContestCampaign(const Json& json) {
    return {.urlId = textOf(json["urlId"]),
            .name = textOf(json["name"]),
            .type = textOf(json["type"]),
            .priority = decodePriority(json)};
}

PrizeWheelCampaign decodePrizeWheelCampaign(const Json& json) {
    return {.urlId = textOf(json["urlId"]),
            .imageUrl = textOf(json["imageUrl"]),
            .buttonUrl = textOf(json["buttonUrl"]),
            .states = decodeList(json["states"], textOf),
            .priority = decodePriority(json),
            .active = json["active"].isTrue(),
            .expired = json["expired"].isTrue()};
}

std::string campaignArtName(std::string_view urlId, std::string_view type) {
    return concat(urlId, "_", type, ".png");
}

bool runsInAny(std::span<const std::string> states, std::span<const std::string> userStates) {
    return std::ranges::any_of(userStates, [&](const auto& state) { return !state.empty() && holds(states, state); });
}

const ContestCampaign* bestContestCampaign(std::span<const ContestCampaign> attached, std::string_view type,
                                           const std::function<bool(const std::string&)>& hasArt) {
    return lowestPriority(attached, [&](const ContestCampaign& campaign) {
        return campaign.type == type && hasArt(campaignArtName(campaign.urlId, type));
    });
}

std::optional<PrizeWheelCampaign> bestPrizeWheelCampaign(std::span<const PrizeWheelCampaign> campaigns,
                                                         std::span<const std::string> userStates) {
    const auto* best = lowestPriority(campaigns, [&](const PrizeWheelCampaign& campaign) {
        return campaign.active && !campaign.expired && runsInAny(campaign.states, userStates);
    });
    return best ? std::optional(*best) : std::nullopt;
}

} // namespace pikora
