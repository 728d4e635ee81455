/*
 * Turns the server's JSON for one contest question into plain structs, working from the outside
 * in. decodeContestQuestion() hands the event and the list of parts to the decoders above it, and
 * decodePart() in turn calls those for selections, options, ranges and metadata. The functions
 * share no state and can be called in any order. rangeLabel() works later on the decoded result
 * and writes a band of a part as text.
 */
#include "model/question.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {
namespace {

QuestionOption decodeOption(const Json& json) {
    return {.value = textOf(json["value"]), .entity = decodeIfObject(json["entity"], decodeEntity)};
}

// A missing lower bound becomes 0, but a missing upper bound stays absent, because rangeLabel()
// reads that absence as an open end.
QuestionRange decodeRange(const Json& json) {
    return {.from = json["from"].smallInteger().value_or(0), .to = json["to"].smallInteger()};
}

PartMetaData decodeMetaData(const Json& json) {
    return {.type = textOf(json["type"]),
            .eventName = textOf(json["eventName"]),
            .assetId = textOf(json["assetId"]),
            .firstName = textOf(json["firstName"]),
            .lastName = textOf(json["lastName"]),
            .stats = textOf(json["stats"]),
            .position = textOf(json["position"])};
}

// The three point values stay optional, so points the server did not give can still be told from a
// real 0.
QuestionPart decodePart(const Json& json) {
    return {.type = textOf(json["type"]),
            .description = textOf(json["description"]),
            .selections = decodeList(json["selections"], decodeEntity),
            .options = decodeList(json["options"], decodeOption),
            .ranges = decodeList(json["ranges"], decodeRange),
            .metaData = decodeMetaData(json["metaData"]),
            .entity = decodeIfObject(json["entity"], decodeEntity),
            .correctSelectionPoints = json["correctSelectionPoints"].smallInteger(),
            .correctRangePoints = json["correctRangePoints"].smallInteger(),
            .correctOptionPoints = json["correctOptionPoints"].smallInteger()};
}

QuestionEvent decodeEvent(const Json& json) {
    return {.startTime = json["startTime"].integer().value_or(0),
            .providerId = textOf(json["providerId"]),
            .homeTeamProviderId = textOf(json["homeTeamProviderId"]),
            .awayTeamProviderId = textOf(json["awayTeamProviderId"]),
            .homeTeam = textOf(json["homeTeam"]),
            .awayTeam = textOf(json["awayTeam"])};
}

} // namespace

const QuestionPart& ContestQuestion::firstPart() const {
    return firstOrEmpty(parts);
}

Entity decodeEntity(const Json& json) {
    return {.athleteId = textOf(json["athleteId"]),
            .type = decodeEnum<EntityType>(json["type"], {{"ENTITY_TEAM", EntityType::Team},
                                                          {"ENTITY_ATHLETE", EntityType::Athlete},
                                                          {"ENTITY_RACECAR", EntityType::Racecar},
                                                          {"ENTITY_RACECARDRIVER", EntityType::RacecarDriver}}),
            .name = textOf(json["name"]),
            .preferredName = textOf(json["preferredName"]),
            .location = textOf(json["location"]),
            .abbr = textOf(json["abbr"]),
            .colors = decodeList(json["colors"], textOf),
            .homeTeam = json["homeTeam"].isTrue()};
}

ContestQuestion decodeContestQuestion(const Json& json) {
    return {.event = decodeEvent(json["event"]), .parts = decodeList(json["parts"], decodePart)};
}

// The number counts from 1 while the list counts from 0, hence the subtraction below. Callers may
// pass 0 for "no band", which finds no element and gives an empty text.
std::string rangeLabel(const QuestionPart& part, int rangeNumber, std::optional<double> value) {
    if (part.ranges.empty())
        return value ? numberText(*value) : "";
    const QuestionRange* range = elementAt(part.ranges, rangeNumber - 1);
    if (!range)
        return "";
    // The last band reads as open even if it has an upper bound, and a band without one reads so
    // wherever it stands. This test also guarantees that the upper bound is present when it is
    // read below.
    if (range == &part.ranges.back() || !range->to)
        return concat(range->from, "+");
    // A band from 7 to 7 gives "7", and one from 1 to 6 gives "1-6".
    return range->from == range->to ? concat(range->from) : concat(range->from, "-", *range->to);
}

} // namespace pikora
