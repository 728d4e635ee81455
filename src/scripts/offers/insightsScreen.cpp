/*
 * Lays out three explained bets for one game, in a scrolling column below a fixed header. The
 * betting mode decides the form of each cell: either a price button that can be picked, or just a
 * figure with its explanation. `create` reads the game first, since every later step draws from
 * it. Picking goes through `togglePick`, which keeps at most one button selected and raises or
 * lowers the slip to match. Cells are built directly in the list's content and are given their
 * place afterwards.
 */
#include "scripts/offers/insightsScreen.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "core/links.h"
#include "core/settings.h"
#include "model/betting.h"
#include "platform/phone.h"
#include "ui/backgrounds.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

using namespace ui;

constexpr float cellWidth = 288;
constexpr float cellGap = 24;
// Distance of a cell's centre from the middle of the screen: (288 + 24) / 2 = 156, which leaves
// exactly the gap between two cells.
constexpr float cellOffset = (cellWidth + cellGap) / 2;
/// In its cell.
constexpr Rect priceFrame = Rect::around({0, 66}, {220, 72});
constexpr const char* noSpread = "No Spread\n Available.";
constexpr const char* noMoneyLine = "No Money Line\n Available.";

/// It keeps its own line breaks and shrinks a little to fit. A long name breaks its lines again within the cell,
/// since shrinking the whole sentence that far would leave it too small to read.
Text explanation(const Group& cell, const std::string& sentence) {
    // The shrink is accepted for sentences up to 288 / 0.85, about 338 wide. One of 320 is scaled
    // to 90 percent, while one of 400 is set again with wrapped lines.
    constexpr float smallestShrink = 0.85F;
    TextStyle style{.size = 21, .color = color::slate};
    const Text text = cell.text(sentence, style);
    if (text.width() <= cellWidth)
        return text;
    if (text.width() * smallestShrink <= cellWidth)
        return text.scaleToWidth(cellWidth);
    // The text had to be created to be measured, so this first attempt is taken away before the
    // wrapped one replaces it.
    text.remove();
    style.width = cellWidth;
    return cell.text(sentence, style);
}

Group missingCell(const Group& parent, const char* text) {
    const Group cell = parent.group();
    cell.text(text, {.font = font::oswald, .size = 28, .color = color::slate});
    return cell;
}

/// A bet that is only explained. An empty figure or caption is left out.
Group figureCell(const Group& parent, const std::string& figure, Color tint, const std::string& caption,
                 const std::string& sentence) {
    const Group cell = parent.group();
    Column column({0, 0});
    if (!figure.empty())
        column.add(cell.text(figure, {.font = font::oswald, .size = 56, .color = tint, .maxWidth = cellWidth}));
    if (!caption.empty())
        column.add(cell.text(caption, {.font = font::oswald, .size = 26, .color = color::blue}));
    column.add(explanation(cell, sentence), 8);
    return cell;
}

} // namespace

// The slip is made last, after the list that it partly covers. The price buttons refer to it only
// when tapped, so they can be built before it.
void InsightsScreen::create() {
    const bool betting = betting_ == Betting::Offered;
    game_ = readGame();
    background(*this);
    Rect body = buildHeader();
    // Without betting, the matchup stays fixed above the list, and the body is cut to begin 16
    // below it. With betting, it is the first item in the list and scrolls away, which leaves more
    // room above the slip.
    if (!betting)
        body = body.below(Column(body.at(0.5, 0)).add(matchup(view()), 16).bottom() + 16);
    list_ =
        ScrollView::create(view(), body, {.endMargin = 2 * margin, .coveredEnd = betting ? InsightsSlip::height : 0});
    column_ = Column({body.width / 2, 0});
    if (betting) {
        column_.add(matchup(list_.content()), 16);
        column_.skip(16);
    }

    addHeading("POINT SPREAD",
               concat("The spread indicates which team is favored\n and by how many ", game_.unit(), "."));
    addColumns(spreadCell(0), spreadCell(1));
    addHeading("MONEY LINE", "Odds for each team to win the game.");
    addColumns(moneyLineCell(0), moneyLineCell(1));
    addHeading("OVER/UNDER",
               concat("The total ", game_.unit(), " expected to be", betting ? "" : " ", "\n scored in the game."));
    addTotal();

    if (betting) {
        // The screen is closed before the link is launched.
        slip_ = InsightsSlip(*this, [this] {
            close();
            app().links.launchXSell(app().settings.xSellSourceIds.oddsInsights, "scorecenter");
        });
    }
}

