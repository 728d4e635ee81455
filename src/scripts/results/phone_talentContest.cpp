// A showcase of the experts' picks in the current contest. The picks are samples, drawn at random.
#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screen.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "engine/scrollView.h"
#include "platform/phone.h"
#include "scripts/results/showcaseCard.h"
#include "ui/buttons.h"
#include "ui/entityLogo.h"

namespace pikora {
namespace {

constexpr int columns = 3;
constexpr float cellHeight = 176;
// The chance that a sample pick is marked as right: a draw from 1 to 100 counts as right up to
// this number.
constexpr int percentRight = 30;
constexpr int widestMargin = 7;

// Everything is drawn once, in create(). The random picks are not stored anywhere, so they stay as
// drawn until the screen is created again, and then come out differently.
class TalentContest final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        // The disc keeps the dark cross legible over any scene.
        const Point corner{visible().right() - 52, visible().top() + 62};
        view().circle(corner, 38, ui::color::paper);
        ui::closeCross(view(), ui::Ground::Light, [this] { onClose(); }, {.touch = ui::cornerExit.of(visible().size())})
            .at(corner);

        const Rect frame = visible().below(visible().at(0, 0.16F).y);
        view().rect(frame, ui::color::band);
        const Group list = ScrollView::create(view(), frame, {.endMargin = showcaseGap}).content();
        // With no current contest an empty one stands in, and the experts' cards still appear,
        // just without cells. The shared pointer also keeps the contest alive while its questions
        // are read.
        const ContestPtr contest = data().currentContest ? data().currentContest : std::make_shared<Contest>();
        float y = 0;
        for (const SampleExpert& expert : sampleExperts) {
            const ShowcaseCard card = createCard(list, expert, contest->questions);
            card.view.setY(y);
            // The pitch is the card's own step to the next one, so the cards stack without this
            // loop knowing their heights.
            y += card.pitch;
        }
    }

    ShowcaseCard createCard(const Group& list, const SampleExpert& expert,
                            const std::vector<ContestQuestion>& questions) const {
        // Rounds up, so that a last row that is not full still gets its height: 7 questions give
        // (7 + 2) / 3 = 3 rows, or 528. No questions give 0 rows.
        const int rows = (countOf(questions) + columns - 1) / columns;
        const ShowcaseCard card = showcaseCard(list, visible().width, expert, cellHeight * static_cast<float>(rows));
        for (int index = 0; index < countOf(questions); ++index) {
            const int row = index / columns;
            // Cells fill the rows from left to right. Index 4 is in row 1, column 1, so its line
            // is moved down by 176.
            const Rect line = card.body.topStrip(cellHeight).moved(0, cellHeight * static_cast<float>(row));
            createCell(card.view, line.column(index % columns, columns), elementOrEmpty(questions, index).firstPart());
        }
        return card;
    }

    void createCell(const Group& parent, Rect cell, const QuestionPart& question) const {
        EventLoop& loop = app().loop;
        // The pick is one of the first two selections. A question without them gives an empty
        // entity instead of a failure.
        const Entity& team = elementOrEmpty(question.selections, loop.random(0, 1));
        const bool right = loop.random(1, 100) <= percentRight;
        const int margin = loop.random(1, widestMargin);

        // The logo stands 14 to the right of the middle and the mark 64 to the left of the logo,
        // so that the two together look centred in the cell.
        const Point logo{cell.centerX() + 14, cell.top() + 48};
        ui::entityLogo(app(), parent, team, 84).at(logo);
        parent.image(right ? "images/iconCheck@3x.png" : "images/iconX@3x.png")
            .setSize({32, 32})
            .at(logo.x - 64, logo.y);
        parent.text("win by", {.size = 22, .color = ui::color::slate}).at(logo.x, logo.y + 60);
        parent.text(concat(margin), {.font = ui::font::oswaldMedium, .size = 36, .color = Color::black()})
            .at(logo.x, logo.y + 96);
    }

    void onClose() const {
        close({.effect = Effect::CrossFade, .time = 250ms});
        app().screenCalls.returnFromOverlay();
    }

    // The scene is cleared before the screen shows, and the status bar changes only in the phase
    // after that.
    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
        else
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }
};

} // namespace

void phone_talentContest(Navigation& navigation) {
    navigation.add<TalentContest>(screens::talentContest);
}

} // namespace pikora
