/*
 * Draws the phone's dialogs, spinner and banner as groups on a layer that the caller supplies, and
 * keeps no state between calls. The alert and the share sheet are laid out from the top down, each
 * helper answering where the next part starts. Their background comes last, when the height is
 * known, and is sent behind the rest. Taps go back to the caller as button indexes. Closing a
 * dialog is up to the caller, while a banner removes itself.
 */
#include "desktop/host/systemViews.h"

#include "base/lists.h"

#include <cmath>

namespace pikora::desktop {
namespace {

constexpr Color navy = Color::hex(0x001933);
constexpr Color blue = Color::hex(0x148AFF);
constexpr Color green = Color::hex(0x0FB17F);
constexpr Color ink = Color::hex(0x303740);
constexpr Color paper = Color::hex(0xFCFCFD);
constexpr Color band = Color::hex(0xE9EEF2);

constexpr auto boldFace = "ProximaNova-Bold";
constexpr float cardRadius = 32;
constexpr float padding = 36;
constexpr float gap = 16;
constexpr float buttonHeight = 76;
constexpr Shadow cardShadow{.blur = 32, .offsetY = 8};

// Also keeps touches from what lies beneath, so it has to be drawn before the buttons that go on
// top.
void dim(const Group& layer, Rect screen, float opacity) {
    layer.rect(screen, navy.withAlpha(opacity)).blockTouches();
}

// The icon's square has sides of 1.15 radii and so a diagonal of about 1.63, which fits inside the
// circle's diameter of 2.
void drawBadge(const Group& parent, Point center, float radius, Color color, const std::string& icon) {
    parent.circle(center, radius, color);
    parent.image(icon).setFrame(Rect::around(center, {radius * 1.15F, radius * 1.15F}));
}

/// Adds a centred paragraph, if there is any text, and answers where the next thing starts.
float addParagraph(const Group& card, float top, const std::string& text, const TextStyle& style) {
    return text.empty() ? top : card.text(text, style).anchored(anchor::top).at(0, top).bottom() + gap;
}

void addButton(const Group& card, Rect frame, const std::string& label, bool leads, std::function<void()> onPress) {
    const Group button = card.group().onPress(std::move(onPress));
    button.roundedRect(frame, buttonHeight / 2, leads ? blue : band);
    button.text(label, {.font = boldFace, .size = 28, .color = leads ? paper : navy, .maxWidth = frame.width - 2 * gap})
        .at(frame.center());
}

/// Two buttons stand side by side, the second leading; more are stacked. Answers their bottom edge.
float addButtons(const Group& card, float top, float width, const std::vector<std::string>& labels,
                 const ButtonHandler& onButton) {
    // Compared with size(), which counts bytes, so an accented letter in UTF-8 weighs more than
    // one. "Don't Allow" has 11 and still fits beside "Allow".
    constexpr std::size_t longestPairedLabel = 14;
    const int count = countOf(labels);
    const bool paired = count == 2 && std::max(labels[0].size(), labels[1].size()) <= longestPairedLabel;
    // One gap wider than the buttons' area, because each cell loses half a gap on either side. For
    // a width of 458 the row is 474, its two cells are 237 each and the buttons 221, with 16
    // between them and their outer edges on the area's own.
    const Rect row{-(width + gap) / 2, top, width + gap, buttonHeight};

    // With no labels the loop is skipped and the answer is the bottom of one empty row.
    Rect frame = row;
    for (int index = 0; index < count; ++index) {
        // Stacked buttons are 92 apart: 76 for the button and 16 for the gap.
        const Rect cell = paired ? row.column(index, count) : row.moved(0, index * (buttonHeight + gap));
        frame = cell.inset(gap / 2, 0);
        // Of one or two buttons the last leads; of three or more none does. The handler is
        // captured by copy, since a tap comes long after this call has returned.
        addButton(card, frame, labels[index], count <= 2 && index == count - 1, [=] { onButton(index); });
    }
    return frame.bottom();
}

} // namespace

void drawAlert(const Group& layer, Rect screen, const Alert& alert, const std::string& icon,
               const ButtonHandler& onButton) {
    constexpr float width = 530;
    constexpr float inner = width - 2 * padding;
    constexpr float badgeRadius = 46;

    dim(layer, screen, 0.6F);
    // Two groups, so that position and scale do not mix: the card stays at the screen's centre and
    // is scaled there, while the body inside is shifted to suit its height.
    const Group card = layer.group().at(screen.center());
    const Group body = card.group();
    float y = padding + 4;
    if (!icon.empty()) {
        drawBadge(body, {0, y + badgeRadius}, badgeRadius, blue, icon);
        // Moves past the badge and a space of 22. With an icon, y goes from 40 to 40 + 92 + 22 =
        // 154.
        y += 2 * badgeRadius + 22;
    }
    y = addParagraph(body, y, alert.title,
                     {.font = boldFace, .size = 34, .color = navy, .width = inner, .maxLines = 3});
    y = addParagraph(body, y, alert.message,
                     {.size = 27, .color = ink, .width = inner, .maxLines = 14, .lineSpacing = 1.1F});
    // The paragraph before has added a gap already, so the buttons stand two gaps below it.
    const float height = addButtons(body, y + gap, inner, alert.buttons, onButton) + padding;
    body.roundedRect({-width / 2, 0, width, height}, cardRadius, paper).setShadow(cardShadow).toBack();
    // The body was laid out downwards from 0. Raising it by half its height centres it on the
    // card's origin, about which the animation scales.
    body.setY(-height / 2);
    card.setScale(1.06F).animate({.time = 140ms, .easing = Easing::OutQuad, .scale = 1});
}

void drawShareSheet(const Group& layer, Rect screen, const Alert& alert, const std::optional<File>& picture,
                    const ButtonHandler& onButton) {
    constexpr float rise = 48;
    const float inner = screen.width - 2 * padding;

    dim(layer, screen, 0.6F);
    const Group sheet = layer.group();
    float y = addParagraph(sheet, padding, alert.title, {.font = boldFace, .size = 34, .color = navy}) + 4;
    if (picture) {
        const Image card = sheet.image(*picture).anchored(anchor::top).at(0, y).scaleToWidth(inner);
        // The picture has just been fitted to the width. This shrinks it further if it is then
        // taller than 36% of the screen, and the minimum keeps a lower one from being enlarged.
        card.scaleToHeight(std::min(card.height(), screen.height * 0.36F));
        y = card.bottom() + 24;
    }
    y = addParagraph(sheet, y, alert.message,
                     {.size = 26, .color = ink, .width = inner, .maxLines = 6, .lineSpacing = 1.1F});

    const int count = countOf(alert.buttons);
    // The same widened row as in addButtons, but here all the buttons share it, whatever their
    // number or the length of their labels.
    const Rect row{-(inner + gap) / 2, y + gap, inner + gap, buttonHeight};
    for (int index = 0; index < count; ++index) {
        const Rect cell = row.column(index, count);
        // The last button is taken for the one that cancels and is drawn plain, and the others
        // lead. This is the reverse of an alert, so the order of the labels matters.
        const bool cancels = index == count - 1;
        addButton(sheet, cell.inset(gap / 2, 0), alert.buttons[index], !cancels, [=] { onButton(index); });
    }
    const float height = row.bottom() + padding;
    // Reaches one corner radius below the screen's edge, which hides the rounded lower corners.
    sheet.roundedRect({-screen.width / 2, 0, screen.width, height + cardRadius}, cardRadius, paper).toBack();

    // A short rise, so that the buttons can be tapped from the first frame.
    const float top = screen.bottom() - height;
    sheet.at(screen.centerX(), top + rise).animate({.time = 200ms, .easing = Easing::OutQuad, .y = top});
}

// Dims less than a dialog does but blocks touches all the same, so the app cannot be used until
// the layer's content is removed.
void drawActivityIndicator(const Group& layer, Rect screen) {
    dim(layer, screen, 0.25F);
    layer.roundedRect(Rect::around(screen.center(), {144, 144}), cardRadius, navy.withAlpha(0.88F));
    drawSpinner(layer, screen.center());
}

void drawSpinner(const Group& layer, Point center) {
    constexpr int spokes = 12;
    constexpr float step = 360.0F / spokes;

    const Group spinner = layer.group().at(center);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // Runs from 2/13 for the first spoke to 13/13 for the last, so that even the faintest can
        // be seen.
        const float brightness = static_cast<float>(spoke + 2) / (spokes + 1);
        spinner.group().setRotation(spoke * step).line({{0, 21}, {0, 36}}, 6, Color::white().withAlpha(brightness));
    }
    // Turns by one spoke, 30 degrees, at a time: twelve steps of 80 ms make a round in 960 ms. The
    // remainder keeps the angle below 360.
    spinner.every(80ms, [spinner] { spinner.setRotation(std::fmod(spinner.rotation() + step, 360.0F)); });
}

