/*
 * Small pieces that the results screens draw with: marks, logos, rules, gauges, bars and the line
 * of a pick. They draw into the parent they are given and keep no state of their own, and most
 * hand back what they drew so that the caller can place it. marginPickLine is put together from
 * the others, with two marks and shared text styles.
 */
#include "scripts/results/resultPieces.h"

#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "imageSheets/imageSheets.h"
#include "model/breakdown.h"
#include "ui/backgrounds.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"

namespace pikora {

Mark::Mark(const Group& parent) {
    const Group view = parent.group();
    // The mark itself becomes a handle to the group, so moving or scaling the mark takes both
    // pictures along.
    ObjectBase::operator=(view);
    check_ = view.image("images/checkCorrect.png").setSize({size, size});
    cross_ = view.image("images/checkIncorrect.png").setSize({size, size});
    // Both pictures start visible, so a new mark is judged at once as undecided, which hides them.
    judge(std::nullopt);
}

Mark Mark::judge(std::optional<bool> right) const {
    // An empty optional equals neither true nor false, so an undecided mark shows nothing. A test
    // with `!right` would give it the cross.
    check_.setVisible(right == true);
    cross_.setVisible(right == false);
    return *this;
}

Image teamLogo(App& app, const Group& parent, const std::string& teamId, float size, PictureSize source) {
    // The placeholder holds the logo's size but is fully transparent, so it is not seen while the
    // picture is being fetched.
    const Image logo = parent.image("images/placeholderImage.png").setSize({size, size}).setAlpha(0);
    app.images.grabEntityImage(logo, {.athleteId = teamId, .type = EntityType::Team}, source);
    return logo;
}

void captionedRule(const Group& parent, Rect frame, std::string caption, const char* font) {
    const Text text =
        parent.text(std::move(caption), {.font = font, .size = 22, .color = ui::color::slate, .maxWidth = frame.width})
            .at(frame.center());
    // The gap is 20, but never more than the room beside the text. A caption of 380 in a frame of
    // 400 leaves 10, so the rules shrink to nothing instead of running backwards. With no caption
    // the gap is 0 and the two rules meet as one.
    const float gap = std::min(text.text().empty() ? 0 : 20.F, text.left() - frame.left());
    ui::divider(parent, frame.left(), text.left() - gap, frame.centerY());
    ui::divider(parent, text.right() + gap, frame.right(), frame.centerY());
}

Group rankFigure(const Group& parent, const RankText& rank, TextStyle style) {
    const Group view = parent.group();
    style.align = Align::Left;
    const Text figure = view.text(rank.figure, style);
    // For a size of 40 the suffix is 20 and stands 8 higher than the figure. The raise must be
    // worked out before the size is halved.
    const float raised = style.size * 0.2F;
    style.size /= 2;
    if (!rank.suffix.empty())
        view.text(rank.suffix, style).at(figure.right() + 3, -raised);
    return view;
}

Group percentGauge(const Group& parent, std::optional<int> percent) {
    const auto sheet = std::make_shared<const ImageSheet>(imageSheets::loadingIcon().getSheet());
    constexpr float scale = 0.34F;
    const Group view = parent.group();
    // The full ring in a pale tint is the track; the share is drawn over it from the same sheet.
    view.sprite(sheet, gaugeFrame(100)).setTint(ui::color::mist).setScale(scale);
    view.sprite(sheet, gaugeFrame(percent)).setTint(ui::color::blue).setScale(scale);
    view.text(percent ? concat(*percent, "%") : "-",
              {.font = ui::font::oswald, .size = 36, .color = ui::color::deepBlue});
    return view;
}

void shareBar(const Group& parent, Rect frame, const ShareBar& bar) {
    parent.image("images/contestEnterGreyPercent@3x.png").setFrame(frame, Fit::Pill).setAlpha(bar.trackAlpha);
    // An unknown share leaves only the track. A share of 0 goes on and draws the two ends, which
    // together make a dot.
    if (!bar.share)
        return;
    const Rect end{frame.x, frame.y, frame.height / 2, frame.height};
    // The two ends take up one height of the width, and the share applies to the rest. In a frame
    // of 300 by 40, a share of 0.5 gives a length of 130, so 170 is coloured. The clamp keeps a
    // share above 1 inside the frame.
    const float length = static_cast<float>(std::clamp(*bar.share, 0.0, 1.0)) * (frame.width - frame.height);
    parent.image(bar.leftEnd).setFrame(end, Fit::Stretch).setTint(bar.color);
    // The right end is the picture of the left one, mirrored.
    parent.image(bar.leftEnd)
        .setFrame(end.moved(end.width + length, 0), Fit::Stretch)
        .setTint(bar.color)
        .setScale(-1, 1);
    // The body reaches under both ends, or a seam would show between them.
    parent.image(bar.body)
        .setFrame({end.right() - 1, frame.y, length + 2, frame.height}, Fit::Stretch)
        .setTint(bar.color);
}

TextStyle pickCaptionStyle() {
    return {.font = ui::font::oswald, .size = 22, .color = ui::color::slate};
}

TextStyle pickMarginStyle() {
    return {.font = ui::font::oswaldMedium, .size = 30, .color = ui::color::ink, .maxWidth = 170};
}

TextStyle pickPointsStyle() {
    return {.font = ui::font::oswaldMedium, .size = 26, .color = ui::color::deepBlue, .align = Align::Right};
}

void marginPickLine(App& app, const Group& parent, Rect frame, const MarginPick& pick, const std::string& caption) {
    const float y = frame.centerY();
    // A tie with no team has no margin to show, so the word "TIE" takes the logo's place and the
    // middle part is left out.
    const bool showsTie = pick.tie && !pick.team;
    const Mark sideMark = Mark(parent).judge(pick.verdict.sideRight);
    const Object side = showsTie ? Object(parent.text("TIE", pickMarginStyle()))
                                 : ui::entityLogo(app, parent, pick.team.value_or(Entity()), 48);
    ui::row({sideMark, side}, 16, {frame.left(), y}, Align::Left);

    if (!showsTie) {
        // If the pick has both a tie and a team, the margin is shown but its mark stays empty.
        const Mark marginMark = Mark(parent).judge(pick.tie ? std::nullopt : std::optional(pick.verdict.marginRight));
        // The margin starts at a fixed 152 from the left, so it lines up from one pick to the next
        // whatever stands before it.
        ui::row({marginMark, parent.text(caption, pickCaptionStyle()), parent.text(pick.margin, pickMarginStyle())}, 12,
                {frame.left() + 152, y}, Align::Left);
    }

    const std::int64_t points = pick.verdict.points();
    // No points are shown as a dash, not as 0.
    ui::row(
        {parent.text("POINTS:", pickPointsStyle()), parent.text(points == 0 ? "-" : concat(points), pickPointsStyle())},
        6, {frame.right(), y}, Align::Right);
}

} // namespace pikora
