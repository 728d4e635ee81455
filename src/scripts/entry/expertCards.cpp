/*
 * Draws each card around its own origin, from plates, texts and pictures that may arrive later.
 * The two pick cards share pickCard for the plate and the expert's face, then fill the space to
 * its right; they need a pick whose expert isn't null. The quote card takes its height from its
 * text, while the others build on a fixed frame. Pictures from elsewhere start as a placeholder or
 * hidden, and are then handed to the app's images to be filled in.
 */
#include "scripts/entry/expertCards.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora {
namespace {

using namespace ui;

// Centred on the origin, so x runs from -288 to 288 and y from -58 to 58; the pick cards count
// their offsets from these edges.
constexpr Rect pickFrame = Rect::around({}, {expertCardWidth, 116});
constexpr float radius = 16;

Shape plate(const Group& card, Rect frame) {
    return card.roundedRect(frame, radius, color::paper);
}

Group pickCard(App& app, const Group& parent, const GameExpert& expert) {
    const Group card = parent.group();
    plate(card, pickFrame);
    app.images.grabAvatar(card.image("images/placeholderImageProfile.png")
                              .setSize({84, 84}, Fit::Cover)
                              .setMask("images/playerMask.png")
                              .at(pickFrame.left() + 60, 0),
                          expert.expertUuid);
    return card;
}

} // namespace

Group teamPickCard(App& app, const Group& parent, const ExpertPick& pick, const QuestionPart& part,
                   bool showsLocation) {
    const Group card = pickCard(app, parent, *pick.expert);
    // The rightmost 140 of the plate, from x = 148 on, belong to the margin; the team's text must
    // end 12 before that.
    const Rect winBy = Rect::between(pickFrame.right() - 140, pickFrame.top(), pickFrame.right(), pickFrame.bottom());
    const Entity& team = elementOrEmpty(part.selections, pick.pick.selection);
    const Image logo = card.image("images/placeholderImage.png").setSize({72, 72}).at(pickFrame.left() + 160, 0);
    app.images.grabEntityImage(logo, team, PictureSize::Thumbnail);

    const float left = logo.right() + 14;
    const auto addLine = [&](const std::string& text, float size, Color tint) {
        const TextStyle style{.font = font::condensed,
                              .size = size,
                              .color = tint,
                              .align = Align::Left,
                              .maxWidth = winBy.left() - left - 12};
        return card.text(upperCase(text), style).at(left, 0);
    };
    const Text name = addLine(team.preferredNameOrName(), 36, color::ink);
    // addLine puts a text at y = 0, which suits a name alone. With a location above it, the two
    // lines move apart to -21 and 13.
    if (showsLocation && !team.location.empty()) {
        addLine(team.location, 23, color::slate).setY(-21);
        name.setY(13);
    }

    card.rect({winBy.left(), winBy.top() + 22, 2, winBy.height - 44}, color::hairline);
    card.text("WIN BY", {.size = 20, .color = color::slate}).at(winBy.centerX(), -21);
    const auto& range = pick.pick.rangeSelection;
    // The number counts from 1, and 0 stands for no range: a stored index of 2 becomes 3, while a
    // missing index or one outside part.ranges becomes 0.
    const int rangeNumber = range && elementAt(part.ranges, *range) ? *range + 1 : 0;
    card.text(rangeLabel(part, rangeNumber, pick.pick.value),
              {.size = 34, .color = color::ink, .maxWidth = winBy.width - 16})
        .at(winBy.centerX(), 14);
    return card;
}

Group optionPickCard(App& app, const Group& parent, const ExpertPick& pick, const QuestionPart& part,
                     std::span<const int> percentageTable) {
    const Group card = pickCard(app, parent, *pick.expert);
    const float left = pickFrame.left() + 124;
    const float maxWidth = pickFrame.right() - left - 20;
    // Null when the table has no entry for this option, as when it is empty; agreementText then
    // gets nullopt, which differs from a share of 0.
    const int* percent = elementAt(percentageTable, pick.pick.option);
    card.text(pickedAnswerText(part, pick.pick),
              {.font = font::proximaBold, .size = 31, .color = color::ink, .align = Align::Left, .maxWidth = maxWidth})
        .at(left, -18);
    card.text(agreementText(percent ? std::optional(*percent) : std::nullopt, pick.expert->expertUsername),
              {.font = font::oswald, .size = 24, .color = color::blue, .align = Align::Left, .maxWidth = maxWidth})
        .at(left, 22);
    return card;
}

Group quoteCard(const Group& parent, const NewsQuote& quote) {
    constexpr float textWidth = expertCardWidth * 0.78F;
    const Group card = parent.group();
    const Text text = card.text(quote.text, {.size = 27, .color = color::ink, .width = textWidth, .lineSpacing = 1.1F});
    card.image("images/quotationsLeft@3x.png").setSize({36, 36}).at(text.left() - 26, text.top() + 4);
    card.image("images/quotationsRight@3x.png").setSize({36, 36}).at(text.right() + 26, text.bottom() - 4);
    const Text author =
        card.text("- " + oneLine(quote.author), {.size = 23, .color = color::slate, .maxWidth = textWidth})
            .at(0, text.bottom() + 32);
    // Only now is the height known, from 40 above the quote to 28 below the author, so the plate
    // is drawn last and sent behind the rest.
    plate(card, Rect::between(pickFrame.left(), text.top() - 40, pickFrame.right(), author.bottom() + 28)).toBack();
    return card;
}

Group videoCard(App& app, const Group& parent, const NewsVideo& video, VideoCardOptions options) {
    // A width of 576 gives a height of 324, in the proportion 16 to 9.
    constexpr Rect frame = Rect::around({}, {expertCardWidth, expertCardWidth * 9 / 16});
    const Group card = parent.group();
    card.roundedRect(frame, radius, color::hairline);
    // The thumbnail starts out invisible, so the plain plate fills the frame in the meantime; the
    // mark and the title don't wait for it.
    const Image thumbnail =
        card.image(video.isFeatured() ? "images/featuredThumbnail.png" : "images/fakeThumbnail1.png")
            .setFrame(frame, Fit::Cover)
            .setRadius(radius)
            .setAlpha(0)
            .onPress(std::move(options.onPlay));
    app.images.grabRemoteImage(thumbnail, options.cacheName, video.thumbnailLink);
    card.image("images/videoThumbnail@3x.png").scaleToHeight(video.isFeatured() ? 112 : 84);
    place(card.text(video.title,
                    {.size = 27, .color = color::ink, .align = Align::Left, .width = frame.width, .maxLines = 2}),
          anchor::topLeft, {frame.left(), frame.bottom() + 12});
    return card;
}

} // namespace pikora
