/*
 * Makes the games of every slate, scripts how they are scored and derives their betting lines.
 * loadGames fills in a game's times and teams first, and scriptPlays then draws its plays by dice
 * seeded with the id. Score, status and clock read the fixed plays and times at the minute they
 * are given, so nothing has to be updated as time passes.
 */
#include "demo/games.h"

#include <algorithm>

namespace pikora::demo {
namespace {

constexpr int teamsInLeague = 12;
constexpr Minute usualLength = 180;

Json teamEntity(Json team, Side side) {
    team["type"] = "ENTITY_TEAM";
    team["name"] = team.value("location", "") + " " + team.value("preferredName", "");
    team["homeTeam"] = side == Home;
    return team;
}

// Needs the game's id, start and end already set, and at least one point value in the league's
// list.
void scriptPlays(Game& game, const Json& league) {
    const auto worth = league.at("playPoints").get<std::vector<int>>();
    const int count = league.at("plays");
    for (int play = 0; play < count; ++play) {
        // Long games trade baskets most of the time, which keeps their margins believable.
        const auto key = game.id + "/" + std::to_string(play);
        // With more than 20 plays, about three in four go by turns, even ones to the home team and
        // odd ones to the visitors. The rest are drawn, as are all plays of shorter games.
        const bool inTurn = count > 20 && roll(key + "turn", 4) > 0;
        // Plays sit in the middle of equal slices: four of them fall at 0.125, 0.375, 0.625 and
        // 0.875.
        game.plays.push_back({.progress = (play + 0.5) / count,
                              .side = Side(inTurn ? play % 2 : roll(key, 2)),
                              .points = worth[roll(key + "points", static_cast<int>(worth.size()))]});
    }
    // A tie at the end gives the home team one more play at the very last moment, so that the game
    // has a winner.
    if (const auto score = game.score(game.end); score[Home] == score[Away]) {
        game.plays.push_back({.progress = 1, .side = Home, .points = worth.front()});
    }
}

} // namespace

double Game::progress(Minute now) const {
    // The end must lie after the start, or this divides by zero.
    return std::clamp((now - start) / (end - start), 0.0, 1.0);
}

std::array<int, 2> Game::score(Minute now) const {
    std::array<int, 2> score{};
    for (const Play& play : plays) {
        // Plays count from their own moment on, and at the end all of them do. A game without
        // plays stays at 0 to 0.
        score[play.side] += play.progress <= progress(now) ? play.points : 0;
    }
    return score;
}

std::string Game::status(Minute now) const {
    return now < start ? "PRE_GAME" : now < end ? "ACTIVE" : "COMPLETE";
}

Json Game::clock(Minute now) const {
    Json fields = Json::object();
    // Leaving out the end itself also keeps the period below from exceeding the number of periods.
    if (now < start || now >= end || periods == 0) {
        return fields;
    }
    // With four periods of 12 minutes, progress 0.375 is 1.5 periods played: the second period,
    // with 360 seconds or 6:00 left. A league without period minutes gets the period alone.
    const double played = progress(now) * periods;
    const int period = static_cast<int>(played) + 1;
    fields["period"] = period;
    if (periodMinutes > 0) {
        const int secondsLeft = static_cast<int>((period - played) * periodMinutes * 60);
        fields["gameClockMinutes"] = secondsLeft / 60;
        fields["gameClockSeconds"] = secondsLeft % 60;
    }
    return fields;
}

std::vector<Game> loadGames() {
    const Json teams = dataTable("teams.json");
    const Json leagues = dataTable("leagues.json");
    std::map<std::string, int> rounds;
    std::vector<Game> games;
    for (const Json& slate : dataTable("slates.json")) {
        const Json& league = leagues.at(slate.value("league", ""));
        // Counts the league's earlier slates, so its first slate is round 0.
        const int round = rounds[slate.value("league", "")]++;
        for (int index = 0; index < slate.value("games", 1); ++index) {
            const Minute start = slate.value("start", 0.0) + index * slate.value("stagger", 0.0);
            Game& game = games.emplace_back(Game{.id = slate.value("id", "") + "-" + std::to_string(index + 1),
                                                 .slate = slate.at("id"),
                                                 .league = slate.at("league"),
                                                 .sport = league.at("sport"),
                                                 .start = start,
                                                 .end = start + slate.value("length", usualLength),
                                                 .periods = league.value("periods", 0),
                                                 .periodMinutes = league.value("periodMinutes", 0),
                                                 .totalLine = league.value("total", "")});
            if (league.contains("firstTeam")) {
                // The visitors move along by one host each round, so that no pairing repeats.
                const int first = league.at("firstTeam");
                // Hosts have even offsets and visitors odd ones, so no team meets itself. In round
                // 1 the first host, 0, meets 3, and the sixth, 10, meets 13 % 12 = 1.
                game.teams = {teamEntity(teams.at(first + 2 * index), Home),
                              teamEntity(teams.at(first + (2 * (index + round) + 1) % teamsInLeague), Away)};
                scriptPlays(game, league);
            }
        }
    }
    return games;
}

std::vector<Line> linesOf(const Game& game) {
    const auto favorite = Side(roll(game.id + "favorite", 2));
    // From 1 to 7 in football and basketball. Elsewhere the die has one side, so the edge is 1.
    const int edge = 1 + roll(game.id + "edge", game.sport == "FOOTBALL" || game.sport == "BASKETBALL" ? 7 : 1);
    const auto spread = (favorite == Home ? "-" : "+") + std::to_string(edge) + ".5";

    std::vector<Line> lines;
    for (const Side side : {Home, Away}) {
        const bool favored = side == favorite;
        // Reads the teams unchecked, so the game must have both.
        Line line{
            .name = game.teams[side].at("name"), .teamId = game.teamId(side), .abbr = game.teams[side].at("abbr")};
        line.type = "MONEY_LINE";
        // With an edge of 3, the favorite is at -185 and the other side at 160.
        line.price = favored ? -110 - 25 * edge : 100 + 20 * edge;
        lines.push_back(line);
        // The same object is reused, keeping the name and team. The money line is already in the
        // list, so its copy has no spread.
        line.type = "SPREAD";
        line.line = spread;
        line.price = favored ? -105 : -115;
        lines.push_back(line);
    }
    lines.push_back({.type = "TOTAL", .line = game.totalLine, .price = -112, .name = "Over"});
    lines.push_back({.type = "TOTAL", .line = game.totalLine, .price = -108, .name = "Under"});
    return lines;
}

} // namespace pikora::demo
