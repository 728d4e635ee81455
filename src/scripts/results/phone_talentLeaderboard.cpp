// A showcase of the network's experts and their records, by league. The figures and quotes are samples.
#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/screens.h"
#include "engine/scrollView.h"
#include "platform/phone.h"
#include "scripts/results/resultPieces.h"
#include "scripts/results/showcaseCard.h"
#include "ui/backgrounds.h"
#include "ui/tabs.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

/// In the order of the tabs.
enum class League { All, Nfl, Ncaaf, Mlb, Nba };
// What fills the right part of a card, between the quotation marks.
enum class Feature { Quote, Show, Logo };

// The expert is a reference into `sampleExperts`, not a copy. One expert may have several records,
// one for each league, and then gets a card for each.
struct Record {
    const SampleExpert& expert;
    League league;
    int contests;
    int pickWinner;
    int pikoraPicks;
    const char* quote;
};

// The order here is the order of the cards. showLeague matches a card to its record by index, so
// both lists must keep the same order and length.
constexpr std::array<Record, 6> records = {{
    {sampleExperts[0], League::Nfl, 48, 63, 28, "Never pick against a home team that can run the ball."},
    {sampleExperts[0], League::Ncaaf, 48, 72, 89, "On Saturdays the louder stadium is worth a field goal."},
    {sampleExperts[1], League::Mlb, 32, 52, 73, "Show me the bullpen and I'll show you the winner."},
    {sampleExperts[2], League::Nba, 50, 47, 54, "Tired legs miss free throws. Check the schedule first."},
    {sampleExperts[3], League::Nfl, 45, 96, 80, "Games are won up front, long before the highlights."},
    {sampleExperts[4], League::Nfl, 38, 96, 80, "I trust the defense, and it rarely lets me down."},
}};

constexpr float bodyHeight = 348;
constexpr float gaugesWidth = 204;

// Deals each of the three features to two cards, in a random order. The list must have as many
// items as `records`: with another count the return would not compile.
std::array<Feature, records.size()> shuffledFeatures(EventLoop& loop) {
    using enum Feature;
    std::array features{Quote, Show, Show, Logo, Quote, Logo};
    // Works from the end: each place swaps with a random one at or before it, so a place once
    // passed is not touched again. The last round, at 0, swaps the item with itself.
    for (int last = countOf(features) - 1; last >= 0; --last)
        std::swap(*elementAt(features, last), *elementAt(features, loop.random(0, last)));
    return features;
}

void drawGauges(const Group& parent, Rect column, const Record& record) {
    // `top` is the middle of the title, and the gauge is centred 76 below it. In a body of 348 the
    // gauges sit at 92 and 248, which leaves the text at 328 clear.
    const auto gauge = [&](const char* title, int percent, float top) {
        parent.text(title, {.font = ui::font::oswald, .size = 24, .color = ui::color::ink}).at(column.centerX(), top);
        percentGauge(parent, percent).setScale(0.86F).at(column.centerX(), top + 76);
    };
    gauge("Pick Winner", record.pickWinner, column.top() + 16);
    gauge("Pikora Picks", record.pikoraPicks, column.top() + 172);
    parent.text(concat(record.contests, " contests entered"), {.size = 19, .color = ui::color::slate})
        .at(column.centerX(), column.bottom() - 20);
}

