/*
 * Builds the body of an entry request and sorts the server's reply into one outcome. The reply
 * passes through a chain of tests, from the HTTP status to the body's error and then the slip id,
 * and the first that fails decides the outcome.
 */
#include "model/lineupSubmission.h"

namespace pikora {

Json encodeLineupSubmission(const LineupSubmission& submission) {
    Json json = Json::object();
    if (submission.slipUrlId)
        json.set("slipUrlId", *submission.slipUrlId);
    json.set("contestId", submission.contestId);
    json.set("answers", encodeStoredAnswers(submission.answers));
    if (submission.lat)
        json.set("lat", *submission.lat);
    if (submission.lon)
        json.set("lon", *submission.lon);
    json.set("state", submission.state);
    json.set("debugLoc", "USA_TX");
    return json;
}

LineupReply decodeLineupReply(int status, const Json& body) {
    using enum LineupReply::Outcome;
    // Must come before the general status test, which would report a 401 as a server fault.
    if (status == 401)
        return {InvalidToken};
    if (status != 200 || !body.isObject())
        return {ServerFault};
    // An error can arrive with status 200, so the body is checked before any result is read.
    if (const Json& error = body["error"]; !error.isNull())
        return {textOf(error["text"]) == "CONTEST_ENTRY_ERROR_CONTEST_STARTED" ? ContestStarted : Refused};

    std::string slipUrlId = textOf(body["results"].at(0)["slipUrlId"]);
    if (slipUrlId.empty())
        return {NoSlip};
    return {Accepted, std::move(slipUrlId), decodeIfObject(body["odds"], decodeParlayOdds),
            !body["odds"].items().empty()};
}

} // namespace pikora