void InsightsScreen::show(Phase phase) {
    if (phase == Phase::Did) {
        navigation().enterScene(screens::more);
        app().phone.setStatusBar(StatusBar::DarkTransparent);
    }
}

// Undoes the status bar style that `show` has set.
void InsightsScreen::hide(Phase phase) {
    if (phase == Phase::Did)
        app().phone.setStatusBar(StatusBar::LightTransparent);
}

// A question takes precedence over a sport event, and its game is read from the current contest
// and that contest's odds. If there is no question and no event, or a question but no current
// contest, the result is an empty game.
InsightsGame InsightsScreen::readGame() const {
    const auto& question = params().question;
    if (!question) {
        const auto& event = params().sportEvent;
        return event ? insightsGame(*event) : InsightsGame();
    }
    const ContestPtr& contest = data().currentContest;
    return contest ? insightsGame(*contest, *question, valueAt(data().contestOdds, contest->id)) : InsightsGame();
}

Rect InsightsScreen::buildHeader() const {
    const TitleBar bar =
        titleBar(*this, {.onClose = [this] { close(); }, .exitTouch = cornerExit.of(visible().size())});
    view().image("images/insightsHeader.png").scaleToHeight(52).at(bar.title.position());
    divider(view(), bar.frame.left(), bar.frame.right(), bar.frame.bottom());
    return bar.body;
}

Group InsightsScreen::matchup(const Group& parent) const {
    const Group teams = parent.group();
    // An invisible area of 600 by 112 gives the group the same size whatever it holds, so the
    // layout below does not depend on the length of names or on a picture.
    teams.rect(Rect::around({}, {2 * cellWidth + cellGap, 112}), Color::clear());
    teams.image("images/vsFreeBet@3x.png").setSize({64, 64});
    // Starts at the left centre, -156, and changes sign after each side, so the second team lands
    // at 156. This relies on there being two sides.
    float x = -cellOffset;
    for (const InsightsSide& side : game_.sides) {
        // College teams are shown by name, as text of up to two lines; other teams get a
        // placeholder that their logo replaces.
        if (game_.isCollege()) {
            const TextStyle style{
                .font = font::oswaldBold, .size = 34, .color = color::ink, .width = 230, .maxLines = 2};
            teams.text(side.team.preferredNameOrName(), style).setX(x);
        } else {
            const Image logo = teams.image("images/placeholderImage.png").setSize({112, 112}).setX(x);
            app().images.grabEntityImage(logo, side.team, PictureSize::Thumbnail, game_.league);
        }
        x = -x;
    }
    return teams;
}

void InsightsScreen::addHeading(const char* title, const std::string& explainer) {
    const Group heading = list_.content().group();
    heading.text(title, {.font = font::oswaldBold, .size = 32, .color = color::ink});
    const Text sentence = heading.text(explainer, {.size = 23, .color = color::slate}).anchored(anchor::top).setY(24);
    // The stripe's height follows from the sentence, so it is drawn last and then sent behind the
    // texts.
    heading.rect(Rect::between(0, -36, visible().width, sentence.bottom() + 16), color::stripe).setX(0).toBack();
    column_.add(heading);
}

