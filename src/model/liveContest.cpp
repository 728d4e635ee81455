/*
 * Decodes the standing of a running contest: the spread of scores, the ranked participants with
 * their picks, and the racing positions. Participants build on the same pick decoder that is
 * exported for other lists of answers. Values from the server are kept optional where a missing
 * one must not look like 0 or false.
 */
#include "model/liveContest.h"

#include "base/lists.h"

namespace pikora {
namespace {

PlayerPick decodePick(const Json& answer) {
    const Json& part = answer["parts"].at(0);
    return {.selection = part["selection"].smallInteger(),
            .rangeSelection = part["rangeSelection"].smallInteger(),
            .option = part["options"].at(0).smallInteger(),
            .value = part["value"].number(),
            .correct = part["correct"].boolean()};
}

// The values are positional: first the Person base, then points, flags and picks in the order of
// LiveParticipant's fields. A flag that is no boolean has no value, which is different from a
// wrong answer.
LiveParticipant decodeParticipant(const Json& json) {
    return {decodePerson(json), json["points"].integer().value_or(0),
            decodeList(json["correct"], [](const Json& flag) { return flag.boolean(); }),
            decodePlayerPicks(json["answers"])};
}

// An empty array gives an empty list, anything but an array gives no list at all.
std::optional<std::vector<LiveParticipant>> decodeParticipants(const Json& json) {
    return json.isArray() ? std::optional(decodeList(json, decodeParticipant)) : std::nullopt;
}

QnaAnswer decodeQnaAnswer(const Json& json) {
    const Json& metaData = json["parts"].at(0)["metaData"];
    return {.currentPosition = metaData["currentPosition"].smallInteger(), .currentLap = metaData["currentLap"].id()};
}

std::int64_t decodeCount(const Json& json) {
    return json.smallInteger().value_or(0);
}

} // namespace

std::vector<PlayerPick> decodePlayerPicks(const Json& answers) {
    return decodeList(answers, decodePick);
}

// The map's keys are scores as text, so 30 is looked up as "30". A score that the map lacks counts
// as 0 entries.
std::int64_t LiveContest::entriesWithPoints(std::int64_t points) const {
    const auto* count = valueAt(countByPoints, std::to_string(points));
    return count ? *count : 0;
}

LiveContest decodeLiveContest(const Json& json) {
    return {.totalEntries = decodeCount(json["totalEntries"]),
            .countByPoints = decodeMap(json["countByPoints"], decodeCount),
            .friendsLeaderboard = decodeParticipants(json["friendsLeaderboard"]),
            .expertLeaderboard = decodeParticipants(json["expertLeaderboard"]),
            .qnaAnswers = decodeList(json["qnaAnswers"], decodeQnaAnswer)};
}

} // namespace pikora
