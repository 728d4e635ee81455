// An entry on its way to the game server, and what the server's answer to it means.
#pragma once

#include "model/lineup.h"
#include "model/odds.h"

namespace pikora {

struct LineupSubmission {
    /// The entry being changed; absent for a new one.
    std::optional<std::string> slipUrlId;
    std::string contestId;
    StoredAnswers answers;
    /// Absent before the phone's first position.
    std::optional<std::string> lat;
    std::optional<std::string> lon;
    std::string state;
};

struct LineupReply {
    enum class Outcome { Accepted, InvalidToken, ServerFault, NoSlip, ContestStarted, Refused };

    Outcome outcome = Outcome::ServerFault;
    /// Of an accepted entry.
    std::string slipUrlId;
    std::optional<ParlayOdds> odds;
    /// Its odds came as a list with something in it, rather than by team.
    bool listsOdds = false;
};

Json encodeLineupSubmission(const LineupSubmission& submission);
LineupReply decodeLineupReply(int status, const Json& body);

} // namespace pikora
