/*
 * Draws two teams over a playing field and moves a scoreboard to the side that the user has
 * picked. The constructor derives one scale and the crests' height from the frame, then creates
 * the layers from back to front: grounds, field, teams, marks, scoreboard and badge. It shows no
 * pick by itself, so the caller has to call showPick() once after building and again at each
 * change. showPick() only switches and refills what the constructor made.
 */
#include "scripts/entry/matchupPanel.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "model/hexColor.h"
#include "model/matchup.h"
#include "ui/style.h"

namespace pikora {
namespace {

// The measures at a unit of 1.
constexpr float panelHeight = 450;
constexpr float fieldHeight = 112;
constexpr float crestSize = 184;
/// From the crest's middle up to the names and down to the field.
constexpr float namesAbove = 160;
constexpr float fieldBelow = 104;
constexpr Size boardSize{176, 84};

// A team with no usable first colour is written in ink.
Color colorOf(const Entity& team) {
    return ui::color::legibleOnPaper(hex2rgb(firstOrEmpty(team.colors)).value_or(ui::color::ink));
}

} // namespace

MatchupPanel::MatchupPanel(App& app, const Group& parent, Rect frame, const Contest& contest,
                           const QuestionPart& question, MatchupPanelOptions options)
    : frame_(frame), unit_(std::min(frame.height / panelHeight, 1.25F)), ranges_(question.ranges) {
    // Zero until the unit reaches its limit at a height of 562.5. A frame 700 high has 137.5 to
    // spare: 55 of it makes the field taller and about 34 goes between the field and the crests.
    const float spare = frame.height - panelHeight * unit_;
    const Rect field = frame.bottomStrip(fieldHeight * unit_ + spare * 0.4F);
    crestY_ = field.top() - fieldBelow * unit_ - spare * 0.25F;

    // The grounds come first so that they lie behind the rest. showPick() leaves only the picked
    // team's one visible.
    for (const int selection : {0, 1}) {
        const Color color = colorOf(elementOrEmpty(question.selections, selection));
        *elementAt(grounds_, selection) =
            parent.rect(half(selection), {color.withAlpha(0.16F), color.withAlpha(0.8F)}).setAlpha(0.5F);
    }
    // A sport with no picture gets no field, and then nothing here answers a tap on it.
    if (const File picture(concat("images/contestEnter", lowerCase(contest.sport), "@3x.png"));
        app.files.exists(picture))
        parent.image(picture).setFrame(field, Fit::Stretch).onTap(std::move(options.onFieldTap));
    for (const int selection : {0, 1})
        addTeam(app, parent, contest, elementOrEmpty(question.selections, selection), selection);

    const auto mark = [&](const char* file) {
        return parent.image(file).setSize({112 * unit_, 72 * unit_}).at(frame.centerX(), crestY_);
    };
    plainMark_ = mark("images/contestEnterVS@3x.png");
    // In the order of the selections: the first team is on the right, so its mark comes first.
    sideMarks_ = {mark("images/contestEnterVS_R@3x.png"), mark("images/contestEnterVS_L@3x.png")};
    addScoreboard(parent, field.centerY());
    if (options.onInsights) {
        // Above the field, which takes taps of its own and holds the scoreboard.
        parent.image("images/ovkInsights.png")
            .setSize({132, 48})
            .at(field.centerX(), field.top() - 16)
            .setTouchSize(ui::fingerSize)
            .onPress(std::move(options.onInsights));
    }
}

void MatchupPanel::addTeam(App& app, const Group& parent, const Contest& contest, const Entity& team,
                           int selection) const {
    const Rect side = half(selection);
    // One picture serves both sides; the first team's is mirrored.
    parent.image("images/contestEnterRect@3x.png")
        .setSize({side.width, 132 * unit_}, Fit::Stretch)
        .setScale(selection == 0 ? -1 : 1, 1)
        .at(side.centerX(), crestY_);
    const Image crest = parent.image("images/placeholderImage.png")
                            .setSize({crestSize * unit_, crestSize * unit_})
                            .at(side.centerX(), crestY_);
    app.images.grabEntityImage(crest, team, PictureSize::Selection);

    const float nameY = crestY_ - namesAbove * unit_;
    // Offsets and sizes are given at a unit of 1 and scaled here, so the lines keep their
    // distances in a small panel.
    const auto line = [&](std::string text, const char* font, float size, Color color, float below) {
        parent.text(std::move(text), {.font = font, .size = size * unit_, .color = color, .maxWidth = side.width - 32})
            .at(side.centerX(), nameY + below * unit_);
    };
    // A college goes by its name alone.
    const bool college = contest.league == "NCAAF";
    if (!college)
        line(upperCase(team.location), ui::font::condensed, 25, ui::color::slate, -40);
    line(upperCase(team.preferredName), ui::font::oswaldMedium, college ? 45 : 40, colorOf(team), college ? -12 : 0);
    // Without statistics the record line is left out.
    if (contest.stats) {
        line(recordText(contest.standing(team.athleteId), " - "), ui::font::proxima, 24, ui::color::slate,
             college ? 32 : 42);
    }
}

void MatchupPanel::addScoreboard(const Group& parent, float y) {
    // The scale follows the unit only between 0.9 and 1.05, so the score stays readable in a low
    // panel. The x is left to showPick().
    scoreboard_ = parent.group().setY(y).setScale(std::clamp(unit_, 0.9F, 1.05F));
    board_ = scoreboard_.image("images/lineupSelectScoreboard@2x.png").setSize(boardSize);
    scoreboard_.image("images/lineupSelectWinByText.png").setSize({96, 22}).setY(-23);
    // A group of its own, so that showPick() can clear the score and leave the board and its
    // caption.
    score_ = scoreboard_.group().setY(13);
}

void MatchupPanel::showPick(std::optional<WinBy> pick) const {
    for (const int selection : {0, 1}) {
        // With no pick both sides are hidden and the plain mark shows instead.
        const bool picked = pick && pick->selection == selection;
        elementAt(grounds_, selection)->setVisible(picked);
        elementAt(sideMarks_, selection)->setVisible(picked);
    }
    plainMark_.setVisible(!pick);
    scoreboard_.setVisible(pick.has_value());
    // Comes before the early return, so that old digits neither pile up nor outlast the pick.
    score_.clear();
    if (!pick)
        return;
    scoreboard_.setX(half(pick->selection).centerX());
    // Only the board is mirrored. Flipping the whole scoreboard would turn its caption and digits
    // round too.
    board_.setScale(pick->selection == 0 ? -1 : 1, 1);
    RangeGlyphs(score_, "Scoreboard Points", elementOrEmpty(ranges_, pick->range), boardSize.width - 28)
        .setTint(ui::color::gold);
}

} // namespace pikora
