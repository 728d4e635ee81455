// The games of the score feed.
#pragma once

#include "model/odds.h"

namespace pikora {

/// How far a game has come. The score feed and the user's entries report it in the same fields.
struct GameProgress {
    /// "PRE_GAME", "ACTIVE", "DELAYED", "POSTPONED", "COMPLETE" or "FINAL".
    std::string status;
    /// More exact than `status`, where it is not empty.
    std::string sportEventStatus;
    /// Empty in an entry, whose contest names the league and the sport.
    std::string league;
    /// The home team's `sport`.
    std::string sport;
    std::optional<int> period;
    std::optional<int> gameClockMinutes;
    std::optional<int> gameClockSeconds;
};

struct SportTeam {
    std::string providerId;
    std::string name;
    std::string preferredName;
    std::string abbr;
};

struct SportEventOdds {
    OddsType type = OddsType::Unknown;
    /// The line, perhaps with a sign.
    std::string subType;
    std::optional<double> americanOdds;
    /// Empty for a total.
    std::string providerTeamId;
};

struct SportEvent : GameProgress {
    std::string id;
    /// Epoch seconds, unlike a contest's.
    std::int64_t startTime = 0;
    SportTeam awayTeam;
    SportTeam homeTeam;
    std::optional<int> awayScore;
    std::optional<int> homeScore;
    std::vector<SportEventOdds> odds;

    bool isActive() const { return status == "ACTIVE"; }
};

struct ScoreCenterData {
    std::vector<SportEvent> sportEvents;
};

GameProgress decodeGameProgress(const Json& json);
/// The feed without its cancelled games; nothing for a reply without `sportEvents`.
std::optional<ScoreCenterData> decodeScoreCenterData(const Json& reply);

} // namespace pikora
