/*
 * Builds the answer list that a pick screen starts with, and converts between answer parts, taps
 * and slider positions. The three list builders go through `answerEach`, which asks for the parts
 * of one question at a time. An unanswered question still gets its part, marked by `noTeam`,
 * `tieOrNoSelection` or an empty option list. `isAnswered` reads those marks, so a change to how a
 * part is built must be matched there.
 */
#include "model/picks.h"

#include "base/lists.h"

#include <cstdlib>

namespace pikora {
namespace {

using Parts = std::vector<LineupAnswerPart>;

// The result follows the contest's questions, so a short or empty stored list still yields a full
// one. `partsOf` receives the index from 0, while the answer carries the number from 1.
StoredAnswers answerEach(const Contest& contest, auto partsOf) {
    StoredAnswers answers;
    for (int index = 0; index < countOf(contest.questions); ++index)
        answers.push_back({.questionNumber = index + 1, .parts = partsOf(contest.question(index), index)});
    return answers;
}

// Passes the index through only if the list has an element there, which drops a stored pick that
// the question no longer fits.
std::optional<int> indexInto(const auto& list, std::optional<int> index) {
    return elementAt(list, index) ? index : std::nullopt;
}

std::vector<int> listOf(std::optional<int> option) {
    return option ? std::vector{*option} : std::vector<int>();
}

LineupAnswerPart marginPreset(const QuestionPart& question, std::optional<int> selection, std::optional<int> cell) {
    // A tie carries a cell too, which a link names and an entry was sent with; the first stands in for none.
    if (selection == tieOrNoSelection && offersTie(question))
        return elementAt(question.options, cell) ? marginPick(tieOrNoSelection, cell) : tiePick();
    // A tie that reaches this line belongs to a question that offers none, so it is rejected with
    // the unknown teams.
    if (!selection || !elementAt(question.selections, *selection) || *selection >= tieOrNoSelection)
        return marginPick();
    // A team whose cell is missing or out of range is dropped along with it. Only `linkedMargin`
    // lets a team stand alone.
    return elementAt(question.options, cell) ? marginPick(*selection, cell) : marginPick();
}

/// A link names a team, or the tie, and then a cell. A team named alone is chosen as a tap on its picture would,
/// and its grid waits for a cell; the tie alone is the tie that a tap gives.
LineupAnswerPart linkedMargin(const QuestionPart& question, const DeepLinkAnswer& linked) {
    const std::optional<int> team = linked.teamIndex(countOf(question.selections));
    if (linked.items.size() == 1 && team && *team < tieOrNoSelection)
        return marginPick(*team);
    // What is left here is the tie or an unusable name. `marginPreset` tells them apart and gives
    // `tiePick` or an empty pick.
    if (linked.items.size() == 1)
        return marginPreset(question, team, std::nullopt);
    // With a second item the cell has to be valid, even for a tie; otherwise `marginPreset` would
    // quietly replace a bad cell with the first one.
    const std::optional<int> cell = linked.stepIndex(countOf(question.options));
    return cell ? marginPreset(question, team, cell) : marginPick();
}

/// Any team but the first stands for the second.
std::optional<WinBy> winByPreset(const QuestionPart& question, bool firstTeam, std::optional<int> range) {
    const int selection = firstTeam ? 0 : 1;
    if (!range || !elementAt(question.ranges, *range) || !elementAt(question.selections, selection))
        return std::nullopt;
    return WinBy{selection, *range};
}

} // namespace

// A part with options needs a chosen option, and its selection must not be `noTeam`; a
// multiple-choice part has no selection, which passes that test. Other types are unanswered only
// while they hold `tieOrNoSelection`.
bool isAnswered(const LineupAnswer& answer) {
    const LineupAnswerPart& part = answer.firstPart();
    if (part.type == partType::options || part.type == partType::entityAndOptions)
        return part.option() && part.selection != noTeam;
    return part.selection != tieOrNoSelection;
}

int answeredCount(const StoredAnswers& answers) {
    return static_cast<int>(std::ranges::count_if(answers, isAnswered));
}

LineupAnswerPart optionPick(std::optional<int> option) {
    return {.type = partType::options, .options = listOf(option)};
}

StoredAnswers optionAnswers(const Contest& contest, const StoredAnswers& edited) {
    return answerEach(contest, [&](const ContestQuestion& question, int index) -> Parts {
        const auto option = elementOrEmpty(edited, index).firstPart().option();
        return {optionPick(indexInto(question.firstPart().options, option))};
    });
}

// The tie is the third selection, after the two teams.
bool offersTie(const QuestionPart& question) {
    return question.selections.size() == 3;
}

LineupAnswerPart marginPick(int selection, std::optional<int> cell) {
    return {.type = partType::entityAndOptions, .selection = selection, .options = listOf(cell)};
}

// Going from team 0 with cell 3 to team 1 keeps cell 3. Leaving a tie clears the cell, so the
// question counts as unanswered until a margin is chosen.
LineupAnswerPart withTeam(const LineupAnswerPart& pick, int team) {
    return marginPick(team, pick.selection == tieOrNoSelection ? std::nullopt : pick.option());
}

// The cell 0 is a filler: `isAnswered` requires an option for this type, so a tie without one
// would not count.
LineupAnswerPart tiePick() {
    return marginPick(tieOrNoSelection, 0);
}

// The choice between `edited` and the link is made for the whole list. Once `edited` has any
// entry, the link is ignored even for questions that `edited` does not cover.
StoredAnswers freeFormAnswers(const Contest& contest, const StoredAnswers& edited, const DeepLinkAnswers& link) {
    return answerEach(contest, [&](const ContestQuestion& question, int index) -> Parts {
        const QuestionPart& part = question.firstPart();
        const LineupAnswerPart& stored = elementOrEmpty(edited, index).firstPart();
        const DeepLinkAnswer& linked = elementOrEmpty(link, index);
        const int options = countOf(part.options);
        if (part.type == partType::options)
            return {
                optionPick(edited.empty() ? linked.optionIndex(options) : indexInto(part.options, stored.option()))};
        if (!edited.empty())
            return {marginPreset(part, stored.selection, stored.option())};
        return {linkedMargin(part, linked)};
    });
}

// The distance from the middle gives the range and the side gives the team. Position -3 is range 2
// of selection 0, or of selection 1 with `naturalScroll`, which swaps the sides.
std::optional<WinBy> winByAt(int position, bool naturalScroll) {
    if (position == 0)
        return std::nullopt;
    return WinBy{.selection = (position < 0) != naturalScroll ? 0 : 1, .range = std::abs(position) - 1};
}

// The inverse of `winByAt` for the same `naturalScroll`: selection 0 with range 2 gives -3 without
// it and 3 with it. The added 1 keeps range 0 off the middle.
int positionOf(std::optional<WinBy> pick, bool naturalScroll) {
    if (!pick)
        return 0;
    return ((pick->selection == 0) != naturalScroll ? -1 : 1) * (pick->range + 1);
}

// The selection decides whether there is a pick. A range alone proves nothing, since `withWinBy`
// leaves it in place when it clears one.
std::optional<WinBy> winByOf(const LineupAnswerPart& pick) {
    if (!pick.selection || pick.selection == tieOrNoSelection || !pick.rangeSelection)
        return std::nullopt;
    return WinBy{*pick.selection, *pick.rangeSelection};
}

LineupAnswerPart withWinBy(LineupAnswerPart pick, std::optional<WinBy> winBy) {
    pick.selection = winBy ? winBy->selection : tieOrNoSelection;
    if (winBy)
        pick.rangeSelection = winBy->range;
    return pick;
}

StoredAnswers standardAnswers(const Contest& contest, const StoredAnswers& edited, const DeepLinkAnswers& link) {
    const auto preset = [&](const QuestionPart& part, int index) -> std::optional<WinBy> {
        // A link that has any entry replaces `edited` for every question, the reverse of
        // `freeFormAnswers`. Asking for a team index within 1 can only match the first team.
        if (const DeepLinkAnswer& linked = elementOrEmpty(link, index); !link.empty())
            return winByPreset(part, linked.teamIndex(1).has_value(), linked.stepIndex(countOf(part.ranges)));
        const LineupAnswerPart& stored = elementOrEmpty(edited, index).firstPart();
        return stored.selection ? winByPreset(part, stored.selection == 0, stored.rangeSelection) : std::nullopt;
    };
    return answerEach(contest, [&](const ContestQuestion& question, int index) -> Parts {
        // Only a question with ranges takes a preset. The two other shapes are handled first and
        // start at value 0.
        if (question.parts.size() == 2)
            return Parts(2, {.type = partType::valueInRange, .value = 0});
        if (question.firstPart().ranges.empty())
            return {{.type = partType::entityAndValue, .selection = tieOrNoSelection, .value = 0}};
        // Range 0 is just a starting value; without a preset `withWinBy` sets `tieOrNoSelection`,
        // so the question starts unanswered.
        return {
            withWinBy({.type = partType::entityAndRange, .rangeSelection = 0}, preset(question.firstPart(), index))};
    });
}

} // namespace pikora
