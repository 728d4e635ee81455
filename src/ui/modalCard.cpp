/*
 * Assembles a card whose height follows its contents. The constructor creates the layers with
 * empty frames, and each addition goes into the body or foot column and then calls arrange(),
 * which sizes the plate and the band from the two columns and scales and centres the whole.
 * Whatever changes a column has to be followed by arrange(), or the background no longer matches
 * the contents.
 */
#include "ui/modalCard.h"

#include "ui/backgrounds.h"

namespace pikora::ui {
namespace {

constexpr float padding = 40;
constexpr float dotsHeight = 266;

} // namespace

// The order of creation is the order of the layers: plate, dots, band, contents and then the
// cross, so each lies over the ones before.
ModalCard::ModalCard(const Screen& screen, ModalCardOptions options)
    : room_(screen.visible().inset(margin)), view_(screen.view().group()) {
    dim(screen, options.dimming);
    plate_ = view_.roundedRect({}, cardRadius, color::paper);
    if (options.dotted) {
        const Rect top{-width / 2, 0, width, dotsHeight};
        view_.image("images/dots@3x.png").setFrame(top, Fit::Cover).setRadius(cardRadius).setAlpha(0.5);
        view_.image("images/dotGradient@3x.png").setFrame(top, Fit::Cover).setRadius(cardRadius);
    }
    band_ = view_.roundedRect({}, cardRadius, color::band);
    bandTop_ = view_.rect({}, color::band);
    body_ = view_.group();
    foot_ = view_.group();
    if (options.onClose) {
        ExitOptions exit;
        if (options.closeTouch)
            exit.touch = options.closeTouch->of(screen.visible().size());
        closeCross(view_, Ground::Light, std::move(options.onClose), exit).setTint(color::slate).at(width / 2 - 44, 44);
    }
    arrange();
}

Image ModalCard::picture(const File& file, float height) {
    return add(body_.image(file).setSize({innerWidth, height}));
}

Text ModalCard::heading(std::string text) {
    const TextStyle style{
        .font = font::proximaBold, .size = 44, .color = color::ink, .width = innerWidth, .maxLines = 3};
    return add(body_.text(std::move(text), style), 28);
}

Text ModalCard::message(std::string text) {
    // A text that brings its own line breaks keeps them, and shrinks to fit.
    const bool broken = text.find('\n') != std::string::npos;
    TextStyle style{.font = font::proxima, .size = 27, .color = color::slate, .lineSpacing = 1.1F};
    const Text unwrapped = body_.text(text, style);
    // Own line breaks survive only if a modest shrink is enough. With 500 units of room, a text
    // 560 wide counts as 476 and keeps its lines; one 600 wide counts as 510 and is wrapped at
    // full size instead.
    const bool keepsLines = broken && unwrapped.width() * 0.85F < innerWidth;
    // The text made for measuring must leave the body before the real one is added.
    unwrapped.remove();
    (keepsLines ? style.maxWidth : style.width) = innerWidth;
    return add(body_.text(std::move(text), style), 14);
}

Group ModalCard::dollarAmount(std::string amount) {
    const Group figure = body_.group();
    const TextStyle style{.font = font::oswald, .size = 96, .color = color::ink, .maxWidth = innerWidth - 60};
    row({figure.image("images/iconDollar@3x.png").scaleToHeight(86).setTint(color::ink),
         figure.text(std::move(amount), style)},
        4, {});
    return add(figure, 8);
}

PillButton ModalCard::button(std::string label, Action action, PillOptions options) {
    auto added = footColumn_.add(PillButton(foot_, std::move(label), std::move(action), options), 22);
    arrange();
    return added;
}

Text ModalCard::textButton(std::string label, Action action) {
    auto added = footColumn_.add(ui::textButton(foot_, std::move(label), std::move(action)), 24);
    arrange();
    return added;
}

void ModalCard::arrange() {
    // The foot never starts above the end of the dots. An empty body ends at 36, and 76 with
    // padding, so the foot starts at 266.
    const float footTop = std::max(bodyColumn_.bottom() + padding, dotsHeight);
    // Without buttons the band has no height and the card ends at the foot's top. One button 90
    // high gives 12 + 22 + 90 + 32 = 156.
    const float footHeight = foot_.frame().empty() ? 0 : footColumn_.bottom() + 32;
    const Rect card{-width / 2, 0, width, footTop + footHeight};
    plate_.setFrame(card);
    band_.setFrame(card.below(footTop));
    // The band is rounded at all four corners; this square strip over its upper half hides the
    // upper two, leaving a straight edge against the paper.
    bandTop_.setFrame(card.below(footTop).topStrip(footHeight / 2));
    foot_.setY(footTop);
    const float scale = std::min(1.F, room_.height / card.height);
    // The card's origin is the middle of its top edge, so it goes half the scaled height above the
    // room's centre. A card 1000 high in a room of 800 is scaled to 0.8 and starts 400 above it.
    view_.setScale(scale).at(room_.centerX(), room_.centerY() - card.height * scale / 2);
}

} // namespace pikora::ui
