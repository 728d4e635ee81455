/*
 * Supplies what the screens after an entry share: the toast, the framed list with its icon bar,
 * the campaign banner, sharing and the way back. buildFrame draws the header and toast, then a
 * sheet that slides up as the toast fades, and returns the scroll view that a screen fills. The
 * contest is fixed when the screen is constructed, and the frame, the icon bar and the banner read
 * it from there. A screen is discarded once hidden.
 */
#include "scripts/offers/postEntryScreen.h"

#include "base/text.h"
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/campaigns.h"
#include "core/engagement.h"
#include "core/links.h"
#include "core/postEntry.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "model/sharedPicks.h"
#include "ui/backgrounds.h"
#include "ui/shareCards.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

// Also sets how far down the sheet starts, so the two can't overlap at first.
constexpr float toastHeight = 68;
constexpr float iconBarHeight = 96;

} // namespace

void entryToast(const Group& parent, Rect area) {
    const Group toast = parent.group();
    const Rect bar = area.topStrip(toastHeight).inset(16, 0);
    toast.roundedRect(bar, 16, ui::color::deepBlue).setStroke(2, ui::color::blue.withAlpha(0.5F));
    toast.text("Your picks have been submitted successfully!", {.size = 26, .maxWidth = bar.width - 32})
        .at(bar.center());
    // The toast only turns transparent; it stays in its parent.
    toast.animate({.time = 300ms, .delay = toastTime, .easing = Easing::InOutSine, .alpha = 0});
}

// Does nothing, not even a report, when qrxlibrary is unset. The label chooses the handle in the
// text, while the card file goes by the contest's id.
void shareEntry(App& app, const Contest& contest, ContestLabel label) {
    if (!app.qrxlibrary)
        return;
    app.analytics.report("shareEntryResults");
    const char* handle = label == ContestLabel::NflPick6Progressive ? "@ORVELPikora" : "@orvelpikora";
    app.sharing.shareCard(picksShareText(label, handle, app.settings.shareLinkUrl), shareCardFile(contest.id));
}

// Decides for banners and campaign buttons whether an address is followed within the app.
bool isAppLink(std::string_view url) {
    return contains(url, "pikora://");
}

// An empty contest stands in when none is current, so the screen has one to read in either case.
PostEntryScreen::PostEntryScreen(const ScreenContext& context)
    : Screen(context), contest_(data().currentContest ? data().currentContest : std::make_shared<Contest>()) {}

ScrollView PostEntryScreen::buildFrame(FrameOptions options) {
    if (contest().label == ContestLabel::Giveaway)
        navigation().showOverlay(screens::contestSweepstakesGiveaway, {.effect = Effect::CrossFade, .delay = 1500ms});

    // Exit and effect are copied, as the callback outlives the options.
    const auto leave = [this, exit = options.exit, effect = options.exitEffect] {
        app().analytics.report("viewResultsExit");
        navigation().gotoScene(exit, {.effect = effect, .time = 350ms, .delay = 250ms});
    };
    ui::navyBackground(*this);
    const auto header = ui::titleBar(*this, {.title = options.title,
                                             .ground = ui::Ground::Dark,
                                             .onClose = leave,
                                             .exitTouch = ui::ScreenShare{0.2F, 0.08F}.of(visible().size())});
    if (options.title.empty())
        view().image("images/pikoraLogo.png").setSize({228, 60}).at(header.title.position());
    entryToast(view(), header.body);

    // The sheet starts below the toast and takes its place.
    const Group sheet = view().group().setClip(visible()).group().setY(toastHeight + gutter);
    sheet.animate({.time = 500ms, .delay = toastTime, .easing = Easing::InOutSine, .y = 0});
    const Rect listFrame = header.body.below(header.body.top() + iconBarHeight);
    addIconBar(sheet, header.body.topStrip(iconBarHeight), std::move(options.onEdit));
    sheet.rect(listFrame, options.ground);
    return ScrollView::create(sheet, listFrame, {.coveredEnd = options.coveredEnd});
}

void PostEntryScreen::addIconBar(const Group& sheet, Rect bar, ui::Action onEdit) {
    sheet.roundedRect(bar, ui::cardRadius, ui::color::white);
    // Squares off the lower corners, so that the bar meets the list without a gap.
    sheet.rect(bar.bottomStrip(ui::cardRadius), ui::color::white);
    const TextStyle style{.font = ui::font::oswaldMedium,
                          .size = 34,
                          .color = ui::color::ink,
                          .align = Align::Left,
                          .maxWidth = bar.width - 250};
    sheet.text(upperCase(contest().displayName), style).at(bar.left() + ui::margin, bar.centerY());

    // The tab's right edge lies a gutter inside the bar: its centre is 88, half of 176, further
    // in. Each button gets a half of 88.
    const Rect tab = Rect::around({bar.right() - gutter - 88, bar.centerY()}, {176, 68});
    const auto share = [this] {
        app().engagement.sharePicksBraze();
        shareEntry(app(), contest(), contest().label);
    };
    sheet.image("images/iconTabDouble.png").setFrame(tab);
    ui::iconButton(sheet, "images/resultsEdit@3x.png", 38, ui::color::deepBlue, std::move(onEdit))
        .at(tab.column(0, 2).center());
    ui::iconButton(sheet, "images/resultsShare@3x.png", 38, ui::color::deepBlue, share).at(tab.column(1, 2).center());
}

// Returns an empty image without a campaign, without an id for its art, or when the art doesn't
// load, so callers must allow for that.
Image PostEntryScreen::addBanner(const ScrollView& list, ui::Action onTap) {
    const auto& campaign = contest().bannerCampaign;
    if (!campaign || campaign->urlId.empty())
        return {};
    const Image banner = list.content().image(campaignArt(campaign->urlId, campaignType::oddsBanner));
    // Whether the art loads shows only on the image itself, so a failed one is taken out of the
    // list again.
    if (!banner.isLoaded()) {
        banner.remove();
        return {};
    }
    // The width leaves a gutter on both sides, and the height follows from the scaling.
    banner.setSize(banner.scaleToWidth(list.width() - 2 * gutter).frame().size()).setRadius(16);
    return banner.anchored(anchor::topLeft)
        .at(gutter, 0)
        .onTap([this, onTap = std::move(onTap), url = campaign->buttonUrl] {
            app().analytics.report("bannerAdSelected");
            if (onTap)
                onTap();
            followBanner(url);
        });
}

// A web address is opened and an empty one ignored. An app link counts only if it leads to a
// contest's pick screen; otherwise the tap has no further effect.
void PostEntryScreen::followBanner(const std::string& url) const {
    if (!isAppLink(url)) {
        if (!url.empty())
            app().links.openURL(url);
    } else if (const auto pickScreen = app().postEntry.checkforDeeplinkContest(url)) {
        // It may still be built with the contest that was just entered.
        navigation().removeScene(*pickScreen);
        navigation().gotoScene(*pickScreen);
    }
}

void PostEntryScreen::goBack() const {
    // An overlay returns to the scene beneath it, which is still the current one; a full scene
    // returns to the one before.
    navigation().gotoScene(isOverlay() ? navigation().currentScene() : navigation().previousScene());
}

void PostEntryScreen::hide(Phase phase) {
    // The contest is chosen at construction, so a kept screen would show the old one after the
    // next entry.
    if (phase == Phase::Did)
        discard();
}

} // namespace pikora
