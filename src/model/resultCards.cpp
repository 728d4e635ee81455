/*
 * Works out what is shown for each pick by setting the entry's answer beside the contest's
 * question at the same index. resultCardFor() chooses the card, and the other functions fill it
 * with verdicts, margins, texts, option rows or stream links. The verdicts for matchups and for
 * margin picks both go through verdictOf(), so they follow the same rule for points. Everything is
 * computed anew from the arguments and nothing is stored.
 */
#include "model/resultCards.h"

#include "base/lists.h"
#include "base/text.h"
#include "model/entryPoints.h"
#include "model/lookupTables.h"
#include "model/percentageTable.h"
#include "model/sharedPicks.h"

namespace pikora {
namespace {

constexpr std::string_view scoreMargin = "SCORE";

bool listsScorePicks(const Contest& contest) {
    return contest.label == ContestLabel::Krga || contest.label == ContestLabel::Nascar;
}

bool isAboutScore(const QuestionPart& question) {
    return question.metaData.type.empty() || question.metaData.type == scoreMargin;
}

// A wrong side clears the whole verdict, even when the margin matched. With 3 points for the side
// and 2 for the margin, a right side with a wrong margin earns 3, and a wrong side with a right
// margin earns 0. Points that are absent count as 0.
Verdict verdictOf(bool sideRight, bool marginRight, std::optional<int> sidePoints, std::optional<int> marginPoints) {
    if (!sideRight)
        return {};
    return {.sideRight = true,
            .marginRight = marginRight,
            .sidePoints = sidePoints.value_or(0),
            .marginPoints = marginRight ? marginPoints.value_or(0) : 0};
}

const std::string& pickedOption(const EntryAnswerPart& part, const QuestionPart& question) {
    return elementOrEmpty(question.options, part.userOption()).value;
}

std::string withUnit(const std::string& margin, const QuestionPart& question) {
    const auto unit = metadataTypeText(question.metaData.type);
    return unit ? concat(margin, " ", *unit) : margin;
}

MarginPick marginPick(const EntryAnswerPart& part, const QuestionPart& question) {
    const Entity& side = elementOrEmpty(question.selections, part.userSelection);
    MarginPick pick{.tie = part.userSelection == tieOrNoSelection,
                    .margin = pickedOption(part, question),
                    .verdict = verdictOf(selectionMatches(part), optionMatches(part), question.correctSelectionPoints,
                                         question.correctOptionPoints)};
    // The team carries just the id and the type, so a caller must not expect a name or colours in
    // it. It stays absent when the picked side has no id.
    if (!side.athleteId.empty())
        pick.team = Entity{.athleteId = side.athleteId, .type = EntityType::Team};
    return pick;
}

} // namespace

// The order of the tests matters: a multiple-choice question keeps its card while the contest is
// open, whereas other free-form picks show a summary until it locks. The part's type comes from
// the entry, but the margin's type comes from the contest's question.
ResultCard resultCardFor(const Contest& contest, const EntrySlip& entry, int index) {
    const std::string& type = entry.answer(index).firstPart().type;
    if (!contest.freeForm)
        return ResultCard::Matchup;
    if (type == partType::options)
        return ResultCard::MultipleChoice;
    if (contest.state == ContestState::Open)
        return ResultCard::PickSummary;
    const std::string& margin = contest.question(index).firstPart().metaData.type;
    // A question without a margin type gets no card here, and a "SCORE" margin gets one just for
    // the labels in listsScorePicks(). For other contests hybridSummary() can carry the score pick
    // instead.
    const bool listed = !margin.empty() && (margin != scoreMargin || listsScorePicks(contest));
    return type == partType::entityAndOptions && listed ? ResultCard::TeamAndMargin : ResultCard::None;
}

bool isSingleGame(const Contest& contest) {
    return contest.freeForm && contest.state != ContestState::Open && contest.league != "OTHER";
}

bool hasGameHeader(const Contest& contest) {
    return isSingleGame(contest) && !listsScorePicks(contest);
}

Verdict matchupVerdict(const EntryAnswerPart& part) {
    return verdictOf(selectionMatches(part), rangeMatches(part), part.correctSelectionPoints, part.correctRangePoints);
}

// Three sports keep both scores as stats "0" and "1" of the first part. Hockey has one part for
// each side and reads its settled value, with "0" standing in while that is empty.
std::optional<std::array<std::string, 2>> followedScores(const Contest& contest, const EntryAnswer& answer) {
    if (contest.sport == "BASKETBALL" || contest.sport == "BASEBALL" || contest.sport == "FOOTBALL")
        return std::array{answer.firstPart().statValue("0"), answer.firstPart().statValue("1")};
    if (contest.sport != "HOCKEY")
        return std::nullopt;
    const auto goals = [&](int side) {
        const std::string& value = elementOrEmpty(answer.parts, side).correctValue;
        return value.empty() ? "0" : value;
    };
    return std::array{goals(0), goals(1)};
}

// Any status other than these two counts as under way, an empty one included.
bool isUnderWay(const GameProgress& game) {
    return game.sportEventStatus != "COMPLETE" && game.sportEventStatus != "PRE_GAME";
}

MarginPick teamAndMarginPick(const EntryAnswerPart& part, const QuestionPart& question) {
    MarginPick pick = marginPick(part, question);
    // The unit is added here and not in marginPick(), because hybridSummary() shows the bare
    // margin.
    pick.margin = pick.tie ? "" : withUnit(pick.margin, question);
    return pick;
}

// Folds the score picks of all questions into one. Questions with an empty margin type are folded
// in too, but at least one must be marked "SCORE" for a summary to be returned.
std::optional<MarginPick> hybridSummary(const Contest& contest, const EntrySlip& entry) {
    MarginPick summary;
    bool hasScorePick = false;
    for (int index = 0; index < countOf(entry.answers); ++index) {
        const EntryAnswerPart& part = entry.answer(index).firstPart();
        const QuestionPart& question = contest.question(index).firstPart();
        if (part.type != partType::entityAndOptions || !isAboutScore(question))
            continue;
        hasScorePick |= question.metaData.type == scoreMargin;
        // Of several such picks the last is shown, with the points of the last one that is right.
        MarginPick pick = marginPick(part, question);
        // A wrong pick takes over the verdict gathered so far. If the first pick is right for 3
        // points and the second is wrong, the summary shows the second pick's team and margin with
        // the first one's 3 points.
        if (!pick.verdict.sideRight)
            pick.verdict = summary.verdict;
        // Once a counted pick had its margin right the mark stays, although the points are those
        // of the latest right pick. The tie mark is carried along in the same way.
        pick.verdict.marginRight |= summary.verdict.marginRight;
        pick.tie |= summary.tie;
        summary = std::move(pick);
    }
    return contest.hybrid && hasGameHeader(contest) && hasScorePick ? std::optional(summary) : std::nullopt;
}

std::string pickSummaryText(const EntryAnswerPart& part, const QuestionPart& question) {
    // The names are keyed by the selection's number written as text, so selection 1 is looked up
    // under "1".
    const std::string* name = part.userSelection ? valueAt(part.selectionsInfo, concat(*part.userSelection)) : nullptr;
    std::string side = name ? *name : "";
    // Nobody wins a tie, by any margin.
    if (part.userSelection == tieOrNoSelection)
        return side;
    const std::string& margin = pickedOption(part, question);
    return isAboutScore(question) ? concat(side, " win by ", margin) : concat(side, ", ", withUnit(margin, question));
}

bool isSettled(const EntryAnswerPart& part) {
    // An absent option is mapped to the unsettled marker, so both count as not settled.
    return part.correctOption().value_or(EntryAnswerPart::unsettled) != EntryAnswerPart::unsettled;
}

std::vector<ChoiceRow> choiceRows(const Contest& contest, const EntrySlip& entry, int index) {
    const EntryAnswerPart& part = entry.answer(index).firstPart();
    const QuestionPart& question = contest.question(index).firstPart();
    const PercentageTable crowd = buildPercentageTable(contest, index);
    // On this layout the first option only names the question's picture.
    const int first = question.metaData.type == "SINGLE_IMAGE" ? 1 : 0;
    std::vector<ChoiceRow> rows;
    // The loop starts later instead of renumbering the options, because the crowd's shares, the
    // user's pick and the correct option all use positions in the full list.
    for (int option = first; option < countOf(question.options); ++option) {
        rows.push_back({.text = elementOrEmpty(question.options, option).value,
                        .percent = elementOrEmpty(crowd, option),
                        .picked = part.userOption() == option,
                        .correct = part.correctOption() == option});
    }
    return rows;
}

std::string crowdShareText(int percent) {
    return agreementText(concat(percent, "%"));
}

// Takes the first link of the feed, whichever question it belongs to.
const StreamingLink* contestStream(const Contest& contest, const PunditFeed* feed) {
    return feed && contest.state == ContestState::Active ? elementAt(feed->streamingLinks, 0) : nullptr;
}

const StreamingLink* gameStream(const Contest& contest, const PunditFeed* feed, const EntrySlip& entry, int index) {
    // A non-null result from contestStream() also proves that the feed is not null, which the
    // search below relies on.
    if (!contestStream(contest, feed) || !isUnderWay(entry.answer(index).firstPart()))
        return nullptr;
    // Links count questions from 1, so index 3 looks for question 4.
    return findIf(feed->streamingLinks, [&](const StreamingLink& link) { return link.questionNumber == index + 1; });
}

} // namespace pikora
