// Compares the user's picks with those of friends or experts, question by question, and ranks the user among friends.
#include "base/lists.h"
#include "base/text.h"
#include "core/applicationData.h"
#include "model/entryPoints.h"
#include "scripts/friends/comparisonFrame.h"
#include "scripts/friends/friendRows.h"
#include "scripts/friends/questionPages.h"
#include "scripts/friends/rowList.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"
#include "ui/podium.h"
#include "ui/tabs.h"

#include <ranges>

namespace pikora {
namespace {

// Height of the band that holds the question pages; createResults starts the rows only after this
// height plus that of the dots, 176 + 26 = 202 below the frame's top.
constexpr float bandHeight = 176;
constexpr float dotsHeight = 26;
// One half of a change of question: the old marks take this long to go and the new ones as long to
// come, 500 ms together.
constexpr Duration fadeTime = 250ms;
constexpr const char* checkArt = "images/checkCorrect.png";
constexpr const char* crossArt = "images/checkIncorrect.png";

/// The pick of a team and a margin, in the three layers that change differently from question to question.
struct TeamPickView {
    /// The empty circles and the margin.
    Group fixed;
    /// The team and the marks.
    Group fading;
    // Kept apart from the fading layer because the points stay in sight while the old team and
    // marks fade out, and only fade in once their text has been replaced.
    Group points;

    // Clears all three layers before anything else, so a player without a pick ends up with an
    // empty cell instead of the previous question's pick.
    void draw(App& app, const std::optional<MarginPick>& pick, float width) const {
        for (const Group& layer : {fixed, fading, points})
            layer.clear();
        if (!pick)
            return;
        // Horizontal positions count from -width, the left edge of the pick: the first mark is 32
        // wide and centred at -width + 16, so it touches that edge.
        constexpr float y = -16;
        mark({-width + 16, y}, pick->verdict.sideRight);
        ui::entityLogo(app, fading, pick->team.value_or(Entity()), 48).at(-width + 64, y);
        mark({-width + 120, y}, pick->verdict.marginRight);
        ui::row({fixed.text("WIN BY:", {.font = ui::font::oswald, .size = 20, .color = ui::color::slate}),
                 fixed.text(pick->margin,
                            {.font = ui::font::oswaldMedium, .size = 28, .color = ui::color::ink, .maxWidth = 68})},
                8, {-width + 146, y}, Align::Left);

        const std::int64_t earned = pick->verdict.points();
        // Zero is written as a dash: 0 gives "POINTS -", while 10 gives "POINTS 10".
        const TextStyle style{
            .font = ui::font::oswaldMedium, .size = 23, .color = ui::color::deepBlue, .align = Align::Right};
        points.text(earned == 0 ? "POINTS -" : concat("POINTS ", earned), style).setY(28);
    }

    // Puts the empty circle in the fixed layer and the check or cross over it in the fading one,
    // so that the circle stays in place while the verdict changes.
    void mark(Point center, bool right) const {
        constexpr Size size{32, 32};
        fixed.image("images/emptyCheck@3x.png").setSize(size).at(center);
        fading.image(right ? checkArt : crossArt).setSize(size).at(center);
    }
};

class FriendsContest final : public ComparisonFrame {
public:
    explicit FriendsContest(const ScreenContext& context) : ComparisonFrame(context, {}) {}

private:
    // Builds both tabs at once and from then on only switches their visibility. The standings
    // start hidden, which matches the first tab, index 0, being the results.
    void createComparison(Rect body) override {
        const Rect frame = body.below(body.top() + ui::Tabs::barHeight);
        const Group results = view().group();
        const Group standings = view().group().setVisible(false);
        createResults(results, frame);
        createStandings(standings, frame);

        const auto select = [results, standings](int tab) {
            results.setVisible(tab == 0);
            standings.setVisible(tab == 1);
        };
        ui::Tabs::create(view(), body,
                         {.labels = {"GAME RESULTS", contest().sweepstakes ? "RANK" : "POINTS"}, .onSelect = select});
    }

