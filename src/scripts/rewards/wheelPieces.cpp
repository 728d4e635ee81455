/*
 * Builds the display-only cards of the prize wheel's screen, each as a new group under the given
 * parent. The cards share one frame, centred across and growing downwards from zero, so a caller
 * can stack them by height alone. Links and overlays go through the app, which the callbacks hold
 * by reference and which must therefore outlive the groups.
 */
#include "scripts/rewards/wheelPieces.h"

#include "base/text.h"
#include "core/applicationData.h"
#include "core/images.h"
#include "core/links.h"
#include "core/navigation.h"
#include "model/wheel.h"
#include "ui/layout.h"

namespace pikora {
namespace {

using namespace ui;

constexpr int streakDays = 6;

// A width of 600 gives a frame from -300 to 300, with its top at 0.
Rect cardFrame(float width, float height) {
    return {-width / 2, 0, width, height};
}

Shape plate(const Group& card, Rect frame) {
    return card.roundedRect(frame, cardRadius, color::deepBlue).setStroke(2, color::blue.withAlpha(0.2F));
}

} // namespace

// A streak of 0 lights nothing, and one above six lights all the markers. Every day runs the same
// action, which is not told which day was tapped.
Group dailyLogins(const Group& parent, float width, int streak, const Action& onDay) {
    const Group card = parent.group();
    const Rect frame = cardFrame(width, 196);
    plate(card, frame);
    card.text("DAILY LOGINS", {.font = font::oswaldMedium, .size = 28, .letterSpacing = 2}).setY(40);
    for (int day = 1; day <= streakDays; ++day) {
        // The 16 units come off both sides before the split: a width of 632 leaves six cells of
        // 100.
        const Rect cell = frame.inset(16, 0).column(day - 1, streakDays);
        const bool lit = day <= streak;
        card.text(concat("Day ", day),
                  {.font = font::proximaSemibold, .size = 20, .color = lit ? color::white : color::mist})
            .at(cell.centerX(), 86);
        card.image(lit ? "images/dayMarkerLit.png" : "images/dayMarkerInactive.png").at(cell.centerX(), 140);
        // The tap area covers the label at 86 and the marker at 140 together, over the cell's full
        // width.
        card.tapArea(cell.below(74).above(176)).onTap(onDay);
    }
    return card;
}

Group campaignBanner(App& app, const Group& parent, float width, const PrizeWheelCampaign& campaign) {
    const Group banner = parent.group();
    // The height follows the width at a fixed ratio, so a banner 600 wide is about 197 high.
    const Rect frame = cardFrame(width, width * 0.329F);
    banner.roundedRect(frame, cardRadius, color::deepBlue);
    // The placeholder fills the frame from the start, and remains where the campaign has no image
    // address.
    const Image picture = banner.image("images/placeholderImage.png").setFrame(frame).setRadius(cardRadius);
    if (!campaign.imageUrl.empty())
        app.images.grabRemoteImage(picture, campaign.urlId + "-banner.png", campaign.imageUrl);
    // The press looks up the campaign that the app holds at that moment, not the one the banner
    // was drawn from. The argument need not outlive this call, and a press does nothing once the
    // campaign is gone or has no link.
    return banner.onPress([&app] {
        if (const auto& current = app.data.pwCampaign; current && !current->buttonUrl.empty())
            app.links.openURL(current->buttonUrl);
    });
}

Group legalLine(App& app, const Group& parent) {
    const Group line = parent.group();
    const auto showRules = [&app] { app.navigation.showOverlay(screens::prizeWheelRules, {Effect::CrossFade}); };
    Column column({0, 0});
    column.add(
        line.text("LEGAL TERMS AND CONDITIONS\nBy playing you agree to the Orvel Bet Pikora\nterms and conditions",
                  {.size = 20, .color = color::mist}));
    column.add(textButton(line, "READ MORE", showRules,
                          {.font = font::proximaBold, .size = 22, .color = color::blue.mixed(color::white, 0.4F)}),
               16);
    return line;
}

// The words are laid out first, because their height decides that of the card. The plate and the
// picture come after, once the frame is known.
Group featuredPrizeCard(const Group& parent, float width, const FeaturedPrize& prize) {
    constexpr float padding = 20;
    constexpr float pictureSize = 148;
    const Group card = parent.group();
    const Group words = card.group();
    const float wordsWidth = width * 0.55F;
    Column column({0, 0}, Align::Left);
    column.add(words.text(prize.title,
                          {.font = font::oswaldMedium, .size = 34, .align = Align::Left, .maxWidth = wordsWidth}));
    column.add(
        words.text(prize.subtitle, {.size = 23, .color = color::mist, .align = Align::Left, .width = wordsWidth}), 6);

    // The taller of words and picture counts, plus 20 above and below: words of 120 give 188 with
    // the picture's 148, words of 200 give 240.
    const Rect frame = cardFrame(width, std::max(words.height(), pictureSize) + 2 * padding);
    // The plate is made after the words and would cover them if it were not sent to the back.
    plate(card, frame).toBack();
    const Image picture = card.image(prize.image).setSize({pictureSize, pictureSize});
    // The picture has to be placed before the words, whose left edge is measured from its right
    // side.
    place(picture, anchor::left, {frame.left() + padding, frame.centerY()});
    place(words, anchor::left, {picture.right() + margin, frame.centerY()});
    return card;
}

} // namespace pikora
