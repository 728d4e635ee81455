/*
 * Decodes the sportsbook's prices and arranges them for lookup. A contest's own odds are first
 * flattened into a list and then digested by team and by game, while the odds file becomes a book
 * by game and by outright market. The choice of an offer joins a contest's wishes with that book:
 * it walks the contest's order of kinds and takes the first that yields an offer.
 */
#include "model/odds.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

SlateOdd decodeSlateOdd(const Json& json) {
    return {.providerTeamId = textOf(json["providerTeamId"]),
            .providerSportEventId = textOf(json["providerSportEventId"]),
            .oddsType = decodeOddsType(json["oddsType"]),
            .americanOdds = numberOf(json["americanOdds"]),
            .subType = textOf(json["subType"]),
            .name = textOf(json["name"])};
}

// Called once for each odd of a team, so the record fills up over several calls, and a later odd
// of the same type replaces the earlier one.
void addTeamOdd(TeamOdds& team, const SlateOdd& odd, bool atHome) {
    if (odd.oddsType == OddsType::MoneyLine)
        team.moneyLine = odd.americanOdds;
    if (odd.oddsType == OddsType::Spread) {
        team.spreadPayment = odd.americanOdds;
        team.spread = parseNumber(odd.subType);
        // The line is the home team's. With -3.5 the home team is the favorite and the away team
        // is not; with 3.5 it is the other way round. A line of 0, or one that is no number, makes
        // neither a favorite.
        team.favorite = team.spread && (atHome ? *team.spread < 0 : *team.spread > 0);
    }
}

void addTotalOdd(TotalOdds& total, const SlateOdd& odd) {
    // Both sides of a total share the line, so it is stored even if the name tells no side; a
    // price needs a known side.
    total.overUnder = odd.subType;
    const TotalSide side = totalSide(odd.name);
    if (side != TotalSide::Unknown)
        (side == TotalSide::Over ? total.overPayment : total.underPayment) = odd.americanOdds;
}

OddsMarket decodeMarket(const Json& json) {
    return {.pkoEventId = textOf(json["pkoEventId"]),
            .pkoTeamId = textOf(json["pkoTeamId"]),
            .abbr = textOf(json["abbr"]),
            .type = decodeOddsType(json["type"]),
            .subType = textOf(json["subType"]),
            .americanOdds = numberOf(json["americanOdds"]),
            .name = textOf(json["name"])};
}

OutrightPrice decodePrice(const Json& json) {
    return {.ovkEventId = textOf(json["ovkEventId"]),
            .pkoTeamId = textOf(json["pkoTeamId"]),
            .name = textOf(json["name"]),
            .americanOdds = numberOf(json["americanOdds"]),
            .market = textOf(json["market"])};
}

/// Each inner list under the id that its first record carries.
template <class Record>
TextMap<std::vector<Record>> keyedByFirst(const Json& lists, Record (*decode)(const Json&), std::string Record::*id) {
    // A list without records, or whose first record has no id, is dropped. If two lists carry the
    // same id, the later one replaces the earlier.
    TextMap<std::vector<Record>> keyed;
    for (const Json& list : lists.items()) {
        auto records = decodeList(list, decode);
        // The id is copied out before the records are moved, as it would otherwise be read from a
        // list already given away.
        if (std::string key = firstOrEmpty(records).*id; !key.empty())
            keyed.insert_or_assign(std::move(key), std::move(records));
    }
    return keyed;
}

OddsKind decodeOddsKind(const Json& json) {
    return decodeEnum<OddsKind>(
        json, {{"PARLAY", OddsKind::Parlay}, {"SIX_PACK", OddsKind::SixPack}, {"OUTRIGHT", OddsKind::Outright}});
}

std::vector<std::string> firstOnly(const std::vector<std::string>& ids) {
    return ids.empty() ? ids : std::vector{ids.front()};
}

// Takes its own copy of the ids, so removing those that the book lacks leaves the contest's list
// as it was. Of three games with one in the book, a single-game offer remains; with two it is a
// parlay, with none no offer.
OddsOffer offerOfGames(std::vector<std::string> ids, const OddsBook& book) {
    std::erase_if(ids, [&](const std::string& id) { return !book.events.contains(id); });
    if (ids.empty())
        return {};
    // Braces evaluate from left to right, so the size is read before the ids are moved.
    return {ids.size() == 1 ? OddsOffer::Kind::SingleGame : OddsOffer::Kind::Parlay, std::move(ids)};
}

OddsOffer offerOf(OddsKind kind, const ContestOddsInfo& info, const OddsBook& book) {
    switch (kind) {
    case OddsKind::Parlay: return offerOfGames(info.parlayProviderIds, book);
    // Just the first game counts. If the book lacks it, there is no offer of this kind, even when
    // a later game is listed.
    case OddsKind::SixPack: return offerOfGames(firstOnly(info.sixPackProviderIds), book);
    case OddsKind::Outright: return {OddsOffer::Kind::Outright, firstOnly(info.outrightIds)};
    case OddsKind::Unknown: break;
    }
    return {};
}

} // namespace