void drawBanner(const Group& layer, Rect screen, const std::string& icon, const std::string& title,
                const std::string& message) {
    constexpr Duration slide = 250ms;
    constexpr Duration stay = 6s;
    const Rect frame{screen.left() + gap, screen.top() + gap, screen.width - 2 * gap, 116};
    // Far enough to hide the shadow too. On a screen that starts at 0 the frame ends at 132; moved
    // by -180 it ends at -48, and the shadow reaches about 40 further down.
    const float away = -(frame.height + 4 * gap);
    const float textLeft = frame.left() + 112;

    // The parts are placed where they will finally rest, and only the group is moved, so a y of 0
    // means fully shown.
    const Group banner = layer.group().setY(away);
    banner.roundedRect(frame, 28, paper).setShadow(cardShadow);
    drawBadge(banner, {frame.left() + 58, frame.centerY()}, 34, green, icon);
    banner.text(title, {.font = boldFace, .size = 26, .color = navy, .align = Align::Left})
        .at(textLeft, frame.centerY() - 18);
    banner.text(message, {.size = 26, .color = ink, .align = Align::Left, .maxWidth = frame.right() - textLeft - gap})
        .at(textLeft, frame.centerY() + 18);
    banner.animate({.time = slide, .easing = Easing::OutQuad, .y = 0});
    // Counted from the call, so the six seconds include the slide in.
    banner.after(stay,
                 [=] { banner.animate({.time = slide, .y = away, .onComplete = [banner] { banner.remove(); }}); });
}

} // namespace pikora::desktop
