/*
 * Turns a contest's theme and the pictures of its pack into pick pages. The theme is read once, in
 * the constructor; buildThemedShell draws the ground, the shell and the expert strip, and
 * buildChoices fills a question's page with options or with teams and margins. questionFrame ties
 * these together: the strip's band ends where it begins, and the choices start where it ends. A
 * picture that the pack lacks is left out or replaced by a default. Picks are stored through
 * setPick before the screen moves on.
 */
#include "scripts/entry/freeFormScreen.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "core/packs.h"
#include "engine/stage.h"
#include "libs/LoadSave.h"
#include "model/matchup.h"
#include "model/picks.h"
#include "scripts/entry/marginPage.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {
namespace {

// A pack without a config file still yields a theme, as the decoder is then given nothing instead
// of a table.
ContestTheme loadTheme(const App& app, const Contest& contest) {
    const File file = contestArt(contest.id, "config.txt");
    return decodeContestTheme(app.files.exists(file) ? app.tables.loadTable(file.name, file.folder) : std::nullopt);
}

} // namespace

FreeFormScreen::FreeFormScreen(const ScreenContext& context)
    : PickScreen(context), theme_(loadTheme(app(), contest())) {}

// The stage is asked whether the file is a picture, so a name in the theme isn't enough by itself.
// On nothing, callers use their default or draw no picture.
std::optional<File> FreeFormScreen::packPicture(std::string_view name) const {
    const File file = contestArt(contest().id, name);
    return !name.empty() && app().stage.isPicture(file) ? std::optional(file) : std::nullopt;
}

Rect FreeFormScreen::header() const {
    return visible().topStrip(topBarHeight + 24);
}

Color FreeFormScreen::headerColor() const {
    return theme_.navigationElementColor.value_or(ui::color::paper);
}

bool FreeFormScreen::headerShowsTeams() const {
    return contest().league != "OTHER" && !contestTeams(contest()).empty();
}

void FreeFormScreen::addContestTitle(Rect frame) const {
    if (const auto picture = packPicture("header.png")) {
        view().image(*picture).setFrame(frame);
        return;
    }
    view()
        .text(contest().displayName,
              {.font = ui::font::industry, .size = 38, .color = headerColor(), .maxWidth = frame.width})
        .at(frame.center());
}

Rect FreeFormScreen::questionFrame() const {
    // A screen 1136 high gives 159; one of 960 gets the minimum of 104, and one of 1334 the
    // maximum of 200.
    const float height = std::clamp(visible().height * 0.36F - 250, 104.F, 200.F);
    const float highest = header().bottom() + (hasExperts() ? ExpertStrip::bandHeight : 0);
    // Wherever a theme wants the question, there is room under it for a choice.
    const float lowest = std::max(highest, body().bottom() - 2 * height);
    // The theme places the middle of the question, so half the height is taken off to get its top.
    // `lowest` is never less than `highest`, which the std::clamp below requires.
    const float wanted = theme_.questionHeight ? visible().at(0, *theme_.questionHeight).y - height / 2 : highest;
    return visible().below(std::clamp(wanted, highest, lowest)).topStrip(height);
}

ShellLook FreeFormScreen::shellLook() const {
    ShellLook look{.bar = theme_.progressIndicatorBackgroundColor,
                   .arrows = theme_.progressIndicatorElementColor,
                   .openBubble = theme_.openBubbleColor,
                   .closedBubble = theme_.closedBubbleColor,
                   .count = theme_.progressTextColor,
                   .submitFade = 250ms};
    // These are set only when the theme has a value, so that ShellLook's own defaults survive
    // otherwise.
    if (theme_.navigationElementColor)
        look.home = look.prize = *theme_.navigationElementColor;
    if (theme_.progressTextHeight)
        look.countY = visible().at(0, *theme_.progressTextHeight).y;
    return look;
}

void FreeFormScreen::buildGround() const {
    // With a background colour, the dark ground is needed only under the header, as the colour is
    // drawn last over everything below it, the picture included.
    const Rect dark = theme_.backgroundColor ? header() : visible();
    if (const auto picture = packPicture(theme_.backgroundImage)) {
        view().rect(dark, ui::color::navy);
        view().image(*picture).setFrame(visible(), Fit::Cover);
    } else {
        ui::navyPanel(view(), dark);
    }
    if (theme_.backgroundColor)
        view().rect(visible().below(header().bottom()), *theme_.backgroundColor);
}

