// The spring league's free-form pick screen: a plain header, and one question text that stays while the pages turn.
#include "base/json.h"
#include "base/lists.h"
#include "core/app.h"
#include "core/printTable.h"
#include "scripts/entry/freeFormScreen.h"
#include "ui/shareCards.h"

namespace pikora {
namespace {

// Size for a question that is short enough; questionSize is the usual one.
constexpr float largeQuestionSize = 48;
/// A question that is taller than this share of the content is set in the usual size.
constexpr float tallQuestion = 0.1F;

// Gathers the type, the text and the possible answers of a part for the log. A part without
// selections or options gives empty arrays, so the object has the same four keys for each part.
Json diagnosticsOf(const QuestionPart& part) {
    Json selections = Json::array();
    for (const Entity& team : part.selections)
        selections.push(team.name);
    Json options = Json::array();
    for (const QuestionOption& option : part.options)
        options.push(option.value);
    return Json::object(
        {{"type", part.type}, {"description", part.description}, {"selections", selections}, {"options", options}});
}

// The question text lies in the front layer instead of on a page, so each page change has to
// replace it. size_ keeps the size drawn last, which is where the next measuring starts.
class LineupSelectKRGA final : public FreeFormScreen {
public:
    using FreeFormScreen::FreeFormScreen;

private:
    void create() override {
        buildThemedShell({.vibrates = false});
        showQuestion(questionSize);
        for (int question = 0; question < pageCount(); ++question) {
            buildChoices(question, {.overflow = Overflow::Shrinks, .badgeCount = drawnBadges});
            // Questions with plain options are not logged; a part of another type is printed with
            // its details.
            if (const QuestionPart& part = contest().question(question).firstPart(); part.type != partType::options)
                printTable(app().log, diagnosticsOf(part));
        }

        const Point title = topBar().center() + Point{0, 4};
        if (headerShowsTeams())
            view().text("VS", {.font = ui::font::industry, .size = 52, .color = headerColor()}).at(title);
        else
            addContestTitle(Rect::around(title, {400, 88}));
    }

    void showQuestion(float size) {
        // The old text must go first, since the new one is drawn in the same layer and both would
        // show.
        question_.remove();
        question_ = addQuestionText(frontLayer(), currentPage(), size);
        size_ = size;
    }

    void resizeQuestion() {
        // Dividing by the scale gives the height before any shrinking. With content 900 high the
        // limit is 90: a text that stands 80 high at a scale of 0.8 counts as 100 and gets the
        // usual size.
        const bool tall = question_.height() / question_.scale().y > tallQuestion * content().height;
        showQuestion(tall ? questionSize : largeQuestionSize);
    }

    // After a swipe the question comes in the usual size and is not measured. Otherwise the new
    // page's question is drawn first, because resizeQuestion measures the text on show.
    void onPageChanged(bool swiped) override {
        if (swiped)
            return showQuestion(questionSize);
        showQuestion(size_);
        resizeQuestion();
        // The larger size may have made it too tall.
        resizeQuestion();
    }

    void onSubmitted() override {
        // Just the first question is shared, even when the contest has more pages.
        const QuestionPart& first = contest().question(0).firstPart();
        createShareScreenshotFreeForm(app(), first.description, agreement(0),
                                      elementOrEmpty(first.options, pick(0).option()).value);
    }

    Text question_;
    float size_ = questionSize;
};

} // namespace

void phone_lineupSelectKRGA(Navigation& navigation) {
    navigation.add<LineupSelectKRGA>(screens::lineupSelectKRGA);
}

} // namespace pikora
