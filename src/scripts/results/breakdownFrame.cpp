#include "scripts/results/breakdownFrame.h"

#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/entries.h"
#include "core/standings.h"
#include "model/format.h"
#include "platform/phone.h"
#include "scripts/results/resultPieces.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/personRow.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

constexpr const char* unknown = "-";
constexpr float iconSize = 40;
constexpr Color usersPrize = Color::hex(0x2AB18C);

TextStyle figureStyle(float size, float maxWidth = 0) {
    return {.font = ui::font::oswald, .size = size, .color = ui::color::deepBlue, .maxWidth = maxWidth};
}

Text caption(const Group& parent, std::string text) {
    return parent.text(std::move(text), {.font = ui::font::oswald, .size = 22, .color = ui::color::slate});
}

Group prizePill(const Group& parent, const BreakdownRow& row) {
    const Group pill = parent.group();
    const Text amount =
        pill.text(dollarText(row.prizePerEntry()), {.font = ui::font::oswaldMedium, .size = 24, .maxWidth = 200});
    pill.roundedRect(Rect::around({}, {amount.width() + 24, 36}), 8, row.isUsers ? usersPrize : ui::color::slate)
        .toBack();
    return pill;
}

} // namespace

BreakdownFrame::BreakdownFrame(const ScreenContext& context)
    : Screen(context), contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

void BreakdownFrame::show(Phase phase) {
    if (phase == Phase::Did)
        return;
    app().phone.setStatusBar(StatusBar::DarkTransparent);
    // For the results and for the next visit: this screen keeps what it drew.
    app().standings.retrieveLiveContestData(contest().id);
    navigation().enterScene(opener());
}

void BreakdownFrame::hide(Phase phase) {
    if (phase == Phase::Will)
        app().phone.setStatusBar(StatusBar::LightTransparent);
}

ScreenName BreakdownFrame::opener() const {
    const ScreenName previous = navigation().previousScene();
    return previous ? previous : screens::results;
}

const EntrySlip* BreakdownFrame::entry() const {
    return app().entries.findUserEntry(contest().id);
}

std::vector<BreakdownRow> BreakdownFrame::rowsUpTo(std::int64_t bestScore,
                                                   std::optional<std::int64_t> usersScore) const {
    return breakdownRows(contest(), data().liveContestData.value_or(LiveContest()), bestScore, usersScore);
}

Rect BreakdownFrame::createTitle(const char* font) {
    ui::background(*this);
    const auto goBack = [this] {
        app().analytics.report("viewResultsBreakdownExit");
        navigation().gotoScene(opener());
    };
    return ui::titleBar(*this, {.title = "BREAKDOWN",
                                .font = font,
                                .onClose = goBack,
                                .exitTouch = ui::cornerExit.of(visible().size())})
        .body;
}

void BreakdownFrame::createSummary(const Group& parent, Rect frame) const {
    const Rect card = frame.inset(ui::margin, 0);
    parent.roundedRect(card, ui::cardRadius, ui::color::stripe);
    const auto column = [&](int index, std::string title) {
        const Rect area = card.column(index, 3);
        if (index > 0)
            parent.rect({area.left() - 1, area.top() + 24, 2, area.height - 48}, ui::color::hairline);
        caption(parent, std::move(title)).at(area.centerX(), area.top() + 34);
        return Point{area.centerX(), area.top() + 124};
    };

    const EntrySlip* slip = entry();
    const auto& live = data().liveContestData;
    const std::int64_t total = live ? live->totalEntries : 0;
    const auto percent = slip ? percentile(rankOf(*slip), total) : std::nullopt;
    percentGauge(parent, percent).at(column(0, "MY PERCENTILE"));

    const Point position = column(1, "OVERALL POSITION");
    const RankText rank = rankToText(percent ? rankOf(*slip) : std::nullopt, LetterCase::Lower);
    ui::place(rankFigure(parent, rank, figureStyle(56)), anchor::center, {position.x, position.y - 14});
    caption(parent, "OUT OF " + (total > 0 ? entry_value(total) : unknown)).at(position.x, position.y + 42);

    const Point winnings = column(2, "MY WINNINGS");
    const std::string cash = slip ? amountText(slip->rankInfo.value_or(RankInfo()).cash) : unknown;
    const Group amount = ui::standingFigure(parent, cash, slip != nullptr, figureStyle(56));
    ui::fitInto(amount, Rect::around({winnings.x, winnings.y - 14}, {card.width / 3 - 24, 80}));
}

Text BreakdownFrame::createRow(const Group& parent, Rect frame, const BreakdownRow& row, bool showsBar) const {
    const Rect line = frame.inset(ui::margin, (frame.height - rowHeight) / 2);
    const float y = line.top() + 30;
    const Point icon{line.left() + iconSize / 2 + 2, y};
    if (row.isUsers) {
        parent.rect(frame, ui::color::blue.withAlpha(0.08F));
        ui::ownAvatar(app(), parent, {.diameter = iconSize * 1.1F}).at(icon);
    } else {
        parent.image("images/iconEntries@3x.png").setSize({iconSize, iconSize}).setTint(ui::color::mist).at(icon);
    }

    const std::string count = data().liveContestData ? comma_value(static_cast<double>(row.count)) : unknown;
    ui::row({parent.text(count, {.font = ui::font::oswald, .size = 28, .color = ui::color::ink, .maxWidth = 160}),
             row.prize ? prizePill(parent, row) : Group()},
            16, {line.left() + iconSize + 20, y}, Align::Left);

    const Color color = row.isUsers ? ui::color::blue : ui::color::mist;
    shareBar(parent, {line.left(), line.top() + 60, line.width, 12},
             {.share = showsBar ? std::optional(row.share) : std::nullopt,
              .color = color,
              .trackAlpha = 0.25F,
              .body = "images/greyBar@3x.png",
              .leftEnd = "images/Combined Shape@3x.png"});

    const TextStyle style{.font = ui::font::oswaldMedium,
                          .size = 32,
                          .color = row.isUsers ? ui::color::blue : ui::color::deepBlue,
                          .align = Align::Right,
                          .maxWidth = 110};
    return parent.text(concat(row.score), style).at(line.right(), y);
}

} // namespace pikora
