/*
 * Tells what a screen needs before it can be shown by itself: the kind of contest, how far the
 * entry has come, what to fetch or fill in beforehand, and the parameters. sampleFor() builds the
 * whole table from the app's present state and picks the first row that names the screen. The
 * small functions above the table serve as its tests and preparations; they are only stored in the
 * rows here, and running them is left to the caller. Parameters, in contrast, are worked out while
 * the table is built, so they show the app as it was before any preparation of that row.
 */
#include "drive/samples.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/experts.h"
#include "core/params/cashout.h"
#include "core/params/comparison.h"
#include "core/params/expertHelp.h"
#include "core/params/freeSpin.h"
#include "core/params/insights.h"
#include "core/params/prize.h"
#include "core/params/showPick.h"
#include "core/params/tokenDrop.h"
#include "core/params/webView.h"
#include "core/postEntry.h"
#include "core/screens.h"
#include "core/settings.h"
#include "core/standings.h"
#include "model/betting.h"

namespace pikora::drive {
namespace {

// The label is a template argument so that each instance is a plain function taking just a
// contest, as a row's `kind` needs.
template <ContestLabel label>
bool isLabelled(const Contest& contest) {
    return contest.label == label;
}

template <bool Contest::*flag>
bool has(const Contest& contest) {
    return contest.*flag;
}

bool isFreeForm(const Contest& contest) {
    // A free-form contest that bears a label is turned down, and left to the rows that ask for
    // that label.
    return contest.freeForm && contest.label == ContestLabel::None;
}

bool isRace(const Contest& contest) {
    // Either sign is enough, so a race without the label is still found by its league.
    return contest.label == ContestLabel::Nascar || contest.league == "NASCAR";
}

template <OddsKind kind>
bool offers(const Contest& contest) {
    // Only the first kind in the order counts: a contest that lists Parlay and then SixPack fits
    // offers<Parlay>, not offers<SixPack>. Both optional parts are tested before they are read.
    return contest.oddsInfo && contest.oddsInfo->priorityOrder &&
           firstOrEmpty(*contest.oddsInfo->priorityOrder) == kind;
}

bool hasInterstitial(const Contest& contest) {
    return findIf(contest.campaigns, [](const auto& campaign) { return campaign.type == campaignType::interstitial; });
}

void chooseOffers(App& app) {
    app.postEntry.getPostEntryScreen(true);
}

/// Stands in for the reply to an entry, unless there has been one with odds.
void priceEntry(App& app) {
    // Prices that are already there are left alone, so a second call changes nothing.
    if (app.data.contestOddsParlay)
        return;
    // Created before the loop, so the odds count as present even when no market gives a price.
    ParlayOdds& prices = app.data.contestOddsParlay.emplace();
    for (const auto& [gameId, markets] : app.data.odds.events) {
        for (const OddsMarket& market : markets) {
            // Other types of bet and markets without odds are passed over. Prices are stored by
            // team in decimal form, where American odds of +150 are 2.5 and -200 are 1.5.
            if (market.type == OddsType::MoneyLine && market.americanOdds)
                prices.emplace(market.pkoTeamId, decimalOdds(*market.americanOdds));
        }
    }
}

void fetchExperts(App& app) {
    if (app.data.currentContest)
        app.experts.retrieveContestPunditData(app.data.currentContest->id);
}

void fetchStandings(App& app) {
    // Checks for a current contest by itself; the test below guards only the second request.
    fetchExperts(app);
    if (app.data.currentContest)
        app.standings.retrieveLiveContestData(app.data.currentContest->id);
}

ContestTile currentTile(const ApplicationData& data) {
    // The table is built in full for whichever screen is asked for, so this runs even when no
    // contest is chosen and must then give an empty tile rather than fail.
    if (!data.currentContest)
        return {};
    return makeContestTile(data.currentContest, findUserEntry(data.myHistoricalGames, data.currentContest->id));
}

// Every call evaluates all rows, so an expression in one of them has to work in any state of the
// app, not just the one its screen needs. Members that a row leaves out keep the defaults of
// Sample, and those it names must follow the order of their declaration.
std::vector<Sample> samples(const App& app) {
    using namespace screens;
    using enum Progress;
    const auto isShow = isLabelled<ContestLabel::HiddenVoice>;
    // The clip's name is joined on with no slash between, so this address has to bring its own.
    // The website's address further down is given one.
    const std::string& cdn = app.settings.cdnServer;
    // Screens with the same needs share a row. A screen named in two rows would get the first,
    // whatever the second says.
    return {
        // Contest entry.
        {.screens = {lineupSelectMC}, .kind = isFreeForm},
        {.screens = {lineupSelectKRGA}, .kind = isLabelled<ContestLabel::Krga>},
        {.screens = {lineupSelectHV}, .kind = isShow},
        {.screens = {lineupSelectNASCAR}, .kind = isRace},
        {.screens = {prizeOverlayFreeBet}, .kind = has<&Contest::freeBetContest>},
        {.screens = {prizeOverlaySweepstakes}, .kind = has<&Contest::sweepstakes>},
        {.screens = {punditOverlay}, .prepare = fetchExperts, .params = ExpertHelpParams{.questionNumber = 1}},
        {.screens = {playVideo}, .params = VideoParams{.title = "Expert Picks", .link = cdn + "clip.mp4"}},

        // Results and standings.
        {.screens = {results}, .progress = Played},
        {.screens = {resultsNASCAR}, .kind = isRace, .progress = Played},
        {.screens = {contestBreakdown, contestBreakdownPoints, talentContest, talentLeaderboard},
         .progress = Played,
         .prepare = fetchStandings},
        {.screens = {contestBreakdownNASCAR}, .kind = isRace, .progress = Played, .prepare = fetchStandings},

        // Offers after an entry.
        {.screens = {entryConfirmOverlay}, .progress = Entered, .prepare = chooseOffers},
        {.screens = {postEntryInterstitial}, .kind = hasInterstitial, .progress = Entered, .prepare = chooseOffers},
        {.screens = {oddsShare}, .kind = offers<OddsKind::SixPack>, .progress = Entered, .prepare = chooseOffers},
        {.screens = {outRightOverlay},
         .kind = offers<OddsKind::Outright>,
         .progress = Entered,
         .prepare = chooseOffers},
        {.screens = {postEntryOverlay}, .kind = offers<OddsKind::Parlay>, .progress = Entered, .prepare = chooseOffers},
        {.screens = {freeBetBreakdown},
         .kind = has<&Contest::freeBetContest>,
         .progress = Played,
         .prepare = fetchStandings},
        {.screens = {entryXSell, entryXSellAccount}, .progress = Entered, .prepare = priceEntry},
        {.screens = {sportsBookOverlay}, .kind = has<&Contest::freeBetContest>},
        {.screens = {entryConfirmHVOverlay},
         .kind = isShow,
         .progress = Entered,
         .params = ShowPickParams{.userSelection = 1, .userPercentages = 42}},
        {.screens = {orvelBetInsightsOverlay, orvelBetInsightsOverlayNonLegal},
         .params = InsightsParams{.question = 1}},

        // Friends.
        {.screens = {friendsContest, friendsContestST}, .progress = Played, .prepare = fetchStandings},
        {.screens = {friendsContestNASCAR}, .kind = isRace, .progress = Played, .prepare = fetchStandings},
        {.screens = {friendsPrivateContestOverlay}, .kind = has<&Contest::friendsOnly>},

        // Rewards.
        {.screens = {prizeWheelPrizeWin, prizeWheelShare}, .params = PrizeParams{WheelPrize{"MONEY", 25}}},
        {.screens = {prizeWheelClaimPrize}, .params = PrizeParams{WheelPrize{"PHYSICAL"}}},
        {.screens = {prizeOverlayFreeSpin}, .params = FreeSpinParams{currentTile(app.data)}},
        {.screens = {contestSweepstakesGiveaway, sweepstakesHouse}, .kind = isLabelled<ContestLabel::Giveaway>},
        {.screens = {sweepstakesEntryConfirm}, .kind = has<&Contest::sweepstakes>, .progress = Entered},
        {.screens = {tokenResolution},
         .kind = has<&Contest::sweepstakes>,
         .progress = Played,
         .params = TokenDropParams{.tokens = 25, .cash = 1500}},

        // Account and help.
        {.screens = {cashOutSuccess}, .params = CashoutParams{app.data.userBalance}},
        {.screens = {webView},
         .params = WebViewParams{.title = "Terms of Use", .link = app.settings.websiteServer + "/terms.html"}},
    };
}

} // namespace

// True only for a contest that none of the special traits marks. The race test is needed besides
// the label, since a contest without a label may still belong to the NASCAR league.
bool isStandard(const Contest& contest) {
    return contest.label == ContestLabel::None && !contest.freeForm && !contest.hybrid && !contest.sweepstakes &&
           !contest.freeBetContest && !contest.friendsOnly && !isRace(contest);
}

Sample sampleFor(ScreenName screen, const App& app) {
    const auto rows = samples(app);
    // Points into `rows`, which ends with this function, so the row is returned as a copy. A
    // screen without a row gets a default Sample, which is no error.
    const Sample* row = findIf(rows, [&](const Sample& sample) { return holds(sample.screens, screen); });
    return row ? *row : Sample{};
}

} // namespace pikora::drive
