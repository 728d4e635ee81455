// Invites the user, after an entry, to the other open contests and to the sportsbook.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/contestLaunch.h"
#include "core/images.h"
#include "core/links.h"
#include "core/settings.h"
#include "model/tileLists.h"
#include "platform/phone.h"
#include "ui/tileList.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// The gradient behind the header is stretched to twice this height, so it runs on under the top of
// the list.
constexpr float headerHeight = 210;
constexpr float noticeHeight = 210;
constexpr float offerHeadingHeight = 64;
constexpr Size offerSize{ui::tileSize.width, 260};
// Shared by every return to the lobby from this screen, whichever effect and duration are used.
constexpr Duration leaveDelay = 250ms;

// Everything is drawn on one group, `sheet_`, so that a launch can slide the whole screen away in
// one animation. The contests are read once, in `create`, and the tiles are not refreshed
// afterwards.
class ViewMoreGames final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        const Rect header = visible().topStrip(headerHeight);
        sheet_ = view().group();
        sheet_.rect(visible(), ui::color::white.withAlpha(0.95F));
        sheet_.image("images/viewMoreGradient.png").setFrame(visible().topStrip(2 * headerHeight), Fit::Stretch);
        ui::titleBar(sheet_, visible(), {.onClose = [this] { goToLobby(Effect::SlideRight, 350ms); }});
        sheet_
            .text("JOIN ONE OF OUR UPCOMING GAMES",
                  {.font = ui::font::proximaBold, .size = 46, .color = Color::black(), .width = 470})
            .at(header.at(0.5, 0.62F));
        // Missing contest data leaves just the header: no tiles, no notice and no sportsbook
        // offer. A contest list that is present but yields no tiles still goes through `addList`,
        // which then shows the notice.
        if (const auto& contests = data().contestJSON)
            addList(visible().below(header.bottom()), listedTiles(*contests));
    }

    void show(Phase phase) override {
        if (phase == Phase::Did)
            app().phone.setStatusBar(StatusBar::DarkTransparent);
    }

    // Waits for the `Did` phase, so the screen is not discarded while it is still on its way out.
    void hide(Phase phase) override {
        if (phase == Phase::Did)
            discard();
    }

    // Tiles keep the order of the contest list. The user's entries are indexed once before the
    // loop, and the same slip decides both whether a contest is listed and what its tile is built
    // from.
    std::vector<ContestTile> listedTiles(const ContestList& contests) const {
        const EntryIndex entries(data().userEntryJSON);
        std::vector<ContestTile> tiles;
        for (const ContestPtr& contest : contests) {
            const EntrySlip* slip = entries.slip(contest->id);
            if (isInMoreGames(*contest, data().viewPrivateContests, slip))
                tiles.push_back(makeContestTile(contest, slip));
        }
        return tiles;
    }

    // The offer is built before the list, because the list must be told at creation how much room
    // to leave above its first tile. With no tiles and a blank heading, the offer's picture ends
    // at 8 + 260 = 268, so 210 + 268 = 478 is reserved.
    void addList(Rect frame, const std::vector<ContestTile>& tiles) {
        const Group offer = sportsbookOffer();
        const float offerTop = tiles.empty() ? noticeHeight : 0;
        ui::TileList list(app(), sheet_, frame, offerTop + offer.bottom());
        const Group content = list.view().content();
        // The offer was made under the sheet; moving it into the content makes it scroll along
        // with the tiles.
        content.insert(offer.at(frame.width / 2, offerTop));
        if (tiles.empty())
            addNotice(content, {0, 0, frame.width, noticeHeight});
        for (const ContestTile& tile : tiles) {
            const TileFigures figures = moreGamesFigures(*tile.contest);
            list.add(tile, {.figures = figures,
                            .prizePicture = prizePicture(figures),
                            .buttonLabel = tile.answers ? "VIEW ENTRY" : "PLAY FOR FREE",
                            .farDate = FarDate::Weekday,
                            .onTap = [this](const ContestTile& tapped) { launch(tapped); }});
        }
    }

    /// Hangs from its origin. A blank heading takes no room.
    Group sportsbookOffer() const {
        const File downloaded("xSellTile.png", Folder::Temporary);
        const bool atHand = app().files.exists(downloaded);
        // The heading appears only together with the downloaded picture. While the bundled picture
        // stands in, it stays blank.
        const std::string heading = atHand ? data().xSellTitleString.value_or(" ") : " ";
        const Group offer = sheet_.group();
        offer
            .text(heading,
                  {.font = ui::font::proximaBold, .size = 40, .color = Color::black(), .maxWidth = offerSize.width})
            .setY(offerHeadingHeight / 2);
        // The position is that of the picture's centre: 8 + 130 = 138 under a blank heading, 64 +
        // 130 = 194 under a visible one.
        const Image tile = offer.image("images/moreGamesXSellTile@3x.png")
                               .setSize(offerSize, Fit::Cover)
                               .setRadius(ui::cardRadius)
                               .setY((trimmed(heading).empty() ? 8 : offerHeadingHeight) + offerSize.height / 2)
                               .onPress([this] { openSportsbook(); });
        // A picture already on disk is used without a request. Otherwise it is requested under the
        // same name that was just looked up, and the bundled picture stays if there is no art to
        // request.
        if (atHand)
            tile.setFile(downloaded);
        else if (const auto& art = data().xsellImagesObject)
            app().images.grabRemoteImageNoCache(tile, downloaded.name, art->imageUrl);
        return offer;
    }

    void addNotice(const Group& parent, Rect area) const {
        parent
            .text("Check back soon! We give away\n thousands in FREE CASH every week!",
                  {.size = 32, .color = ui::color::slate, .maxWidth = offerSize.width})
            .at(area.at(0.5, 0.28F));
        ui::textButton(parent, "BACK TO LOBBY", [this] { goToLobby(Effect::SlideRight, 250ms); },
                       {.size = 28, .color = ui::color::blue})
            .at(area.at(0.5, 0.72F));
    }

    File prizePicture(const TileFigures& figures) const {
        const File picture =
            concat("images/prize", figures.prize.value_or(0), figures.rankedOnly ? "_g" : "", "@3x.png");
        return app().files.exists(picture) ? picture : "images/prize1000@3x.png";
    }

    void launch(const ContestTile& tile) {
        if (launched_)
            return;
        // The flag is set on leaving, not on the tap, so a tap that leads nowhere does not block
        // the next one. Once it is set, further taps are ignored while the sheet slides down.
        const auto onLeave = [this](LaunchTarget) {
            launched_ = true;
            sheet_.animate({.time = 500ms, .y = 2 * visible().height});
        };
        launchLineupSelect(app(), tile,
                           {.routing = PickRouting::Plain, .gated = false, .pickDelay = 350ms, .onLeave = onLeave});
    }

    void openSportsbook() const {
        goToLobby(Effect::CrossFade, 250ms);
        app().links.launchXSell(app().settings.xSellSourceIds.moreGames);
    }

    void goToLobby(Effect effect, Duration time) const {
        navigation().gotoScene(screens::main, {.effect = effect, .time = time, .delay = leaveDelay});
    }

    Group sheet_;
    bool launched_ = false;
};

} // namespace

void phone_viewMoreGames(Navigation& navigation) {
    navigation.add<ViewMoreGames>(screens::viewMoreGames);
}

} // namespace pikora