    void createResults(const Group& parent, Rect frame) {
        const Rect band = frame.topStrip(bandHeight);
        createRows(parent, frame.below(band.bottom() + dotsHeight));
        // The dots are made before the band because createBand takes the function that moves them.
        const auto dots = questionDots(parent, {band.centerX(), band.bottom() + 20}, countOf(contest().questions));
        const ui::Pager pages = createBand(parent, band, dots);
        // Page indices double as question indices, so page 0 shows question 0 of the contest.
        for (int index = 0; index < pages.pageCount(); ++index) {
            if (contest().freeForm)
                freeFormPage(pages.page(index), band, contest(), entry(), index);
            else
                matchupPage(app(), pages.page(index), band, contest(), entry(), index);
        }
    }

    // Draws the pick for the current question and returns the function that changes it later. The
    // callbacks keep a reference to the player, so the participant has to outlive the cell.
    Redraw createPick(const Group& cell, const LiveParticipant& player) override {
        if (contest().freeForm)
            return createChoice(cell, [this, &player] { return question().choice(player); }, {checkArt, crossArt});

        const TeamPickView pick{cell.group(), cell.group(), cell.group()};
        const auto draw = [this, pick, &player] { pick.draw(app(), question().teamPick(player), pickWidth); };
        // Runs when the fade-out has finished, while the fading layer is invisible, so the swap of
        // team and marks is not seen. The question is looked up at that moment and not when the
        // change began.
        const auto fadeIn = [pick, draw] {
            draw();
            pick.fading.animate({.time = fadeTime, .alpha = 1});
            // The fade-out leaves this layer opaque, so it has to be set to 0 here before it can
            // fade in.
            pick.points.setAlpha(0).animate({.time = fadeTime, .alpha = 1});
        };
        draw();
        return [pick, fadeIn] { pick.fading.animate({.time = fadeTime, .alpha = 0, .onComplete = fadeIn}); };
    }

    /// Always among friends, even where the other tab shows the experts.
    void createStandings(const Group& parent, Rect frame) const {
        // The user's points are worked out from the entry and not read from the leaderboard, so
        // they are there even without live data.
        const std::int64_t ownPoints = entryPoints(entry(), contest()).earned;
        const auto& live = data().liveContestData;
        // Without live data or a friends' leaderboard this is an empty span, and the ranking is
        // made from the user's points alone.
        const auto friends =
            live && live->friendsLeaderboard ? *live->friendsLeaderboard : std::span<const LiveParticipant>();
        std::vector<ui::RankedPerson> ranked;
        for (const Placing& placing : contestPlacings(friends, ownPoints)) {
            ranked.push_back(shownPlacing(app(), placing));
            ranked.back().note.clear();
        }

        // The list ends one pinned row above the frame's bottom, which keeps the user's own row at
        // the bottom clear of it.
        const RowList list(parent, frame.above(frame.bottom() - ui::pinnedRowHeight));
        list.add(ui::podiumHeight,
                 [this, ranked](const Group& row, Rect rowFrame) { ui::podium(app(), row, rowFrame, ranked); });
        // The caption belongs to the rows below the podium, so it is left out when the podium
        // already holds everyone.
        if (countOf(ranked) > ui::podiumPlaces)
            list.addCaption(contest().sweepstakes ? "# CORRECT ANSWERS" : "TOTAL POINTS", Align::Right);
        for (const ui::RankedPerson& who : ranked | std::views::drop(ui::podiumPlaces)) {
            list.add(ui::personRowHeight,
                     [this, who](const Group& row, Rect rowFrame) { ui::personRow(app(), row, rowFrame, who); });
        }
        // Built from the user's points directly, without a search for the user in the ranked list.
        ui::pinnedRow(app(), parent, frame, shownPlacing(app(), {.points = ownPoints, .isUser = true}));
    }
};

} // namespace

void phone_friendsContest(Navigation& navigation) {
    navigation.add<FriendsContest>(screens::friendsContest);
}

} // namespace pikora
