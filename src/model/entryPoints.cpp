/*
 * Counts what an entry earned and could have earned, and words its rank for the screens.
 * entryPoints walks answers and questions in step by index, and the chosen PointsRule picks one of
 * three functions for each pair. Those share helpers that chain the picks, where a later pick
 * earns only if the one before it was right. The rank functions differ in where they start to
 * shorten a number, and two of them share shortRank.
 */
#include "model/entryPoints.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/format.h"

namespace pikora {
namespace {

constexpr int thousand = 1'000;
constexpr int million = 1'000'000;
constexpr int longestListedRank = 10'000;

/// What the three picks of a part are worth.
struct Worth {
    std::int64_t side = 0;
    std::int64_t range = 0;
    std::int64_t option = 0;

    std::int64_t total() const { return side + range + option; }
};

Worth worthOf(const auto& part) {
    return {.side = part.correctSelectionPoints.value_or(0),
            .range = part.correctRangePoints.value_or(0),
            .option = part.correctOptionPoints.value_or(0)};
}

std::int64_t earnedByOption(const EntryAnswerPart& part, const Worth& worth) {
    return optionMatches(part) ? worth.option : 0;
}

std::int64_t earnedBySideThenOption(const EntryAnswerPart& part, const Worth& worth) {
    return selectionMatches(part) ? worth.side + earnedByOption(part, worth) : 0;
}

// With side 10, range 5 and option 2, a right side and a wrong range earn 10 even if the option is
// right; all three right earn 17.
std::int64_t earnedBySideThenRangeThenOption(const EntryAnswerPart& part, const Worth& worth) {
    if (!selectionMatches(part))
        return 0;
    return worth.side + (rangeMatches(part) ? worth.range + earnedByOption(part, worth) : 0);
}

EntryPoints referencePoints(const EntryAnswerPart& part, const QuestionPart& question) {
    const Worth worth = worthOf(part);
    if (question.type == partType::options)
        return {earnedByOption(part, worth), worth.total()};
    // Without this exit two absent selections would match and could let the range earn points.
    // What the part is worth still counts as possible.
    if (!part.correctSelectionPoints)
        return {0, worth.total()};
    if (question.type == partType::entityAndOptions)
        return {earnedBySideThenOption(part, worth), worth.total()};
    return {earnedBySideThenRangeThenOption(part, {.side = worth.side, .range = worth.range}), worth.total()};
}

EntryPoints resultsPoints(const EntryAnswerPart& part, const QuestionPart& question, const Contest& contest) {
    const Worth worth = worthOf(part);
    if (contest.hybrid) {
        // The earned points come from the question's values and the possible ones from the
        // answer's.
        const auto earned = part.type == partType::entityAndOptions ? earnedBySideThenOption : earnedByOption;
        return {earned(part, worthOf(question)), worth.total()};
    }
    if (contest.freeForm)
        return {earnedBySideThenOption(part, worth), worth.side + worth.option};
    return {earnedBySideThenRangeThenOption(part, worth), worth.side + worth.range};
}

EntryPoints entriesListPoints(const EntryAnswerPart& part) {
    const Worth worth = worthOf(part);
    // An answer that carries side points is counted as the full chain, and one without them as an
    // option alone.
    if (part.correctSelectionPoints)
        return {earnedBySideThenRangeThenOption(part, worth), worth.total()};
    return {earnedByOption(part, worth), worth.option};
}

/// The rank in thousands or millions with one decimal, cut off so that nobody reads a worse rank than they have.
RankText shortRank(int rank) {
    const int unit = rank < million ? thousand : million;
    // Integer division cuts the decimal: 12,950 leaves 950, and 950 / 100 is 9, so the figure is
    // "12.9". A tenth of 0 is left out, so 2,000,000 gives "2".
    const int tenths = rank % unit / (unit / 10);
    return {.figure = tenths == 0 ? concat(rank / unit) : concat(rank / unit, ".", tenths),
            .suffix = unit == thousand ? "K" : "M"};
}

} // namespace

bool selectionMatches(const EntryAnswerPart& part) {
    return part.userSelection == part.correctSelection;
}

bool rangeMatches(const EntryAnswerPart& part) {
    return part.userRangeSelection == part.correctRangeSelection;
}

bool optionMatches(const EntryAnswerPart& part) {
    // The first test is what keeps two absent options from matching.
    return part.userOption() && part.userOption() == part.correctOption();
}

EntryPoints entryPoints(const EntrySlip& entry, const Contest& contest, PointsRule rule) {
    EntryPoints total;
    for (int index = 0; index < countOf(entry.answers); ++index) {
        const EntryAnswerPart& part = entry.answer(index).firstPart();
        const QuestionPart& question = contest.question(index).firstPart();
        const EntryPoints points = rule == PointsRule::Reference ? referencePoints(part, question)
                                   : rule == PointsRule::Results ? resultsPoints(part, question, contest)
                                                                 : entriesListPoints(part);
        total.earned += points.earned;
        total.possible += points.possible;
    }
    return total;
}

std::int64_t possiblePoints(const Contest& contest) {
    std::int64_t possible = 0;
    for (const ContestQuestion& question : contest.questions)
        possible += worthOf(question.firstPart()).total();
    return possible;
}

std::optional<int> rankOf(const EntrySlip& entry) {
    return entry.rankInfo ? std::optional(entry.rankInfo->rank) : std::nullopt;
}

RankText rankToText(std::optional<int> rank, LetterCase letterCase) {
    // Catches RankInfo::unranked, which is -1, as well as a missing rank.
    if (!rank || *rank < 1)
        return {.figure = "-"};
    if (*rank < thousand)
        return {.figure = concat(*rank), .suffix = upperCase(numberToPlace(*rank))};
    // From 1,000 on the letter joins the figure and the suffix stays empty: 12,950 in lower case
    // gives "12.9k".
    const auto [figure, letter] = shortRank(*rank);
    return {.figure = figure + (letterCase == LetterCase::Upper ? letter : lowerCase(letter))};
}

RankText entriesListRankText(int rank) {
    if (rank < 1)
        return {.figure = "-"};
    // Exactly 1,000,000 is written out in full like the ranks up to 10,000, while 10,001 becomes
    // "10" and "K".
    if (rank > longestListedRank && rank != million)
        return shortRank(rank);
    return {.figure = comma_value(rank), .suffix = upperCase(numberToPlace(rank))};
}

std::string leaderboardRankText(std::int64_t rank) {
    if (rank == 0)
        return "-";
    return rank < thousand ? concat(rank) : entry_value(rank);
}

int sweepstakesTokens(const EntrySlip& entry, const Contest& contest) {
    // The table is keyed by the count as text. With three right answers, a value of 5 under "3"
    // gives 5, a negative one gives 0, and no value gives 3.
    const int right = entry.correctCount();
    const int* tokens = valueAt(contest.sweepstakesEntriesPerQuestion, concat(right));
    // A table that takes tokens away is a slip of the server's.
    return tokens ? std::max(*tokens, 0) : right;
}

} // namespace pikora
