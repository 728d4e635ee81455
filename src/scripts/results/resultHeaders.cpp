/*
 * Draws the header that names a contest and the scoreboard of a single game. contestHeader picks
 * one of several looks from the contest's form, its state and the art at hand, and most of them
 * are an emblem with a caption, fitted into the frame as one piece. The scoreboard takes the teams
 * from the contest, but the scores and the clock from the first answer of the entry. In both, the
 * index of a team decides its side, so there may be at most two.
 */
#include "scripts/results/resultHeaders.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/packs.h"
#include "model/calendar.h"
#include "model/format.h"
#include "model/matchup.h"
#include "scripts/results/resultPieces.h"
#include "scripts/results/watchLive.h"
#include "ui/layout.h"

namespace pikora {
namespace {

/// The first team stands to the left of the middle, the second to the right.
constexpr std::array<float, 2> teamSides = {-1, 1};

/// The art of the contest's pack, or else the show's logo.
std::optional<File> ownArt(const App& app, const Contest& contest) {
    // The pack's art comes first, even for a contest whose label has a logo of its own. It counts
    // only if the file is really there.
    if (const File art = contestArt(contest.id, "header.png"); app.files.exists(art))
        return art;
    if (contest.label == ContestLabel::HiddenVoice)
        return "images/hiddenVoiceLogo@3x.png";
    return std::nullopt;
}

File gameLogo(const Contest& contest) {
    // The NFL's file has a different ending from the other two, so its name is written out.
    if (contest.league == "NFL")
        return "images/NFL.png";
    if (contest.league == "NBA" || contest.league == "MLB")
        return concat("images/", contest.league, "@3x.png");
    return "images/HeaderPikora.png";
}

Text headline(const Group& parent, std::string text, float maxWidth) {
    return parent.text(std::move(text), {.font = ui::font::industry, .size = 42, .maxWidth = maxWidth});
}

/// An emblem with a line of text under it, together in the middle of `frame`.
void captioned(const Group& parent, Rect frame, const ObjectBase& emblem, std::string caption) {
    const Group view = parent.group();
    // The emblem was made in the outer parent. It has to move into this group, or fitInto would
    // scale and place the caption without it.
    view.insert(emblem);
    ui::Column column({});
    column.add(emblem);
    column.add(view.text(std::move(caption), {.font = ui::font::oswald, .size = 26, .letterSpacing = 3}), 8);
    ui::fitInto(view, frame.inset(0, 12).moved(0, 4));
}

// Missing numbers count as 0, and ties are named only when there are some: 10 wins and 3 losses
// give "10-3".
std::string headerRecordText(const TeamStanding& standing) {
    const std::string record = concat(standing.wins.value_or(0), "-", standing.losses.value_or(0));
    const auto ties = standing.ties.value_or(0);
    return ties == 0 ? record : concat(record, " - ", ties);
}

void upcomingGameHeader(App& app, const Group& parent, Rect frame, const Contest& contest) {
    const auto teams = contest.stats ? contestTeams(contest) : std::vector<std::string>();
    // The logos are 88 wide and centred 146 from the middle, so their inner edges are 102 away. An
    // emblem of 190 reaches 95 and fits between them. Without teams it may use the frame's width
    // less 40.
    const float room = teams.empty() ? frame.width - 40 : 190;
    const auto art = ownArt(app, contest);
    // Own art is better than words. Without it, "VS" stands between the teams, or the contest's
    // name if its league is "OTHER".
    const Object emblem = art ? Object(parent.image(*art).setSize({room, 96}))
                              : headline(parent, contest.league == "OTHER" ? contest.displayName : "VS", room);
    captioned(parent, frame, emblem, clockText(localDateOfMs(contest.startTime)));

    for (std::size_t index = 0; index < teams.size(); ++index) {
        const Point center{frame.centerX() + teamSides.at(index) * 146, frame.centerY() - 12};
        teamLogo(app, parent, teams[index], 88, PictureSize::Thumbnail).at(center);
        // A team without a standing keeps its logo and just has no record under it.
        if (const TeamStanding* standing = contest.standing(teams[index]))
            parent.text(headerRecordText(*standing), {.size = 22, .color = ui::color::mist, .maxWidth = 120})
                .at(center.x, center.y + 64);
    }
}

void leagueHeader(const App& app, const Group& parent, Rect frame, const Contest& contest) {
    const File logo = concat("images/", contest.league, "@3x.png");
    // A league that this version of the app does not know has no logo either.
    const Object emblem = contest.league != "OTHER" && app.files.exists(logo)
                              ? Object(parent.image(logo).setSize({260, 68}))
                              : headline(parent, contest.displayName, frame.width - 40);
    // The caption here is the day of the week, where the header of an upcoming game gives the
    // time.
    captioned(parent, frame, emblem, upperCase(weekdayName(localDateOfMs(contest.startTime))));
}

} // namespace

// The order of the tests matters: a contest that is not free-form gets its league's header in any
// state, and own art fills the frame only once a free-form contest is no longer open.
void contestHeader(App& app, const Group& parent, Rect frame, const Contest& contest) {
    if (!contest.freeForm)
        leagueHeader(app, parent, frame, contest);
    else if (contest.state == ContestState::Open)
        upcomingGameHeader(app, parent, frame, contest);
    else if (const auto art = ownArt(app, contest))
        parent.image(*art).setFrame(frame.inset(20));
    else
        parent.image(gameLogo(contest)).setSize({300, 80}).at(frame.center());
}

void scoreboard(App& app, const Group& parent, Rect frame, const Contest& contest, const EntrySlip& entry) {
    const EntryAnswerPart& game = entry.answer(0).firstPart();
    auto teams = contestTeams(contest);
    // The loop below reads each team's standing without a check, so teams that have none must go
    // first. A team left alone then has index 0 and stands on the left.
    std::erase_if(teams, [&](const std::string& id) { return !contest.standing(id); });
    // The distance from the middle to a logo's centre, from which all other sizes follow. A frame
    // 640 wide gives the upper limit of 236, one of 400 gives 164. In parts of it, the status
    // reaches to 0.32, a score goes from 0.38 to 0.76 and a logo starts at 0.815, so they stay
    // apart at any width.
    const float reach = std::min(frame.width / 2 - 36, 236.F);
    for (std::size_t index = 0; index < teams.size(); ++index) {
        const auto x = [&](float distance) { return frame.centerX() + teamSides.at(index) * distance; };
        teamLogo(app, parent, teams[index], reach * 0.37F, PictureSize::Full).at(x(reach), frame.centerY());
        // The score is kept among the game's stat values under the team's abbreviation in
        // capitals.
        const std::string score = game.statValue(upperCase(contest.standing(teams[index])->abbreviation));
        parent
            .text(
                score,
                {.font = ui::font::oswaldMedium, .size = reach / 4, .color = ui::color::ink, .maxWidth = reach * 0.38F})
            .at(x(reach * 0.57F), frame.centerY());
    }

    const Text status = parent.text(contest.sport == "MOTOR_SPORTS" ? "" : determineGameStatus(game, &contest),
                                    {.font = ui::font::oswald,
                                     .size = 26,
                                     .color = isUnderWay(game) ? ui::color::red : ui::color::slate,
                                     .maxWidth = reach * 0.64F});
    status.at(frame.center());
    // An empty action means there is nothing to watch: no icon, no tap, and the status stays in
    // the middle. Otherwise it moves down by 18 to make room for the icon.
    if (ui::Action watch = watchContest(app, contest)) {
        parent.image("images/watchLiveIcon.png").scaleToHeight(26).at(frame.centerX(), frame.centerY() - 20);
        status.moveBy(0, 18);
        parent.tapArea(frame).onTap(std::move(watch));
    }
}

} // namespace pikora
