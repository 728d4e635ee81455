/*
 * Launches contests from their tiles and checks the screen that opens, the contest and entry left
 * in the shared state, and the picture chosen for a tile. The launch tests register blank or
 * recording screens, so they observe routing and handover without the real screens. The picture
 * tests call TilePictures directly, with a single downloaded picture on disk.
 */
#include "core/contestLaunch.h"

#include "core/navigation.h"
#include "core/packs.h"
#include "core/screen.h"
#include "core/tilePictures.h"
#include "support/testApp.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

using namespace screens;

TEST(ContestLaunch, EachKindOfContestOpensItsScreen) {
    struct Case {
        const char* what;
        Contest contest;
        ScreenName opens;
        LaunchOptions options;
        bool entered = false;
    };
    // Some rows set two properties to fix which one wins. A friends-only free bet opens the
    // friends overlay, and an entered friends-only contest goes straight to its results. The
    // locked row expects main, the starting scene, which means that nothing was launched.
    const Case cases[] = {
        {"standard", {.league = "VERAR_ORADIVU"}, lineupSelect},
        {"hybrid", {.hybrid = true}, lineupSelectMC},
        {"racing", {.league = "NASCAR", .freeForm = true}, lineupSelectMC},
        {"show", {.label = ContestLabel::HiddenVoice, .hybrid = true}, lineupSelectHV},
        {"spring league", {.label = ContestLabel::Krga}, lineupSelectMC},
        {"spring league, My Entries", {.label = ContestLabel::Krga}, lineupSelect, {PickRouting::WithoutKrga}},
        {"show, plain", {.label = ContestLabel::HiddenVoice, .hybrid = true}, lineupSelect, {PickRouting::Plain}},
        {"friends only", {.friendsOnly = true, .freeBetContest = true}, friendsPrivateContestOverlay},
        {"free bet", {.freeBetContest = true}, sportsBookOverlay},
        {"free bet, no gates", {.freeBetContest = true}, lineupSelect, {.gated = false}},
        {"entered", {.friendsOnly = true}, results, {}, true},
        {"locked", {.state = ContestState::Locked}, main, {}, true},
    };
    const EntrySlip slip{.slipUrlId = "new"};
    // Copies the row, because the table is const and onLeave has to be set on its options.
    for (Case c : cases) {
        SCOPED_TRACE(c.what);
        TestApp test;
        test.addBlankScreens(
            {lineupSelect, lineupSelectMC, lineupSelectHV, results, friendsPrivateContestOverlay, sportsBookOverlay});
        test.showBlankScene(main);
        // A leftover from an earlier contest, which shows whether the launch replaces, clears or
        // keeps the entry.
        test.data.betSlipID = "old";
        bool left = false;
        c.options.onLeave = [&](LaunchTarget) { left = true; };
        const auto contest = std::make_shared<Contest>(c.contest);

        launchLineupSelect(test.app, makeContestTile(contest, c.entered ? &slip : nullptr), c.options);
        test.wait(2s);

        const Navigation& navigation = test.app.navigation;
        const bool overlay = c.opens.shown == Shown::AsOverlay;
        const bool launched = c.opens != main;
        EXPECT_EQ((overlay ? navigation.currentOverlay() : navigation.currentScene()).name, c.opens.name);
        // An overlay leaves the scene beneath in place, so onLeave is expected just when the scene
        // changes.
        EXPECT_EQ(left, launched && !overlay);
        EXPECT_EQ(test.logged("contestSelect"), !c.entered);
        // Compares pointers: the shared state must hold the tile's own contest, not an equal copy.
        // Overlays count as launched here too.
        EXPECT_EQ(test.data.currentContest == contest, launched);
        // A locked contest keeps "old", an entered one brings "new" from its slip, and a fresh
        // pick must not inherit "old".
        EXPECT_EQ(test.data.betSlipID.value_or(""), !launched ? "old" : c.entered ? "new" : "");
    }
}

