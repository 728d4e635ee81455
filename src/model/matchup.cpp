/*
 * Answers small questions about a contest for the pick screens: its teams, their records, and
 * whether odds or an intro apply. The functions keep no state and read what the contest and its
 * digested odds already hold.
 */
#include "model/matchup.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {

std::string recordText(const TeamStanding* standing, std::string_view separator) {
    const TeamStanding record = standing ? *standing : TeamStanding();
    const std::string text = concat(record.wins.value_or(0), separator, record.losses.value_or(0));
    // Ties other than 0 are surely present, so reading them directly is valid here.
    return record.ties.value_or(0) != 0 ? concat(text, separator, *record.ties) : text;
}

std::vector<std::string> contestTeams(const Contest& contest) {
    const QuestionEvent& game = contest.question(0).event;
    if (!game.awayTeamProviderId.empty() && !game.homeTeamProviderId.empty())
        return {game.awayTeamProviderId, game.homeTeamProviderId};
    // Reached when the first question's game lacks either team id; one known id alone is not used.
    if (!contest.stats)
        return {};
    const auto& ids = contest.stats->teamIds;
    return {ids.begin(), ids.begin() + std::min(countOf(ids), 2)};
}

bool hasInsights(const Contest& contest, int index, const ContestOdds* odds) {
    const QuestionEvent& game = contest.question(index).event;
    if (!odds || game.providerId.empty() || contest.league == "NFL")
        return false;
    // One match is enough: a total for the game, or a price for either team.
    return odds->totals.contains(game.providerId) || odds->teams.contains(game.awayTeamProviderId) ||
           odds->teams.contains(game.homeTeamProviderId);
}

bool hasIntroSound(const Contest& contest) {
    // In cents, so 250,000 dollars.
    constexpr Cents introJackpot = 25'000'000;
    return contest.league == "NFL" && contest.topPayout().payoutAmount == introJackpot;
}

} // namespace pikora
