/*
 * Interprets the type text in a question's metadata as a page layout and derives the rest from
 * that layout: which picks a page accepts, how its options are arranged, and which question's
 * shares a confirmation quotes. Other functions here ask showLayout rather than compare the text
 * themselves, so a new layout name is added there, and then in isOffered if its page leaves
 * options out.
 */
#include "model/showLayout.h"

#include "base/lists.h"
#include "model/percentageTable.h"
#include "model/picks.h"

namespace pikora {
namespace {

// Questions are indexed from 0, so this is the sixth.
constexpr int finalQuestion = 5;

GridRows inPlainOrder(int optionCount) {
    const int columns = optionCount > 9 ? 4 : 3;
    GridRows rows;
    for (int option = 0; option < optionCount; ++option) {
        // A row is opened at option 0 already, so rows.back() is valid below. Ten options make
        // four columns and rows of 4, 4 and 2; eight make rows of 3, 3 and 2.
        if (option % columns == 0)
            rows.emplace_back();
        rows.back().push_back(option);
    }
    return rows;
}

bool isOffered(const QuestionPart& part, int option) {
    const ShowLayout layout = showLayout(part);
    if (layout == ShowLayout::HeadToHead)
        return option < 2;
    // A single-image page does not offer option 0; the remaining layouts offer every option.
    return layout != ShowLayout::SingleImage || option > 0;
}

int confirmedQuestion(const Contest& contest) {
    if (showLayout(contest.question(finalQuestion).firstPart()) == ShowLayout::Singers)
        return finalQuestion;
    const QuestionPart& opening = contest.question(0).firstPart();
    if (showLayout(opening) == ShowLayout::SingleImage && opening.type == partType::options)
        return 0;
    return countOf(contest.questions) - 1;
}

} // namespace

ShowLayout showLayout(const QuestionPart& part) {
    const std::string& type = part.metaData.type;
    if (type == "PANEL")
        return ShowLayout::Panel;
    if (type == "HEAD_TO_HEAD")
        return ShowLayout::HeadToHead;
    if (type == "SINGERS")
        return ShowLayout::Singers;
    return type == "SINGLE_IMAGE" ? ShowLayout::SingleImage : ShowLayout::OptionList;
}

StoredAnswers showAnswers(const Contest& contest, const StoredAnswers& edited) {
    StoredAnswers answers = optionAnswers(contest, edited);
    for (int question = 0; question < countOf(answers); ++question) {
        const auto option = answers[question].firstPart().option();
        // The pick is blanked, not erased, because answers and questions are matched by index.
        if (option && !isOffered(contest.question(question).firstPart(), *option))
            answers[question].parts = {optionPick(std::nullopt)};
    }
    return answers;
}

GridRows showGridRows(ShowLayout layout, int optionCount) {
    const bool singers = layout == ShowLayout::Singers;
    switch (optionCount) {
    // Vacant places fill the row up to three, so a lone contestant keeps the left place.
    case 1: return {{0, vacantPlace, vacantPlace}};
    case 2: return singers ? GridRows{{0, 1, vacantPlace}} : GridRows{{0, 1}};
    case 3: return {{0, 2, 1}};
    case 4: return {{0}, {1, 2}, {3}};
    case 5: return {{1, 0, 2}, {3, 4}};
    case 6: return {{0, 2, 1}, {3, 5, 4}};
    case 7: return {{0, 1}, {2, 3, 4}, {5, 6}};
    default: return inPlainOrder(optionCount);
    }
}

int confirmationPercentage(const Contest& contest, int option) {
    const PercentageTable table = buildPercentageTable(contest, confirmedQuestion(contest));
    return elementOrEmpty(table, option);
}

} // namespace pikora
