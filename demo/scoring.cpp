/*
 * Derives right answers from a question and a moment, and from those answers the points, standings
 * and prizes. Nothing is stored: each result is computed afresh, so a moment before a contest's
 * end gives the interim figures. The rest hangs on rightAnswer, and while that is empty a question
 * earns no points. The crowd has no picks of its own, since its scores come from probabilities,
 * while invented players get real picks that are bent away from the right ones.
 */
#include "demo/scoring.h"

#include "demo/questions.h"

#include <algorithm>
#include <cmath>

namespace pikora::demo {
namespace {

constexpr int fieldSize = 30;
constexpr std::array freeBetDollars{0, 1, 2, 3, 5, 10, 50};

// The bands must be ascending lower bounds, and the last one not above the value wins: with bounds
// 1, 4 and 8, a value of 5 falls in band 1. A value below the first bound also gets band 0.
int bandOf(const Question& question, int value) {
    const auto above = std::ranges::upper_bound(question.bands, value);
    return std::max(0, static_cast<int>(above - question.bands.begin()) - 1);
}

int choiceCount(const Question& question) {
    return question.endChoice - question.firstChoice;
}

/// The chance of each number of points for a pick made at random.
std::map<int, double> chances(const Question& question) {
    const double right = 1.0 / choiceCount(question);
    if (!question.hasSides()) {
        return {{0, 1 - right}, {choicePoints, right}};
    }
    // Half of the random picks miss the side. With four choices the other half splits into 0.375
    // for 3 points and 0.125 for 5.
    return {{0, 0.5}, {sidePoints, (1 - right) / 2}, {sidePoints + marginPoints, right / 2}};
}

} // namespace

std::optional<Pick> rightAnswer(const Question& question, Minute now) {
    const Game& game = *question.game;
    if (question.followsScore) {
        const auto score = game.score(now);
        const int lead = score[Home] - score[Away];
        const Pick leader{.side = lead > 0 ? Home : lead < 0 ? Away : Tie, .choice = bandOf(question, std::abs(lead))};
        return now < game.start ? std::nullopt : std::optional(leader);
    }
    if (game.progress(now) < (question.isAboutDriver() ? 1 : question.settlesAt)) {
        return std::nullopt;
    }
    if (question.isAboutDriver()) {
        return Pick{.choice = bandOf(question, racePosition(question, now))};
    }
    // Side and choice are rolled from different keys, so one does not fix the other. Neither roll
    // is given the time, which decides only whether the answer is known yet.
    return Pick{.side = question.hasSides() ? roll(question.key + "side", 2) : -1,
                .choice = question.firstChoice + roll(question.key, choiceCount(question))};
}

int racePosition(const Question& question, Minute now) {
    const int start = std::stoi(question.part.at("metaData").value("position", ""));
    const int finish = 1 + roll(question.key, fieldSize);
    return static_cast<int>(std::lround(std::lerp(start, finish, question.game->progress(now))));
}

bool isRight(const Question& question, Pick pick, Minute now) {
    // An empty optional equals no pick, so nothing is right before its answer is known.
    return pick == rightAnswer(question, now);
}

int pointsFor(const Question& question, Pick pick, Minute now) {
    const auto right = rightAnswer(question, now);
    if (!right || right->side != pick.side) {
        return 0;
    }
    if (!question.hasSides()) {
        return pick == right ? choicePoints : 0;
    }
    return sidePoints + (pick == right ? marginPoints : 0);
}

int pointsFor(const Contest& contest, const Picks& picks, Minute now) {
    int points = 0;
    for (std::size_t index = 0; index < picks.size(); ++index) {
        points += pointsFor(contest.questions.at(index), picks[index], now);
    }
    return points;
}

Picks inventedPicks(const Contest& contest, const std::string& person) {
    Picks picks;
    for (const Question& question : contest.questions) {
        // Should the contest's end not settle a question, the invented players start from its first choice.
        Pick pick = rightAnswer(question, contest.end).value_or(Pick{.choice = question.firstChoice});
        const int luck = roll(person + question.key, 10);
        // With sides, a luck below 4 keeps the whole answer, 4 to 6 spoils the margin, and 7 or
        // more spoils the side too. Without sides, 6 or more spoils the choice.
        if (luck >= (question.hasSides() ? 4 : 6)) {
            const int slip = 1 + roll(question.key + person, choiceCount(question) - 1);
            // A slip from 1 to one less than the count cannot come back to the same choice. With
            // four choices from 2, choice 5 and slip 3 give 2 + (3 + 3) % 4 = 4.
            pick.choice = question.firstChoice + (pick.choice - question.firstChoice + slip) % choiceCount(question);
        }
        if (luck >= 7 && question.hasSides()) {
            pick.side = pick.side == Home ? Away : Home;
        }
        picks.push_back(pick);
    }
    return picks;
}

Standings crowdStandings(const Contest& contest, Minute now) {
    std::map<int, double> shares{{0, 1.0}};
    for (const Question& question : contest.questions) {
        if (!rightAnswer(question, now)) {
            continue;
        }
        std::map<int, double> next;
        // Each settled question spreads every total so far over its possible points. Two sideless
        // questions with four choices each leave shares of 0.5625, 0.375 and 0.0625 for 0, 1 and 2
        // points.
        for (const auto& [points, chance] : chances(question)) {
            for (const auto& [total, share] : shares) {
                next[total + points] += share * chance;
            }
        }
        shares = std::move(next);
    }

    Standings standings;
    int placed = 0;
    for (const auto& [points, share] : shares) {
        if (const int count = static_cast<int>(share * contest.crowd); count > 0) {
            standings[points] = count;
            placed += count;
        }
    }
    // Rounding down leaves some entries over, which join those without points so that the sum
    // stays the crowd's size. A crowd of 100 with the shares 0.5625, 0.375 and 0.0625 places 56,
    // 37 and 6, and the last one lands here.
    standings[0] += contest.crowd - placed;
    return standings;
}

int rankOf(int points, const Standings& standings) {
    int rank = 1;
    // Only strictly better scores count, so equal scores share a rank, and the score itself need
    // not occur in the standings.
    for (auto better = standings.upper_bound(points); better != standings.end(); ++better) {
        rank += better->second;
    }
    return rank;
}

Prize prizeFor(const Contest& contest, const Picks& picks, int rank) {
    std::size_t right = 0;
    for (std::size_t index = 0; index < picks.size(); ++index) {
        right += isRight(contest.questions.at(index), picks[index], contest.end) ? 1 : 0;
    }
    // The order decides which prize applies, as they do not add up: free bets replace cash, and a
    // jackpot goes before the guaranteed sum. The free-bet table ends at six right picks, beyond
    // which at() throws.
    if (contest.record.contains("freeBets")) {
        return {.freeBetCents = std::int64_t{100} * freeBetDollars.at(right)};
    }
    if (right == picks.size() && contest.jackpotDollars > 0) {
        return {.cashCents = contest.jackpotCents(contest.end)};
    }
    if (rank == 1) {
        return {.cashCents = std::int64_t{100} * contest.guaranteedDollars};
    }
    return {.cashCents = std::int64_t{contest.centsPerPoint} * pointsFor(contest, picks, contest.end)};
}

} // namespace pikora::demo
