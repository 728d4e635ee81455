/*
 * Builds the card for one finished entry, with x measured from the middle of the card, so that it
 * runs from -292 to 292. createHistoryRow works out the entry's figures once, lays a white card
 * that can be tapped, then puts the poster, name, figures, result bar and share button on it. The
 * helpers draw into the same row group and keep no state. Taps come later, so their handlers carry
 * copies of the id or the figures; the App is held by reference and must outlive the row.
 */
#include "scripts/lobby/historyRow.h"

#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contests.h"
#include "core/navigation.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "core/tilePictures.h"
#include "model/entryPoints.h"
#include "model/format.h"
#include "ui/buttons.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

constexpr Rect card{-292, 0, 584, 290};
constexpr Rect poster{card.left(), 0, 174, card.height};
// The column right of the poster, from -96 to 270 and so 366 wide. The figures and the result bar
// take their edges from it.
constexpr Rect details = Rect::between(poster.right() + 22, 0, card.right() - 22, card.height);
constexpr float nameY = 42;
constexpr Rect figuresArea{details.left(), 80, details.width, 64};
constexpr Rect resultBar{details.left(), 200, details.width, 56};
constexpr float winGrowth = 1.35F;

/// A figure with smaller words after it, on one baseline.
Group figureWithSuffix(const Group& parent, std::string figure, std::string suffix, TextStyle style, float gap) {
    const Group view = parent.group();
    style.align = Align::Left;
    const Text number = view.text(std::move(figure), style);
    // Taken from the figure's size before the next line shrinks it: at size 52 the suffix is about
    // 28 and sits about 10 lower, which brings the baselines together.
    const float drop = style.size * 0.19F;
    style.size *= 0.54F;
    view.text(std::move(suffix), style).at(number.right() + gap, drop);
    return view;
}

void drawPoster(const Group& row, const Contest& contest, const File& file) {
    const Image picture = row.image(file).setFrame(poster, Fit::Cover).setRadius(cardRadius);
    // The plain picture goes into the same image object, so the frame and radius need not be set
    // again.
    if (!picture.isLoaded())
        picture.setFile(plainHistoryImage);

    const Rect plate{poster.left() + 12, poster.bottom() - 52, 116, 40};
    const CalendarDate start = localDateOfMs(contest.startTime);
    row.image("images/historyDateContainer@3x.png").setFrame(plate, Fit::Stretch);
    fitInto(figureWithSuffix(row, monthAndDayText(start), upperCase(numberToPlace(start.day)),
                             {.font = font::oswald, .size = 24}, 2),
            plate.inset(8, 0));
}

void drawFigures(const Group& row, const HistoryFigures& figures) {
    const auto draw = [&](int column, std::string figure, std::string suffix, float gap, std::string caption) {
        const Rect cell = figuresArea.column(column, 2).inset(8, 0);
        fitInto(figureWithSuffix(row, std::move(figure), std::move(suffix),
                                 {.font = font::oswaldMedium, .size = 52, .color = color::deepBlue}, gap),
                cell);
        row.text(std::move(caption), {.font = font::oswald, .size = 20, .color = color::slate, .maxWidth = cell.width})
            .at(cell.centerX(), cell.bottom() + 16);
    };
    const RankText rank = entriesListRankText(figures.rank);
    draw(0, concat(figures.earned), concat("OF ", figures.possible), 8, "POINT TOTAL");
    draw(1, rank.figure, rank.suffix, 3, concat("OUT OF ", entry_value(figures.entries)));
    // The line runs from 88 to 172, past the cells' end at 144, so that it also parts the captions
    // at 160.
    row.rect({figuresArea.centerX() - 1, figuresArea.top() + 8, 2, 84}, color::hairline);
}

void drawWinnings(const Group& row, Cents won) {
    // The height grows from 56 to 75.6 about the same middle, then the bar moves 4 down: it spans
    // roughly 194 to 270 of the card's 290.
    const Rect bar = Rect::around(resultBar.center(), {resultBar.width, resultBar.height * winGrowth}).moved(0, 4);
    row.roundedRect(bar, bar.height / 2, color::green);
    row.text("YOU WON", {.font = font::oswald, .size = 18, .letterSpacing = 3}).at(bar.at(0.5F, 0.25F));
    row.text(dollarText(won), {.font = font::industry, .size = 36, .maxWidth = bar.width - 48}).at(bar.at(0.5F, 0.66F));
}

void drawViewEntry(const Group& row, bool settled) {
    // An unsettled entry has its bar 8 higher instead of 8 lower, from 192 to 248, so that the
    // note at 268 still fits on the card.
    const Rect bar = resultBar.moved(0, settled ? 8 : -8);
    row.roundedRect(bar, bar.height / 2, color::blue);
    row.text("VIEW ENTRY", {.font = font::oswald, .size = 27}).at(bar.center());
    if (!settled) {
        row.text("PAYOUTS AWAITING FINAL STATS", {.font = font::oswald, .size = 18, .color = color::slate})
            .at(bar.centerX(), bar.bottom() + 20);
    }
}

/// The list may have been replaced since the row was drawn, so the contest is looked up anew.
void openResults(App& app, const std::string& contestId) {
    const ContestPtr contest = findContest(app.contests.listed(), contestId);
    // A contest that is no longer listed leaves the tap without effect.
    if (!contest)
        return;
    app.data.currentContest = contest;
    app.analytics.report("viewResultsSelect");
    app.navigation.gotoScene(screens::results, contest->league == "NASCAR"
                                                   ? SceneChange{.effect = Effect::FromBottom, .time = 650ms}
                                                   : SceneChange{.effect = Effect::SlideLeft});
}

} // namespace

Group createHistoryRow(App& app, const Group& parent, const FinishedEntry& finished, const File& picture, Point top) {
    // Both the contest and the entry must be set, as they are followed without a test.
    const Contest& contest = *finished.contest;
    const HistoryFigures figures = historyFigures(*finished.entry, contest);

    const Group row = parent.group().at(top);
    row.roundedRect(card, cardRadius, color::white).setShadow(cardShadow).onTap([&app, id = contest.id] {
        openResults(app, id);
    });
    row.image("images/dottedTileBackground@3x.png").setScale(0.5).anchored(anchor::topRight).at(card.right() - 8, 8);
    drawPoster(row, contest, picture);
    // The name starts at -96 and may be 300 wide, so it ends by 204, short of the share button
    // centred at 250.
    row.text(upperCase(contest.displayName),
             {.font = font::industry, .size = 24, .color = color::ink, .align = Align::Left, .maxWidth = 300})
        .at(details.left(), nameY);
    drawFigures(row, figures);
    // Winnings decide first; whether the entry is settled matters only when nothing was won.
    if (figures.won != 0)
        drawWinnings(row, figures.won);
    else
        drawViewEntry(row, figures.settled);
    iconButton(row, "images/shareButton@3x.png", 48, color::white, [&app, figures] {
        app.sharing.shareText(historyShareText(figures), app.settings.shareLinkUrl);
    }).at(details.right() - 20, nameY);
    return row;
}

} // namespace pikora