void drawFeature(const Group& parent, Rect column, const Record& record, Feature feature) {
    // The lowest 76 are kept for the button, which is 56 high and centred 34 above the bottom.
    const Rect quoted = column.above(column.bottom() - 76).inset(16, 0);
    parent.image("images/quotationsLeft@3x.png").setSize({44, 44}).anchored(anchor::topLeft).at(quoted.at(0, 0));
    parent.image("images/quotationsRight@3x.png").setSize({44, 44}).anchored(anchor::bottomRight).at(quoted.at(1, 1));
    // The inset of 50 above and below keeps the feature clear of the quotation marks, which are 44
    // high and are drawn for every feature.
    const Rect cell = quoted.inset(12, 50);
    if (feature == Feature::Quote) {
        parent.text(record.quote, {.size = 28, .color = ui::color::ink, .width = cell.width}).at(cell.center());
    } else if (feature == Feature::Show) {
        parent.image("images/expertShowThumbnail@3x.png").setFrame(cell, Fit::Cover).setRadius(16);
    } else {
        parent.roundedRect(cell, 16, {ui::color::deepBlue, ui::color::navy});
        parent.image("images/NFL@3x.png").scaleToWidth(220).at(cell.center());
    }
    parent.image("images/addToFriends@3x.png").scaleToHeight(56).at(column.centerX(), column.bottom() - 34);
}

// The cards are made once. Choosing a tab only hides some of them and stacks the others again, so
// each keeps its feature while the screen lives.
class TalentLeaderboard final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto toLobby = [this] {
            navigation().gotoScene(screens::main, {.effect = Effect::CrossFade, .time = 250ms});
        };
        const Rect body =
            ui::titleBar(*this,
                         {.title = "Experts", .onClose = toLobby, .exitTouch = ui::cornerExit.of(visible().size())})
                .body;
        // The tab's number is cast straight to League, so the labels must follow the order of the
        // enum: tab 2 is "NCAAF" and League::Ncaaf.
        ui::Tabs::create(view(), body, {.labels = {"All", "NFL", "NCAAF", "MLB", "NBA"}, .onSelect = [this](int tab) {
                                            showLeague(static_cast<League>(tab));
                                        }});

        const Rect frame = body.below(body.top() + ui::Tabs::barHeight);
        view().rect(frame, ui::color::band);
        list_ = ScrollView::create(view(), frame, {.endMargin = showcaseGap});
        const auto features = shuffledFeatures(app().loop);
        // The size of `cards_` before the push is the index of the card being made, so the first
        // record takes feature 0.
        for (const Record& record : records)
            cards_.push_back(createCard(record, features.at(cards_.size())));
        // The cards have no position until this call, which also gives the list its length.
        showLeague(League::All);
    }

    ShowcaseCard createCard(const Record& record, Feature feature) const {
        const ShowcaseCard card = showcaseCard(list_.content(), visible().width, record.expert, bodyHeight);
        const Rect body = card.body;
        const float divide = body.left() + gaugesWidth;
        drawGauges(card.view, Rect::between(body.left(), body.top(), divide, body.bottom()), record);
        card.view.rect({divide, body.top(), 2, body.height}, ui::color::hairline);
        drawFeature(card.view, Rect::between(divide + 8, body.top(), body.right(), body.bottom()), record, feature);
        return card;
    }

    void showLeague(League league) const {
        float y = 0;
        for (std::size_t index = 0; index < cards_.size(); ++index) {
            // A hidden card adds nothing to `y`, so the next shown one takes its place. For Nba
            // only the card at index 3 shows, at 0, and the list is as long as that one card.
            const bool shown = league == League::All || league == records.at(index).league;
            cards_[index].view.setVisible(shown).setY(y);
            y += shown ? cards_[index].pitch : 0;
        }
        list_.setLength(y);
        // Another league may have a much shorter list, so the old scroll position could lie past
        // its end.
        list_.scrollTo(0);
    }

    void show(Phase phase) override {
        if (phase == Phase::Will)
            navigation().enterScene(std::nullopt);
        else
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    // Undoes the status bar that show() set, as soon as the screen starts to leave.
    void hide(Phase phase) override {
        if (phase == Phase::Will)
            app().phone.setStatusBar(StatusBar::LightTransparent);
    }

    // Assigned in create() before the first card, because createCard draws into it.
    ScrollView list_;
    std::vector<ShowcaseCard> cards_;
};

} // namespace

void phone_talentLeaderboard(Navigation& navigation) {
    navigation.add<TalentLeaderboard>(screens::talentLeaderboard);
}

} // namespace pikora