void FreeFormScreen::buildThemedShell(ShellOptions options) {
    buildGround();
    options.answers = freeFormAnswers(contest(), editedAnswers(), data().deepLink);
    options.look = shellLook();
    options.prizeOverlay = prizeOverlayOf(contest());
    options.storesAnswers = true;
    buildShell(std::move(options));
    // The strip's area starts one band above the question, so the band ends exactly at its top:
    // for a question at 300 it begins at 228.
    addExpertStrip(visible().below(questionFrame().top() - ExpertStrip::bandHeight));
}

Text FreeFormScreen::addQuestionText(const Group& parent, int question, float size) const {
    const Rect frame = questionFrame();
    const Text text =
        parent.text(contest().question(question).firstPart().description, {.font = ui::font::proximaSemibold,
                                                                           .size = size,
                                                                           .color = theme_.questionTextColor,
                                                                           .width = frame.width * 0.9F,
                                                                           .maxLines = 6});
    ui::fitInto(text, frame.inset(0, 10));
    return text;
}

void FreeFormScreen::buildChoices(int question, ChoiceLayout layout) {
    const QuestionTheme theme = theme_.question(question);
    if (const auto picture = packPicture(theme.backgroundImage)) {
        const Image image = page(question).image(*picture).at(visible().at(theme.imageX, theme.imageY));
        // Wide pictures shrink to the screen and small ones keep their size: on a screen 640 wide,
        // 900 becomes 640 and 300 stays 300.
        image.scaleToWidth(std::min(image.width(), visible().width));
    }
    const Rect area = body().below(questionFrame().bottom());
    if (pick(question).type == partType::options)
        buildOptions(question, area, theme, layout);
    else
        buildMargins(question, area, layout.overflow);
}

void FreeFormScreen::buildOptions(int question, Rect area, const QuestionTheme& theme, ChoiceLayout layout) {
    OptionListOptions options{
        .percentages = percentages(question), .layout = layout, .picked = pick(question).option()};
    OptionListLook& look = options.look;
    // Each picture is replaced on its own, so a theme may bring some of them and keep the defaults
    // for the rest.
    look.button = packPicture(theme.unselectedBackground).value_or(look.button);
    look.emptyCheck = packPicture(theme.unselectedBackgroundCheck).value_or(look.emptyCheck);
    look.highlight = packPicture(theme.selectedBackground).value_or(look.highlight);
    look.check = packPicture(theme.selectedBackgroundCheck).value_or(look.check);
    look.text = theme_.answerTextColor;
    for (const OptionPlacement& placement : theme.options) {
        // A place is added even when the placement has neither x nor y, so that the places keep
        // the order and number of the theme's options.
        OptionPlace& place = options.places.emplace_back(OptionPlace{.width = placement.width});
        if (placement.x)
            place.x = visible().at(*placement.x, 0).x;
        if (placement.y)
            place.y = visible().at(0, *placement.y).y;
    }
    options.onPick = [this, question](int option) {
        setPick(question, optionPick(option));
        moveOnAfterPick();
    };
    optionList(app(), page(question), area, contest().question(question).firstPart(), std::move(options));
}

void FreeFormScreen::buildMargins(int question, Rect area, Overflow overflow) {
    QuestionPart* part = elementAt(elementAt(contest().questions, question)->parts, 0);
    if (!part)
        return;
    // The defaults go into the contest's record, for the screens that follow the entry.
    for (Entity& team : part->selections) {
        team.location = team.locationOrName();
        if (team.colors.empty())
            team.colors = {"002e57"};
    }
    // Choosing a team only stores the answer, as the margin is still to come; onPick stores it and
    // also moves on.
    const auto store = [this, question](const LineupAnswerPart& answer) { setPick(question, answer); };
    const auto onPick = [this, store](const LineupAnswerPart& answer) {
        store(answer);
        moveOnAfterPick();
    };
    marginPage(app(), page(question), area, contest(), *part,
               {.pick = pick(question), .overflow = overflow, .onTeam = store, .onPick = onPick});
}

PercentageTable FreeFormScreen::percentages(int question) const {
    return pick(question).type == partType::options ? buildPercentageTable(contest(), question) : PercentageTable();
}

std::optional<std::string> FreeFormScreen::agreement(int question) const {
    const PercentageTable table = percentages(question);
    // For other kinds of question the table is empty, so the lookup finds nothing. A share of 0
    // still gives "0%", since the pointer is tested and not the number.
    const int* share = elementAt(table, pick(question).option());
    return share ? std::optional(concat(*share, "%")) : std::nullopt;
}

void FreeFormScreen::show(Phase phase) {
    PickScreen::show(phase);
    // buildThemedShell hands the deep link to freeFormAnswers, so it has to run before this point;
    // once cleared, the link can't fill in the answers of a later entry.
    if (phase == Phase::Did)
        data().deepLink.clear();
}

} // namespace pikora