/// Notes the contest and the entry that the shared state hands it as it is built.
class PickScreen final : public Screen {
public:
    // Reads the state in the constructor, because later reads could hide that a screen was built
    // with the wrong contest.
    explicit PickScreen(const ScreenContext& context) : Screen(context) {
        built.emplace_back(data().currentContest ? data().currentContest->id : "", data().betSlipID);
    }
    void create() override {}

    // Static, since navigation creates the screen and the test holds no pointer to it. It outlives
    // the app, hence the clear() before use.
    static inline std::vector<std::pair<std::string, std::optional<std::string>>> built;
};

TEST(ContestLaunch, ThePickScreenGetsTheTilesContestWhateverWasHandedOverDuringTheSlide) {
    TestApp test;
    test.app.navigation.add<PickScreen>(lineupSelect);
    test.showBlankScene(main);
    PickScreen::built.clear();
    const auto tapped = std::make_shared<Contest>(Contest{.id = "tapped"});

    launchLineupSelect(test.app, makeContestTile(tapped, nullptr));
    // Stops partway through the change of scene, so that the writes below fall between the tap and
    // its end.
    test.wait(300ms);
    // As a link does that comes meanwhile.
    test.data.currentContest = std::make_shared<Contest>(Contest{.id = "linked"});
    test.data.betSlipID = "linked entry";
    test.wait(2s);

    ASSERT_EQ(PickScreen::built.size(), 1U);
    EXPECT_EQ(PickScreen::built[0].first, "tapped");
    // Stricter than an empty text: the linked entry must be gone altogether, or the new picks
    // could be taken for a change to it.
    EXPECT_EQ(PickScreen::built[0].second, std::nullopt);
    EXPECT_EQ(test.app.navigation.currentScene().name, lineupSelect.name);
}

TEST(TilePictures, TheFirstRuleThatFitsNamesThePicture) {
    TestApp test;
    // Gives art to the contest with the id "packed" alone.
    test.files.write(contestArt("packed", "tile.png"), "picture");
    // Neighbouring rows differ in one property to show the order. Downloaded art serves the
    // NFL_BASE row but yields to friendsOnly, where the league or the bonus picture is used.
    // Unknown keys and a league that is no plain name fall back to OTHER, so server text doesn't
    // end up in a path.
    const std::pair<Contest, const char*> cases[] = {
        {{.league = "NFL", .freeForm = true}, "images/mainNFLTHTile.png"},
        {{.id = "packed", .league = "NBA", .friendsOnly = true}, "images/mainNBATile@3x.png"},
        {{.id = "packed", .tile = "NFL_BASE", .friendsOnly = true}, "images/mainBonusTile@3x.png"},
        {{.id = "packed", .tile = "NFL_BASE"}, "packed_tile.png"},
        {{.tile = "NFL_MILLION"}, "images/mainNFLMillion@3x.png"},
        {{.tile = "NEW_KEY"}, "images/mainOTHERTile.png"},
        {{.league = "NHL"}, "images/mainNHLTile@3x.png"},
        {{}, "images/mainOTHERTile.png"},
        {{.league = "../x %s"}, "images/mainOTHERTile.png"},
    };
    const TilePictures pictures(test.files);
    for (const auto& [contest, name] : cases)
        EXPECT_EQ(pictures.contestTileImage(contest).name, name);

    // Finished contests use their league's picture just when a tile key is present, and in upper
    // case: "nba" gives NBA. Without a key even NBA falls back to OTHER.
    const std::pair<Contest, const char*> finished[] = {
        {{.league = "NBA"}, "images/userContestTileOTHER@3x.png"},
        {{.league = "nba", .tile = "NEW_KEY"}, "images/userContestTileNBA@3x.png"},
        {{.league = "99", .tile = "NEW_KEY"}, "images/userContestTileOTHER@3x.png"},
    };
    for (const auto& [contest, name] : finished)
        EXPECT_EQ(pictures.historyTileImage(contest).name, name);
}

} // namespace
} // namespace pikora::test