// The cells are placed by hand, side by side, so the column does not know of them and has to be
// moved on. It skips the taller cell plus 24 above and below: cells 150 and 180 high take 228.
void InsightsScreen::addColumns(const Group& left, const Group& right) {
    constexpr float padding = 24;
    const Point top{visible().width / 2, column_.bottom() + padding};
    const float height = std::max(left.height(), right.height());
    place(left, anchor::top, top - Point{cellOffset, 0});
    place(right, anchor::top, top + Point{cellOffset, 0});
    list_.content().rect({top.x - 1, top.y, 2, height}, color::hairline);
    column_.skip(height + 2 * padding);
}

void InsightsScreen::addTotal() {
    if (betting_ == Betting::Offered) {
        addColumns(betCell(totalInsight(game_, 0), "No Over Available."),
                   betCell(totalInsight(game_, 1), "No Under Available."));
    } else if (const auto line = game_.totalLine()) {
        const Group total = list_.content().group();
        row({total.text("O/U", {.font = font::oswald, .size = 48, .color = color::ink}),
             total.text(concat(*line, " ", upperCase(game_.unit())),
                        {.font = font::oswald, .size = 48, .color = color::blue, .maxWidth = 400})},
            16, {});
        column_.add(total, 24);
    } else {
        column_.add(missingCell(list_.content(), "No Over Under Available."), 24);
    }
}

// A missing insight also goes to `betCell`, which shows the notice in either mode. Only a present
// insight without betting becomes a plain figure. `moneyLineCell` follows the same pattern.
Group InsightsScreen::spreadCell(int column) {
    const auto insight = spreadInsight(game_, column);
    if (betting_ == Betting::Offered || !insight)
        return betCell(insight, noSpread);
    const SpreadRole role = spreadRole(elementOrEmpty(game_.sides, column).odds);
    return figureCell(list_.content(), role.line, color::ink, role.name, insight->explanation);
}

Group InsightsScreen::moneyLineCell(int column) {
    const auto insight = moneyLineInsight(game_, column);
    if (betting_ == Betting::Offered || !insight)
        return betCell(insight, noMoneyLine);
    return figureCell(list_.content(), signedText(insight->bet.price), color::blue, "", insight->explanation);
}

Group InsightsScreen::betCell(const std::optional<BetInsight>& insight, const char* missing) {
    // An insight without a price counts as missing, since there would be nothing to put on the
    // button.
    if (!insight || !insight->bet.price)
        return missingCell(list_.content(), missing);
    const Group cell = list_.content().group();
    cell.text(insight->label, {.font = font::oswald, .size = 28, .color = color::ink, .maxWidth = cellWidth});
    // The index is taken before the button is added, so it equals the button's own position in
    // `buttons_`. This matters because the two cells of a pair are built as arguments of one call,
    // whose order C++ leaves open: the right cell may come first, and the index is still correct.
    buttons_.emplace_back(cell, priceFrame, insight->bet, [this, cell, index = countOf(buttons_), bet = insight->bet] {
        togglePick(index, bet, cell);
    });
    // The price button spans 30 to 102 in its cell, so the explanation starts at 114.
    place(explanation(cell, insight->explanation), anchor::top, {0, priceFrame.bottom() + 12});
    return cell;
}

void InsightsScreen::togglePick(int index, const Bet& bet, const Group& cell) {
    // A tap on the picked button clears the pick; a tap on another moves it there.
    picked_ = picked_ == index ? std::nullopt : std::optional(index);
    // With nothing picked, no index compares equal, so every button is deselected.
    for (int button = 0; const PriceButton& price : buttons_)
        price.setSelected(picked_ == button++);
    if (!picked_)
        return slip_.lower();

    slip_.raise(bet);
    // Aims to bring the price to 35 percent of the screen's height below the top of the list,
    // clear of the slip. With a height of 1000 and a cell at 700, the target is 700 + 66 - 350 =
    // 416. The list only ever scrolls forward: from offset 200 it moves to 416, from 500 it stays.
    // The cell's position is read at the tap because it is placed after its handler is made.
    const float clearOfSlip = cell.y() + priceFrame.centerY() - visible().height * 0.35F;
    if (clearOfSlip > list_.offset())
        list_.scrollTo(clearOfSlip, 250ms);
}

} // namespace pikora
