/*
 * Lays out answer buttons in a stack or at given places, and moves one shared highlight and one
 * shared check to the picked one. optionList() makes the layers, then a Row for each listed
 * option, and hooks the taps to a shared Rows. A tap goes to mark(), which dresses all rows again,
 * and then to onPick with the option's index in the question. Rows holds the moved options, so
 * they live as long as the handlers do.
 */
#include "scripts/entry/optionList.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr float lowestPitch = 104;
constexpr float usualPitch = 132;
/// On a tall screen a button grows with the page, up to this share of it.
constexpr float largestShare = 0.215F;
constexpr float gap = 14;
constexpr Size checkSize{44, 44};
/// From a button's ends to the middle of its picture and of its check.
constexpr float pictureInset = 58;
constexpr float checkInset = 46;
constexpr Color barColor = ui::color::blue;

struct Row {
    Rect frame;
    Image button;
    Image emptyCheck;
    Text label;
    Text percentage;
    std::vector<Image> bar;
};

/// The taps of the buttons share it, and so keep it.
struct Rows {
    OptionListOptions options;
    std::vector<Row> rows;
    Image highlight;
    Image check;

    // Rows start at firstOption while picks count from 0: with firstOption 1, a pick of 3 is the
    // row at index 2.
    void mark(int picked) const {
        for (const Row& row : rows)
            dress(row, &row == elementAt(rows, picked - options.firstOption));
    }

    void dress(const Row& row, bool picked) const {
        row.label.setColor(picked ? ui::color::white : options.look.text);
        row.percentage.setColor(picked ? ui::color::white : ui::color::slate);
        for (const Image& piece : row.bar)
            piece.setTint(picked ? ui::color::white : barColor);
        // The picked button takes no more taps, so the same option is not reported twice in a row.
        row.button.setEnabled(!picked);
        for (const Image& plain : {row.button, row.emptyCheck}) {
            // A fade from an earlier pick may still run, and would take the button back to alpha 0
            // after it is restored below.
            plain.cancelTransitions();
            if (picked)
                plain.animate({.time = 150ms, .alpha = 0});
            else
                plain.setAlpha(1).setVisible(true);
        }
        // The highlight and the check exist once for the whole list, so only the picked row may
        // move them.
        if (!picked)
            return;
        highlight.setFrame(row.frame, Fit::Pill).setAlpha(0).animate({.time = 250ms, .alpha = 1});
        check.at(row.emptyCheck.position()).setAlpha(0).animate({.time = 250ms, .alpha = 1});
    }
};

void entityPicture(App& app, const Group& parent, const Entity& entity, Point center) {
    constexpr float diameter = 76;
    parent.image("images/contestEnterAthleteCircle@3x.png").setSize({diameter + 4, diameter + 4}).at(center);
    const Image picture = parent.image("images/placeholderImage.png").setAlpha(0).at(center);
    // A team's picture is fitted into 60.8 so that it stays clear of the circle's rim; any other
    // fills the circle and is cut by the mask.
    if (entity.type == EntityType::Team)
        picture.setSize({diameter * 0.8F, diameter * 0.8F});
    else
        picture.setSize({diameter, diameter}, Fit::Cover).setMask("images/contestEnterPlayerMask.png");
    app.images.grabEntityImage(picture, entity, PictureSize::Thumbnail);
}

std::vector<Image> crowdBar(const Group& parent, Point start, float fullLength, int percentage) {
    constexpr Size cap{5, 10};
    // A share above 100 is cut to 100. With a full length of 300, 40 percent gives 120: the caps
    // are centred at 2.5 and 127.5 from the start, and the body at 65 is 122 wide.
    const float length = fullLength * static_cast<float>(std::min(percentage, 100)) / 100;
    const auto piece = [&](const char* file, float x, float width) {
        return parent.image(file).setSize({width, cap.height}, Fit::Stretch).setTint(barColor).at(x, start.y);
    };
    // The body reaches a little under each cap, so that no seam shows.
    return {piece("images/whiteCombinedShape@3x.png", start.x + cap.width / 2, cap.width),
            piece("images/whiteCombinedShape@3x.png", start.x + cap.width * 1.5F + length, cap.width).setScale(-1, 1),
            piece("images/whiteRectangle@3x.png", start.x + cap.width + length / 2, length + 2)};
}

