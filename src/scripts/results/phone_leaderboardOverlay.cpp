// The best players of all time, by winnings and by points, with the user's own standing pinned below them.
#include "base/lists.h"
#include "core/analytics.h"
#include "core/applicationData.h"
#include "core/lightScreen.h"
#include "engine/scrollView.h"
#include "model/entryPoints.h"
#include "model/format.h"
#include "ui/podium.h"
#include "ui/style.h"
#include "ui/tabs.h"
#include "ui/titleBar.h"

#include <ranges>

namespace pikora {
namespace {

constexpr int listedPlayers = 50;

enum class Board { Winnings, Points };

// The one place where a row's texts are made, so that listed players and the pinned user look
// alike. The board decides between an amount of money and a plain number with separators.
ui::RankedPerson ranked(ui::Person person, std::int64_t rank, std::int64_t amount, Board board) {
    const bool money = board == Board::Winnings;
    return {.person = std::move(person),
            .rank = leaderboardRankText(rank),
            .figure = money ? amountText(amount) : comma_value(static_cast<double>(amount)),
            .money = money};
}

class LeaderboardOverlay final : public LightScreen<> {
public:
    using LightScreen::LightScreen;

private:
    void create() override {
        // Held until the winnings board is built below; the two calls belong together.
        setBusy(true);
        const Group page = view().group();
        page.rect(visible(), ui::color::paper);
        const Rect body = ui::titleBar(page, visible(),
                                       {.title = "LEADERBOARD",
                                        .onClose = [this] { goBack(); },
                                        .exitTouch = ui::ScreenShare{0.23F, 0.1F}.of(visible().size())})
                              .body;
        const Group winnings = page.group();
        // The points group is made now, though empty and hidden, because the tab handler and
        // createPoints both need it. The same goes for boardFrame_, so both are set before the
        // tabs exist.
        points_ = page.group().setVisible(false);
        boardFrame_ = body.below(body.top() + ui::Tabs::barHeight);
        const auto select = [this, winnings](int tab) {
            // Builds the board before showing it, in case the tab is chosen before the idle call
            // has come. Later choices only switch which group is visible.
            if (tab == 1)
                createPoints();
            winnings.setVisible(tab == 0);
            points_.setVisible(tab == 1);
        };
        ui::Tabs::create(page, body, {.labels = {"WINNINGS", "POINTS"}, .onSelect = select});

        // The page starts one and a half screens down and rises in 500 ms; the winnings are built
        // 100 ms into that, so the movement begins before the heavy work.
        page.setY(1.5F * visible().height).animate({.time = 500ms, .y = 0});
        after(100ms, [this, winnings] {
            createBoard(winnings, boardFrame_, Board::Winnings);
            // The points board starts hidden: it is built once the loop is next idle, so that the frame in which
            // the boards appear, as the page rises, does not build both; or at once if its tab is chosen first.
            app().loop.whenIdle({*this, [this] { createPoints(); }});
            setBusy(false);
        });
    }

    void createPoints() {
        // Reads the flag and sets it in one step. The idle call and the tab can come in either
        // order, and the second one finds true and leaves, so the board is not drawn twice.
        if (std::exchange(pointsBuilt_, true))
            return;
        createBoard(points_, boardFrame_, Board::Points);
    }

    void createBoard(const Group& parent, Rect frame, Board board) const {
        // The list ends above the pinned row, which is drawn in the full frame whether or not
        // there are players.
        const Rect window = frame.above(frame.bottom() - ui::pinnedRowHeight);
        const auto players = playersOf(board);
        if (players.empty()) {
            const TextStyle style{.color = ui::color::slate, .width = 0.8F * frame.width};
            parent.text("No active users to display on the leaderboard.", style).at(window.center());
        } else {
            const Group list = ScrollView::create(parent, window).content();
            ui::podium(app(), list, {0, 0, frame.width, ui::podiumHeight}, players);
            Rect next{0, ui::podiumHeight, frame.width, ui::personRowHeight};
            // The podium has already taken the first places from the same list, so the rows begin
            // after them. With fewer players than places nothing is left to drop into rows, and
            // the loop does not run.
            for (const ui::RankedPerson& player : players | std::views::drop(ui::podiumPlaces)) {
                // A row on its own ground is one opaque piece of the list, which a scroll only copies anew.
                const Group row = list.group();
                row.rect(next, ui::color::paper);
                ui::personRow(app(), row, next, player);
                next.y += next.height;
            }
        }
        ui::pinnedRow(app(), parent, frame, userOn(board));
    }

    std::vector<ui::RankedPerson> playersOf(Board board) const {
        std::vector<ui::RankedPerson> players;
        // Missing data gives an empty list, which createBoard turns into the notice.
        if (const auto& boards = data().leaderboardData) {
            const bool money = board == Board::Winnings;
            const Leaderboard& list = money ? boards->winningsLeaderboard : boards->pointsLeaderboard;
            // Takes at most the first 50 in the order of the data; nothing is sorted here, so
            // ranks are shown as they came.
            for (const LeaderboardRow& row : list.allTime | std::views::take(listedPlayers))
                players.push_back(ranked({row.userName, row.urlId, row.avatarUploaded}, row.rank,
                                         money ? row.amount : row.points, board));
        }
        return players;
    }

    // Answers nothing while the user's standing has not been loaded, and the pinned row is then
    // given an empty optional.
    std::optional<ui::RankedPerson> userOn(Board board) const {
        const auto& info = data().leaderBoardInfo;
        if (!info)
            return std::nullopt;
        // Both standings have the same form: on the points board, standing.amount is a number of
        // points, unlike the listed rows, which keep amount and points apart.
        const Standing& standing = (board == Board::Winnings ? info->money : info->points).allTime;
        ui::RankedPerson user = ranked({.name = data().userName.value_or("")}, standing.rank, standing.amount, board);
        user.isUser = true;
        return user;
    }

    void show(Phase phase) override {
        LightScreen::show(phase);
        if (phase == Phase::Did)
            navigation().enterScene(screens::main);
    }

    void goBack() const {
        app().analytics.report("ranksExit");
        // Without a previous scene the main screen is the way out, so closing leads somewhere in
        // either case.
        const ScreenName previous = navigation().previousScene();
        navigation().gotoScene(previous ? previous : screens::main,
                               {.effect = Effect::CrossFade, .time = 250ms, .delay = 1ms});
    }

    Group points_;
    /// Where each board lies, under the tabs.
    Rect boardFrame_;
    // Set as soon as building begins and not cleared again, as the boards are drawn once for the
    // life of the screen.
    bool pointsBuilt_ = false;
};

} // namespace

void phone_leaderboardOverlay(Navigation& navigation) {
    navigation.add<LeaderboardOverlay>(screens::leaderboardOverlay);
}

} // namespace pikora
