/*
 * Chooses the next screen in a fixed order: an interstitial campaign, an odds offer, then the
 * plain confirmation. The returned ids carry no parameters, so the choice leaves its data in the
 * current contest and in `oddsEvents`.
 */
#include "core/postEntry.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/contests.h"
#include "core/entries.h"
#include "core/location.h"
#include "core/screens.h"

namespace pikora {
namespace {

// None leaves the switch and gets the plain confirmation.
ScreenId<> screenOf(OddsOffer::Kind kind) {
    switch (kind) {
    case OddsOffer::Kind::Parlay: return screens::postEntryOverlay;
    case OddsOffer::Kind::SingleGame: return screens::oddsShare;
    case OddsOffer::Kind::Outright: return screens::outRightOverlay;
    case OddsOffer::Kind::None: break;
    }
    return screens::entryConfirmOverlay;
}

} // namespace

ScreenId<> PostEntry::getPostEntryScreen(bool allowInterstitial) {
    const ContestPtr contest = app_.data.currentContest;
    if (!contest)
        return screens::entryConfirmOverlay;

    // Both campaigns are chosen before the first return, so the banner is set whichever screen is
    // named.
    contest->interstitialCampaign = app_.campaigns.choose(contest->campaigns, campaignType::interstitial);
    contest->bannerCampaign = app_.campaigns.choose(contest->campaigns, campaignType::oddsBanner);
    // Asking with false skips this step, so a closed interstitial is not named again.
    if (allowInterstitial && contest->interstitialCampaign)
        return screens::postEntryInterstitial;

    const auto& oddsInfo = contest->oddsInfo;
    if (!oddsInfo || !oddsInfo->priorityOrder || !app_.location.checkXSellValidity())
        return screens::entryConfirmOverlay;
    OddsOffer offer = chooseOddsOffer(*oddsInfo, app_.data.odds);
    app_.data.oddsEvents = std::move(offer.ids);
    return screenOf(offer.kind);
}

std::optional<ScreenId<>> PostEntry::checkforDeeplinkContest(std::string_view link) {
    const ContestPtr contest = findOpenContest(app_.contests.listed(), replaced(link, "pikora://contest/", ""));
    if (!contest)
        return std::nullopt;
    app_.entries.restoreEntry(contest);
    return screens::lineupSelectMC;
}

} // namespace pikora