OddsType decodeOddsType(const Json& json) {
    return decodeEnum<OddsType>(
        json, {{"MONEY_LINE", OddsType::MoneyLine}, {"SPREAD", OddsType::Spread}, {"TOTAL", OddsType::Total}});
}

// Case does not matter. "under" is looked for first, so a name that holds both words counts as the
// under side.
TotalSide totalSide(std::string_view name) {
    const std::string lower = lowerCase(name);
    if (contains(lower, "under"))
        return TotalSide::Under;
    return contains(lower, "over") ? TotalSide::Over : TotalSide::Unknown;
}

std::vector<SlateOdd> decodeSlateOdds(const Json& oddsForSlate) {
    std::vector<SlateOdd> odds;
    // The groups are members of an object; their keys are dropped and their odds joined into one
    // list.
    for (const auto& [key, group] : oddsForSlate["odds"].members()) {
        for (const Json& odd : group["odds"].items())
            odds.push_back(decodeSlateOdd(odd));
    }
    return odds;
}

ContestOdds digestOdds(std::span<const SlateOdd> odds, std::span<const ContestQuestion> questions) {
    ContestOdds digest;
    for (const SlateOdd& odd : odds) {
        if (!odd.providerTeamId.empty()) {
            // An odd does not say whether its team plays at home, so the questions' games are
            // searched for it. A team found in no game as the home team is treated as the away
            // team.
            const bool atHome = std::ranges::any_of(questions, [&](const ContestQuestion& question) {
                return question.event.homeTeamProviderId == odd.providerTeamId;
            });
            addTeamOdd(digest.teams[odd.providerTeamId], odd, atHome);
        }
        // Independent of the test above: a total that names a team as well as a game is passed to
        // both maps.
        if (odd.oddsType == OddsType::Total && !odd.providerSportEventId.empty())
            addTotalOdd(digest.totals[odd.providerSportEventId], odd);
    }
    return digest;
}

// The span looks into the book's own list, so it must not outlive the book or a change to that
// list.
std::span<const OddsMarket> OddsBook::getEventOdds(std::string_view gameId) const {
    const auto* markets = valueAt(events, gameId);
    return markets ? *markets : std::span<const OddsMarket>();
}

std::span<const OutrightPrice> OddsBook::getOutrightOdds(std::string_view marketId) const {
    const auto* prices = valueAt(outrights, marketId);
    return prices ? *prices : std::span<const OutrightPrice>();
}

OddsBook decodeOddsBook(const Json& oddsFile) {
    return {.events = keyedByFirst(oddsFile["events"], decodeMarket, &OddsMarket::pkoEventId),
            .outrights = keyedByFirst(oddsFile["outrights"], decodePrice, &OutrightPrice::ovkEventId)};
}

ParlayOdds decodeParlayOdds(const Json& json) {
    return decodeMap(json, [](const Json& pick) { return numberOf(pick["odds"]).value_or(0); });
}

ContestOddsInfo decodeContestOddsInfo(const Json& json) {
    ContestOddsInfo info{.parlayProviderIds = decodeList(json["parlayProviderIds"], textOf),
                         .sixPackProviderIds = decodeList(json["sixPackProviderIds"], textOf),
                         .outrightIds = decodeList(json["outrightIds"], textOf)};
    // Without an array the order stays absent. chooseOddsOffer treats that like an empty order and
    // offers nothing.
    if (const Json& order = json["priorityOrder"]; order.isArray())
        info.priorityOrder = decodeList(order, decodeOddsKind);
    return info;
}

// With the order six-pack, parlay, a six-pack game missing from the book yields nothing, so the
// parlay's games are tried next.
OddsOffer chooseOddsOffer(const ContestOddsInfo& info, const OddsBook& book) {
    for (const OddsKind kind : info.priorityOrder.value_or(std::vector<OddsKind>())) {
        if (OddsOffer offer = offerOf(kind, info, book); offer.kind != OddsOffer::Kind::None)
            return offer;
    }
    return {};
}

// The title and the lobby offer can be absent; the other texts are plain strings.
XSellInfo decodeXSellInfo(const Json& json) {
    return {.title = json["title"].text(),
            .lobby_offer = json["lobby_offer"].text(),
            .lobby_offer_disabled = json["lobby_offer_disabled"].isTrue(),
            .imageUrl = textOf(json["imageUrl"]),
            .main_rm_ok_yes = textOf(json["main_rm_ok_yes"]),
            .offer_rm_ok_yes = textOf(json["offer_rm_ok_yes"]),
            .main_rm_ok_no = textOf(json["main_rm_ok_no"]),
            .offer_rm_ok_no = textOf(json["offer_rm_ok_no"])};
}

} // namespace pikora