Row optionRow(App& app, const Group& buttons, const Group& faces, Rect frame, const QuestionOption& option, int index,
              const OptionListOptions& options) {
    const OptionListLook& look = options.look;
    const Point pictureCenter{frame.left() + pictureInset, frame.centerY()};
    // The first listed option has badge 1, whatever its index. With a badge count of 6 the seventh
    // has none, but its text starts at the same x as the others.
    const int badge = index - options.firstOption + 1;
    if (option.entity && look.showsEntities)
        entityPicture(app, faces, *option.entity, pictureCenter);
    else if (badge <= options.layout.badgeCount)
        faces.image(concat("images/contestEnterMC", badge, "@3x.png")).setSize({64, 64}).at(pictureCenter);

    const float left = frame.left() + 2 * pictureInset;
    // What is left between the picture and the check: a button 580 wide gives 580 - 92 - 116 =
    // 372. The floor of 60 keeps the width positive on a narrowed button.
    const float room = std::max(frame.right() - 2 * checkInset - left, 60.F);
    const int percentage = elementOrEmpty(options.percentages, index);
    // The button goes into another group than the texts and checks, so that the highlight can lie
    // between them.
    Row row{.frame = frame, .button = buttons.image(look.button).setFrame(frame, Fit::Pill)};
    row.emptyCheck = faces.image(look.emptyCheck)
                         .setSize(checkSize)
                         .at(frame.right() - checkInset, frame.centerY())
                         .setVisible(!look.checksAppearWithPick);

    TextStyle style{
        .font = ui::font::proximaSemibold, .size = 32, .color = look.text, .align = Align::Left, .width = room};
    row.label = faces.text(option.value, style);
    // A label higher than 64 is too long for size 32. It is removed and set anew at 24, in two
    // lines at most; without the removal both would show.
    if (row.label.height() > 2 * style.size) {
        row.label.remove();
        style.size = 24;
        style.maxLines = 2;
        style.lineSpacing = 0.85F;
        row.label = faces.text(option.value, style);
    }
    row.percentage =
        faces.text(concat(percentage, "%"),
                   {.font = ui::font::oswald, .size = 23, .color = ui::color::slate, .align = Align::Left});
    // Centres label and percentage as one block. With heights of 40 and 28 and a space of 2, the
    // block is 70 high and starts 35 above the middle.
    ui::Column lines({left, frame.centerY() - (row.label.height() + row.percentage.height() + 2) / 2}, Align::Left);
    lines.add(row.label);
    lines.add(row.percentage, 2);

    constexpr float barIndent = 56;
    // Has to come after the column is laid out, as the bar takes its y from the percentage. The 10
    // taken off the length is the room for its two caps.
    if (percentage > 0 && !elementOrEmpty(options.places, index).width)
        row.bar = crowdBar(faces, {left + barIndent, row.percentage.y()}, room - barIndent - 10, percentage);
    return row;
}

} // namespace

void optionList(App& app, const Group& parent, Rect area, const QuestionPart& question, OptionListOptions options) {
    // Nothing is drawn when all the options are left out.
    const int count = countOf(question.options) - options.firstOption;
    if (count <= 0)
        return;
    const float tallestPitch = std::max(usualPitch, area.height * largestShare);
    // In an area 800 high the limits are 104 and 172. Five options get 160 each; nine would get
    // 89, are held at 104, and overflow with 936.
    const float pitch = std::clamp(area.height / static_cast<float>(count), lowestPitch, tallestPitch);
    // Buttons with a height of their own may stand anywhere on the page, so only a plain stack scrolls.
    const bool placed = findIf(options.places, [](const OptionPlace& place) { return place.y.has_value(); });
    const Group content =
        placed ? parent : pageArea(parent, area, pitch * static_cast<float>(count), options.layout.overflow);
    // The options are moved away here, so the lines below read them from the list.
    const auto list = std::make_shared<Rows>(Rows{std::move(options)});
    // The order of creation is the order of the layers: buttons, highlight, faces, check. The
    // highlight thus covers the button but not its text.
    const Group buttons = content.group();
    list->highlight = content.image(list->options.look.highlight).setAlpha(0);
    const Group faces = content.group();
    list->check = content.image(list->options.look.check).setSize(checkSize).setAlpha(0);

    for (int index = list->options.firstOption; index < countOf(question.options); ++index) {
        const OptionPlace& place = elementOrEmpty(list->options.places, index);
        // The size of the list is this option's place in the stack. An option with a y of its own
        // still counts, so its slot stays empty.
        const float stackedY = area.top() + pitch * (static_cast<float>(list->rows.size()) + 0.5F);
        const Rect frame = Rect::around({place.x.value_or(area.centerX()), place.y.value_or(stackedY)},
                                        {(area.width - 2 * ui::margin) * place.width.value_or(1), pitch - gap});
        // Good only until the next row is added, so the handler takes the index and not the row.
        const Row& row = list->rows.emplace_back(
            optionRow(app, buttons, faces, frame, elementOrEmpty(question.options, index), index, list->options));
        row.button.onTap([list, index] {
            list->mark(index);
            list->options.onPick(index);
        });
    }
    // Marks the earlier pick without calling onPick, as nothing has changed.
    if (const auto& picked = list->options.picked)
        list->mark(*picked);
}

} // namespace pikora
