/*
 * Prepares an entry's picks for sharing: a summary of each pick, the picture that goes with them
 * and the message text. summarizePicks() joins stored answers to the contest's questions by index
 * and leaves the wording of the margin to rangeLabel(). The art and the message depend on the
 * contest's label, league and form, not on the picks.
 */
#include "model/sharedPicks.h"

#include "base/lists.h"
#include "base/text.h"

namespace pikora {

// Gives one summary for each stored answer, in the same order. The slip may be null; it serves
// just to supply an answer's own number.
std::vector<PickSummary> summarizePicks(const Contest& contest, const StoredAnswers& answers, const EntrySlip* slip) {
    std::vector<PickSummary> picks;
    for (int index = 0; index < countOf(answers); ++index) {
        const QuestionPart& part = contest.question(index).firstPart();
        const LineupAnswerPart& answer = elementOrEmpty(answers, index).firstPart();
        const auto listedValue = slip ? slip->answer(index).firstPart().value : std::nullopt;
        const auto& band = answer.rangeSelection;
        // Stored bands count from 0 and rangeLabel() counts from 1, so band 0 becomes 1. A missing
        // band, or one the question does not list, becomes 0, which yields no band text.
        const int bandNumber = band && elementAt(part.ranges, *band) ? *band + 1 : 0;
        const Entity* picked = elementAt(part.selections, answer.selection);
        // The picked side is copied into the summary, so it does not point back into the contest.
        picks.push_back({.firstSide = upperCase(elementOrEmpty(part.selections, 0).abbr),
                         .secondSide = upperCase(elementOrEmpty(part.selections, 1).abbr),
                         .picked = picked ? std::optional(*picked) : std::nullopt,
                         .margin = rangeLabel(part, bandNumber, listedValue ? listedValue : answer.value)});
    }
    return picks;
}

std::string agreementText(std::string percentText) {
    return percentText == "0%" ? "<1%" : std::move(percentText);
}

std::string showQuestionText(const Contest& contest) {
    constexpr int finalQuestion = 6;
    // With eight questions this reads the sixth, at index 5; with four it reads the last, at index
    // 3.
    return contest.question(std::min(finalQuestion, countOf(contest.questions)) - 1).firstPart().description;
}

// The first match wins, so the order matters: a free-form Brannock contest keeps its own art even
// in the MLB, and the MLB is tested before the Nascar label. The results are views of string
// literals, so they stay valid for as long as the program runs.
std::string_view confirmationArt(const Contest& contest) {
    using enum ContestLabel;
    if (contest.freeForm && contest.label == Brannock)
        return "entryConfirmBrannock";
    if (contest.league == "MLB")
        return contest.freeForm ? "entryConfirmDorvan" : "shareEntryBigDorvan";
    if (contest.label == Nascar)
        return "outrightsNASCAR";
    if (contest.freeForm)
        return contest.label == NflTnfProgressive ? "TNFFillTheVaultShareOutrights" : "entryConfirmGeneric";
    if (contest.label == NcaafPick6Progressive)
        return "fillTheVaultShare";
    return contest.label == NflPick6Progressive ? "NFLFillTheVaultOutrights" : "tolvarPikoraShare";
}

std::string picksShareText(ContestLabel label, std::string_view handle, std::string_view link) {
    if (label == ContestLabel::NflPick6Progressive) {
        return concat(
            "My ", handle,
            " picks are in for a chance to win free money! Make your picks in the app and help #FillTheVault ", link);
    }
    return concat("BOOM! These are my picks I just made on ", handle,
                  " ! Can you beat me for a chance to win free cash? ", link);
}

} // namespace pikora
