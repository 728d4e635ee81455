/*
 * Builds the contests from the JSON tables and works out their state and jackpot at a given
 * minute. loadContests completes each row with the one it is like, contestFrom turns it into a
 * slate's games, questions and times, and fixedRecord prepares the JSON that stays the same from
 * then on. What changes with time is left to state and jackpotCents, which compute it from the
 * clock on every call. The dice depend on ids and keys, so the made-up crowds and standings are
 * the same in every run.
 */
#include "demo/contests.h"

#include "demo/questions.h"

#include <algorithm>
#include <numeric>

namespace pikora::demo {
namespace {

/// Entries close this long before the first game starts.
constexpr Minute lockLead = 1;

/// How the crowd's picks fall on the options of one question.
Json crowdStats(const Question& question, int crowd) {
    // Indexed by choice number, so choices below firstChoice keep a count of 0.
    std::vector<int> counts(question.endChoice);
    for (int choice = question.firstChoice; choice < question.endChoice; ++choice) {
        // Gives each choice a weight from 2 to 10.
        counts[choice] = 2 + roll(question.key + "crowd" + std::to_string(choice), 9);
    }
    // Not 0: the questions that offer fewer than two choices were left out when they were read.
    const int shares = std::reduce(counts.begin(), counts.end());
    // The division comes first and rounds down. With a crowd of 1,000 and weights 3 and 6, each
    // share is 111, the counts are 333 and 666, and the total sent is 999. The total is summed
    // from the counts so that the two agree.
    for (int& count : counts) {
        count *= crowd / shares; // NOLINT(clang-analyzer-core.DivideZero)
    }
    return {{"optionsCounts", counts}, {"totalEntries", std::reduce(counts.begin(), counts.end())}};
}

Json teamStats(const Contest& contest) {
    Json stats = Json::object();
    for (const Game* game : contest.games) {
        for (const Json& team : game->teams) {
            const std::string id = team.at("athleteId");
            // From 4 to 12 wins, which with the losses make 14 games.
            const int wins = 4 + roll(id + "wins", 9);
            stats["standings"][game->league][id] = {
                {"wins", wins}, {"losses", 14 - wins}, {"ties", 0}, {"abbreviation", team.at("abbr")}};
        }
        // linesOf reads both teams, so every game of the contest must have them; fixedRecord
        // checks only the first.
        for (const Line& line : linesOf(*game)) {
            Json odd{{"providerSportEventId", game->id},
                     {"oddsType", line.type},
                     {"americanOdds", line.price},
                     {"subType", line.line},
                     {"name", line.name}};
            if (!line.teamId.empty()) {
                odd["providerTeamId"] = line.teamId;
            }
            stats["oddsForSlate"]["odds"][game->id]["odds"].push_back(odd);
        }
    }
    return stats;
}

// Needs at least one game, as it takes the first one's id and league.
Json oddsInfo(const Contest& contest, const std::string& kind) {
    std::vector<std::string> gameIds;
    gameIds.reserve(contest.games.size());
    for (const Game* game : contest.games) {
        gameIds.push_back(game->id);
    }
    return {{"priorityOrder", Json::array({kind})},
            {"parlayProviderIds", gameIds},
            {"sixPackProviderIds", Json::array({gameIds.front()})},
            {"outrightIds", Json::array({contest.games.front()->league + "-title"})}};
}

Json campaignsNamed(const Json& ids) {
    // Parsed on the first call and kept. The result follows this table's order, not that of the
    // ids, and an id it does not list is skipped.
    static const Json campaigns = dataTable("campaigns.json");
    Json attached = Json::array();
    for (const Json& campaign : campaigns) {
        if (const Json& id = campaign.at("urlId"); std::ranges::count(ids, id) > 0) {
            attached.push_back({{"urlId", id}, {"name", id}, {"type", campaign.at("assetType")}, {"priority", 1}});
        }
    }
    return attached;
}

// Must run after the row's own fields are in the record, because it reads the sweepstakes flag
// from there. Amounts are sent in cents.
void addPrizes(Json& record, const Contest& contest) {
    const auto tier = [](int dollars, int count) { return Json{{"payoutAmount", dollars * 100}, {"count", count}}; };
    record["rankedPayouts"] = Json::object();
    if (contest.guaranteedDollars > 0) {
        record["rankedPayouts"]["payout"].push_back(tier(contest.guaranteedDollars, 1));
    }
    if (contest.jackpotDollars > 0) {
        record["criteriaPayouts"].push_back(tier(contest.jackpotDollars, 1));
        record["criteriaPayouts"][0]["progressive"] = contest.growthDollarsPerMinute > 0;
    }
    if (record.value("sweepstakes", false)) {
        // Replaces any jackpot tier set above. The four tiers come to 25,000 dollars in all.
        record["criteriaPayouts"] = {tier(10000, 1), tier(1000, 5), tier(100, 50), tier(10, 500)};
        record["sweepstakesEntriesPerQuestion"] = {{"0", 1},  {"1", 2},  {"2", 3},  {"3", 5},
                                                   {"4", 10}, {"5", 25}, {"6", 100}};
    }
}

Json fixedRecord(const Contest& contest, const Json& row, int priority) {
    const Game& first = *contest.games.front();
    Json record{{"id", contest.id},     {"league", first.league},
                {"sport", first.sport}, {"priority", priority},
                {"public", true},       {"friendsOnly", false},
                {"hybrid", false},      {"freeForm", row.contains("questions")},
                {"sweepstakes", false}, {"entrySpins", 0}};
    // The row's fields override the defaults above. Whatever is assigned below replaces a field of
    // the same name from the row.
    record.update(row.at("record"));
    addPrizes(record, contest);
    for (const Question& question : contest.questions) {
        record["lineupsStats"].push_back(crowdStats(question, contest.crowd));
    }
    if (!first.teams.empty()) {
        record["stats"] = teamStats(contest);
    }
    if (row.contains("odds")) {
        record["oddsInfo"] = oddsInfo(contest, row.at("odds"));
    }
    record["campaigns"] = campaignsNamed(row.value("campaigns", Json::array()));
    return record;
}

/// A contest with a set of questions is about one game of its slate; any other has a matchup for every game.
Contest contestFrom(const Json& row, const std::vector<Game>& games, const Json& questionSets) {
    Contest contest{.id = row.at("id"),
                    .crowd = row.at("crowd"),
                    .jackpotDollars = row.value("jackpot", 0),
                    .growthDollarsPerMinute = row.value("growth", 0),
                    .guaranteedDollars = row.value("guaranteed", 0),
                    .centsPerPoint = row.value("centsPerPoint", 0)};
    for (const Game& game : games) {
        if (game.slate == row.value("slate", "")) {
            contest.games.push_back(&game);
        }
    }
    if (row.contains("questions")) {
        // Narrows the slate to the one game the questions are about, by its index, 0 if none is
        // given. An index outside the slate throws.
        contest.games = {contest.games.at(row.value("game", 0))};
        contest.questions = questionsFrom(questionSets.at(row.value("questions", "")), *contest.games.front());
    } else {
        for (const Game* game : contest.games) {
            contest.questions.push_back(matchupQuestion(*game));
        }
    }
    // Relies on the slate having at least one game, with the earliest to start listed first and
    // the last to end listed last.
    contest.lock = contest.games.front()->start - lockLead;
    contest.end = contest.games.back()->end;
    // A contest that has locked before minute 0 could not be entered in the demo, so its demo
    // entry is there from the start.
    contest.demoEntered = contest.lock < 0 || row.value("demoEntered", false);
    return contest;
}

} // namespace

// For games from minute 10 to 190, entries are open before 9, locked from 9 to 10, active until
// 190 and complete from then on.
std::string Contest::state(Minute now) const {
    return now < lock ? "OPEN" : now < lock + lockLead ? "LOCKED" : now < end ? "ACTIVE" : "COMPLETE";
}

// Grows by whole minutes and stops at the lock. With 500 dollars, 2 more a minute and a lock at 9,
// minute 3.7 gives 50,600 cents and any minute from 9 on gives 51,800.
std::int64_t Contest::jackpotCents(Minute now) const {
    return 100 * (jackpotDollars + growthDollarsPerMinute * static_cast<std::int64_t>(std::min(now, lock)));
}

std::vector<Contest> loadContests(const std::vector<Game>& games) {
    const Json questionSets = dataTable("questions.json");
    std::map<std::string, Json> rows;
    std::vector<Contest> contests;
    for (const Json& listed : dataTable("contests.json")) {
        // The row it is like must come earlier in the table, or at throws. Completed rows are
        // kept, so a likeness can pass through several rows.
        Json row = listed.contains("like") ? rows.at(listed.at("like")) : Json::object();
        // Replaces whole top-level fields: a row with its own record inherits nothing from the
        // other row's record.
        row.update(listed);
        Contest& contest = contests.emplace_back(contestFrom(row, games, questionSets));
        // The contest is already in the list, so its size gives priorities counted from 1 in table
        // order.
        contest.record = fixedRecord(contest, row, static_cast<int>(contests.size()));
        rows[contest.id] = std::move(row);
    }
    return contests;
}

} // namespace pikora::demo
