/*
 * Draws one person's standing as a row, either in a list with a divider or on the strip pinned to
 * the bottom of an area. Both go through fillRow(), which works inwards from the two ends and
 * gives the name and note what is left between. The portrait and the figure are built as groups of
 * their own, so that other layouts can use them too.
 */
#include "ui/personRow.h"

#include "base/text.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora::ui {
namespace {

constexpr float rankWidth = 64;
constexpr float portraitSize = 76;
constexpr float shadowHeight = 24;

// Keeps a running left edge that moves past the rank, if there is one, and then the ring. The
// figure comes before the texts, because its measured left edge limits them.
Text fillRow(App& app, const Group& parent, Rect frame, const RankedPerson& who, const File& ring) {
    const float y = frame.centerY();
    float left = frame.left() + margin;
    if (!who.rank.empty()) {
        parent.text(who.rank, {.font = font::oswaldMedium, .size = 32, .color = color::blue, .maxWidth = rankWidth})
            .at(left + rankWidth / 2 - 8, y);
        left += rankWidth;
    }
    // The disc is 82 across and the portrait 76, so 3 units of it show all round. It has to be
    // drawn first to lie beneath.
    const float ringSize = portraitSize + 6;
    parent.image(ring)
        .setSize({ringSize, ringSize})
        .setTint(who.isUser ? color::blue : color::hairline)
        .at(left + ringSize / 2, y);
    portrait(app, parent, who, portraitSize).at(left + ringSize / 2, y);
    left += ringSize + 18;

    const Group figure = standingFigure(parent, who.figure, who.money,
                                        {.font = font::oswaldMedium, .size = 36, .color = color::ink, .maxWidth = 170});
    place(figure, anchor::right, {frame.right() - margin, y});

    // The texts stop 20 short of the figure, or of the reserved end room if there is none. With
    // the figure starting at 500 and the texts at 200, the note gets 280, and the name 240 if a
    // badge needs 40.
    const float room = (who.figure.empty() ? frame.right() - margin - who.endRoom : figure.left()) - 20 - left;
    if (!who.note.empty())
        parent.text(oneLine(who.note), {.size = 23, .color = color::slate, .align = Align::Left, .maxWidth = room})
            .at(left, y + 18);
    return parent
        .text(oneLine(who.person.name), {.font = font::proximaSemibold,
                                         .size = 29,
                                         .color = color::ink,
                                         .align = Align::Left,
                                         .maxWidth = room - who.badgeRoom})
        .at(left, who.note.empty() ? y : y - 15);
}

} // namespace

// The backdrop goes in first, to lie under the avatar. For the user's own picture the upload flag
// is not passed on.
Group portrait(App& app, const Group& parent, const RankedPerson& who, float diameter) {
    const Group view = parent.group();
    view.image(who.backdrop).setSize({diameter, diameter});
    if (who.isUser)
        ownAvatar(app, view, {.diameter = diameter});
    else
        avatar(app, view, who.person, {.diameter = diameter, .awaitsUpload = who.awaitsUpload});
    return view;
}

Group standingFigure(const Group& parent, std::string figure, bool money, const TextStyle& style) {
    const Group view = parent.group();
    const Text digits = view.text(std::move(figure), style);
    if (money) {
        const Image sign = view.image("images/iconDollar@3x.png").scaleToHeight(style.size * 0.85F);
        // The row puts the sign to the left although the digits were created first, and centres
        // the pair on the origin. Without money the digits stay where the text was made, so
        // callers should place the group by its frame.
        row({sign.setTint(color::green), digits}, 4, {});
    }
    return view;
}

Text personRow(App& app, const Group& parent, Rect frame, const RankedPerson& who) {
    divider(parent, frame.left() + margin, frame.right() - margin, frame.bottom() - 1, color::band);
    return fillRow(app, parent, frame, who, "images/phoneCircle@2x.png");
}

void pinnedRow(App& app, const Group& parent, Rect area, const std::optional<RankedPerson>& user,
               const PinnedRowArt& art) {
    const Rect strip = area.bottomStrip(pinnedRowHeight);
    // Only the top quarter of the picture is shadow; the strip covers the rest.
    parent.image(art.shadow).setFrame(strip.moved(0, -shadowHeight).topStrip(4 * shadowHeight), Fit::Stretch);
    // Has to follow the shadow picture, which is 96 high and starts 24 above the strip: this
    // covers its lower 72. Without a user the strip is still drawn, only empty.
    parent.rect(strip, color::paper);
    if (user)
        fillRow(app, parent, strip, *user, art.ring);
}

} // namespace pikora::ui
