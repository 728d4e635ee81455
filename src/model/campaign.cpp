/*
 * Decodes campaigns from JSON and picks the one to show. Both choices run through lowestPriority
 * and differ only in their test: type and picture for a contest's campaigns, running state and the
 * user's whereabouts for prize wheels. Decoding prepares for this by giving a record without a
 * numeric priority the worst one.
 */
#include "model/campaign.h"

#include <limits>

namespace pikora {
namespace {

double decodePriority(const Json& json) {
    // Infinity keeps such a record in the running: it loses to every finite priority but is still
    // chosen when nothing else qualifies.
    return json["priority"].number().value_or(std::numeric_limits<double>::infinity());
}

/// The earlier of two equal priorities wins.
template <class Record>
const Record* lowestPriority(std::span<const Record> campaigns, auto qualifies) {
    const Record* best = nullptr;
    for (const Record& campaign : campaigns) {
        // The test comes last and runs only for a record that would take the lead. If priorities
        // 3, 1 and 1 all qualify, the second record is chosen.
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

const ContestCampaign* bestContestCampaign(std::span<const ContestCampaign> attached, std::string_view type,
                                           const std::function<bool(const std::string&)>& hasArt) {
    // The pointer leads into the caller's `attached` records and is valid only as long as they
    // are; it is null when none qualifies.
    return lowestPriority(
        attached, [&](const ContestCampaign& campaign) { return campaign.type == type && hasArt(campaign.urlId); });
}

std::optional<PrizeWheelCampaign> bestPrizeWheelCampaign(std::span<const PrizeWheelCampaign> campaigns,
                                                         const Whereabouts& user) {
    const auto* best = lowestPriority(campaigns, [&](const PrizeWheelCampaign& campaign) {
        return campaign.active && !campaign.expired && isInAnyState(user, campaign.states);
    });
    // A copy, so the answer may outlive the list.
    return best ? std::optional(*best) : std::nullopt;
}

} // namespace pikora
