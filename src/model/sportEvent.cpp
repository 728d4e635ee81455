/*
 * Turns a reply of the score feed into typed games. decodeScoreCenterData is the way in: it checks
 * that there is a list, decodes each game with its teams and odds, and then drops the games that
 * cannot be shown. The progress fields have a decoder of their own, which also works on JSON that
 * is not a whole game.
 */
#include "model/sportEvent.h"

namespace pikora {
namespace {

SportTeam decodeTeam(const Json& json) {
    return {.providerId = textOf(json["providerId"]),
            .name = textOf(json["name"]),
            .preferredName = textOf(json["preferredName"]),
            .abbr = textOf(json["abbr"])};
}

SportEventOdds decodeOdds(const Json& json) {
    return {.type = decodeOddsType(json["type"]),
            .subType = textOf(json["subType"]),
            .americanOdds = numberOf(json["americanOdds"]),
            .providerTeamId = textOf(json["providerTeamId"])};
}

SportEvent decodeSportEvent(const Json& json) {
    // The shared decoder fills the GameProgress base; the game's own fields follow.
    SportEvent game{decodeGameProgress(json)};
    game.id = textOf(json["id"]);
    game.startTime = json["startTime"].integer().value_or(0);
    game.awayTeam = decodeTeam(json["awayTeam"]);
    game.homeTeam = decodeTeam(json["homeTeam"]);
    // A missing score stays absent and so differs from a score of 0, whereas a missing start time
    // above becomes 0.
    game.awayScore = json["awayScore"].smallInteger();
    game.homeScore = json["homeScore"].smallInteger();
    game.odds = decodeList(json["odds"], decodeOdds);
    return game;
}

} // namespace

GameProgress decodeGameProgress(const Json& json) {
    return {.status = textOf(json["status"]),
            .sportEventStatus = textOf(json["sportEventStatus"]),
            .league = textOf(json["league"]),
            .sport = textOf(json["homeTeam"]["sport"]),
            .period = json["period"].smallInteger(),
            .gameClockMinutes = json["gameClockMinutes"].smallInteger(),
            .gameClockSeconds = json["gameClockSeconds"].smallInteger()};
}

std::optional<ScoreCenterData> decodeScoreCenterData(const Json& reply) {
    const Json& games = reply["sportEvents"];
    // An empty list passes and gives a feed without games; only a reply with no list at all gives
    // nothing.
    if (!games.isArray())
        return std::nullopt;
    ScoreCenterData feed{decodeList(games, decodeSportEvent)};
    // Games without an id are dropped along with the cancelled ones.
    std::erase_if(feed.sportEvents,
                  [](const SportEvent& game) { return game.id.empty() || game.status == "CANCELLED"; });
    return feed;
}

} // namespace pikora
