/*
 * Builds a page that turns a tap on a team and a tap on a grid cell into one answer. build() lays
 * everything out once and ends with show(). After that, a tap that counts first changes
 * options_.pick, then calls show() to redraw from it, and only then tells the caller through
 * onTeam or onPick. show() calls slide() when the grid has to appear or go, which moves the plates
 * and trades the pictures for the cells. The page has no owner of its own: the tap handlers hold
 * it.
 */
#include "scripts/entry/marginPage.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/images.h"
#include "model/hexColor.h"
#include "model/picks.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr int columns = 3;
constexpr float gap = 14;
/// Between the two teams, where the VS mark stands.
constexpr float aisle = 48;
constexpr float plateHeight = 104;
constexpr Size tieSize{200, 64};
constexpr float radius = 20;
constexpr Duration slideTime = 500ms;

/// A team's name plate or a cell of the grid: light, and navy while it is chosen.
struct Tile {
    struct Line {
        Text text;
        Color plain;
    };

    // The plate is made from the view, so the view has to stay declared before it.
    Group view;
    Shape plate;
    std::vector<Line> lines;

    // The plate gets no colour of its own here; it stays so until setChosen() paints it, which
    // show() does at the end of build().
    Tile(const Group& parent, Rect frame) : view(parent.group()), plate(view.roundedRect(frame, radius, {})) {}

    // Keeps the style's colour as the line's plain one, so that setChosen(false) can bring it back
    // after the white.
    Text addLine(std::string text, const TextStyle& style) {
        return lines.emplace_back(Line{view.text(std::move(text), style), style.color.from}).text;
    }

    void setChosen(bool chosen) const {
        plate.setFill(chosen ? ui::color::deepBlue : ui::color::stripe);
        plate.setStroke(2, chosen ? ui::color::deepBlue : ui::color::hairline);
        for (const Line& line : lines)
            line.text.setColor(chosen ? ui::color::white : line.plain);
    }
};

Tile namePlate(const Group& parent, Rect frame, const Entity& team, std::string_view league) {
    Tile tile(parent, frame);
    const std::string name = upperCase(team.preferredNameOrName());
    // A team without a usable first colour gets deep blue.
    const Color teamColor = hex2rgb(firstOrEmpty(team.colors)).value_or(ui::color::deepBlue);
    TextStyle style{.font = ui::font::oswaldMedium,
                    .size = 38,
                    .color = ui::color::legibleOnPaper(teamColor),
                    .maxWidth = frame.width - 44};
    // An athlete's name goes one word to a line. Two words keep size 34, as 76 / 2 is more; three
    // words get 76 / 3, about 25.
    if (team.type == EntityType::Athlete) {
        const auto words = mysplit(name, ' ');
        style.size = std::min(34.F, 76 / static_cast<float>(std::max(countOf(words), 1)));
        // Starts half the stack above the middle, so that the lines end up centred. Two words at
        // size 34 stand 18.7 above and 18.7 below.
        float y = frame.centerY() - style.size * 0.55F * static_cast<float>(countOf(words) - 1);
        for (const std::string& word : words)
            tile.addLine(word, style).at(frame.centerX(), std::exchange(y, y + style.size * 1.1F));
    } else if (league == "NCAAF" || league == "NCAAB") {
        tile.addLine(name, style).at(frame.center());
    } else {
        tile.addLine(upperCase(team.location),
                     {.font = ui::font::condensed, .size = 23, .color = ui::color::ink, .maxWidth = style.maxWidth})
            .at(frame.at(0.5F, 0.27F));
        tile.addLine(name, style).at(frame.at(0.5F, 0.64F));
    }
    return tile;
}

/// The taps of its controls share it, and so keep it.
class MarginPage : public std::enable_shared_from_this<MarginPage> {
public:
    explicit MarginPage(MarginPageOptions options) : options_(std::move(options)) {}

    // Call it once, and on an object that a shared_ptr already owns: the handlers made here use
    // shared_from_this(), which throws otherwise, and a second call would add to the same lists.
    void build(App& app, const Group& parent, Rect area, const Contest& contest, const QuestionPart& question) {
        const Rect room = area.inset(ui::margin, 0);
        // That is 104 + 14 = 118, or 118 + 78 = 196 with a tie.
        const float headHeight = plateHeight + gap + (offersTie(question) ? tieSize.height + gap : 0);
        // Rounds up, so that a last row that is not full still counts: 7 options make (7 + 2) / 3
        // = 3 rows.
        const int rows = (countOf(question.options) + columns - 1) / columns;
        // Never below 160, which keeps the upper bound of the clamp above its lower bound of 96.
        const float tallestRow = std::max(160.F, room.height / 4);
        const float rowPitch =
            std::clamp((room.height - headHeight) / static_cast<float>(std::max(rows, 1)), 96.F, tallestRow);
        // The rows stop shrinking at 96, so many options can make the content taller than the
        // area; only then does the overflow setting matter.
        const Group content =
            pageArea(parent, area, headHeight + rowPitch * static_cast<float>(rows), options_.overflow);

        // All is laid out as it stands above the grid; until a team is chosen it lies lower, under the pictures.
        const float plateWidth = (room.width - aisle) / 2;
        // A picture panel is at most as tall as its plate is wide, and takes less where the room
        // is low.
        const float panelHeight = std::clamp(room.height - headHeight - gap, 100.F, plateWidth);
        // Leaves a third of the spare height above the pictures. With a room 800 high, a head of
        // 118 and panels of 280, 388 are spare, so the drop is 280 + 14 + 129.3 = 423.3.
        drop_ = panelHeight + gap + std::max((room.height - headHeight - panelHeight - gap) / 3, 0.F);
        head_ = content.group().setY(drop_);
        for (int team = 0; team < std::min(countOf(question.selections), 2); ++team) {
            // The first team stands on the right.
            const Rect plate{team == 0 ? room.right() - plateWidth : room.left(), room.top(), plateWidth, plateHeight};
            const Entity& entity = elementOrEmpty(question.selections, team);
            // The panel lies above the plate, which is over the top of the area in the head's own
            // units; the drop brings it into view.
            addPanel(app, plate.moved(0, -panelHeight - gap).topStrip(panelHeight), entity, team);
            // A plate's place in the list is its team's index, and show() finds the chosen plate
            // by it.
            plates_.push_back(namePlate(head_, plate, entity, contest.league));
            plates_.back().view.onTap([self = shared_from_this(), team] { self->tapPlate(team); });
        }
        head_.image("images/contestEnterVS@3x.png")
            .setSize({112, 72})
            .at(room.centerX(), room.top() + plateHeight / 2)
            .setVisible(plates_.size() == 2);
        if (offersTie(question))
            addTie({room.centerX(), room.top() + plateHeight + gap + tieSize.height / 2});
        addGrid(content, room.below(room.top() + headHeight).topStrip(rowPitch), question);
        // If the pick that came with the options already has a team, this call also slides the
        // plates up and brings in the grid.
        show();
    }

private:
    void addPanel(App& app, Rect frame, const Entity& entity, int team) {
        // The group's origin is the panel's middle and its parts are laid around that, so in
        // slide() the panel shrinks towards its own centre.
        const Group panel = panels_.emplace_back(head_.group().at(frame.center()));
        panel.roundedRect(Rect::around({}, frame.size()), radius, ui::color::stripe).setStroke(2, ui::color::hairline);
        const float size = frame.height * 0.76F;
        app.images.grabEntityImage(panel.image("images/placeholderImage.png").setSize({size, size}), entity,
                                   PictureSize::Selection);
        panel.onTap([self = shared_from_this(), team] { self->tapPicture(team); });
    }

    void addTie(Point center) {
        // The tap belongs to the group, not to one of the two images, so it works whichever of
        // them show() has left visible.
        const Group control = head_.group().at(center).onTap([self = shared_from_this()] { self->pick(tiePick()); });
        tie_ = control.image("images/tieButton@3x.png").setSize(tieSize);
        chosenTie_ = control.image("images/tieSelected@3x.png").setSize(tieSize);
    }

    void addGrid(const Group& parent, Rect firstRow, const QuestionPart& question) {
        const float size = question.metaData.type == "YARDS" ? 40 : 48;
        for (int index = 0; index < countOf(question.options); ++index) {
            const int row = index / columns;
            // Widening the row by half a gap on both sides makes the outer cells end flush with
            // the plates. A row of 608 becomes 622, a column 207.3 and a cell 193.3, and three
            // cells with two gaps of 14 fill 608 again.
            const Rect frame = firstRow.inset(-gap / 2, 0)
                                   .moved(0, firstRow.height * static_cast<float>(row))
                                   .column(index % columns, columns)
                                   .inset(gap / 2);
            // This reference holds only until the next cell is added, as the vector may move its
            // tiles. The handler below therefore takes the index.
            Tile& cell = cells_.emplace_back(parent, frame);
            const TextStyle style{
                .font = ui::font::oswaldMedium, .size = size, .color = ui::color::deepBlue, .lineSpacing = 0.85F};
            const std::string& value = elementOrEmpty(question.options, index).value;
            // The text is not made by addLine(), so it has to be listed by hand for setChosen() to
            // recolour it.
            cell.lines.push_back({ui::fittedText(cell.view, value, style, frame.inset(10, 2)), ui::color::deepBlue});
            // The team is asked for at the tap, not now, so a cell goes with the team chosen last.
            cell.view.setAlpha(0).onTap(
                [self = shared_from_this(), index] { self->pick(marginPick(self->team(), index)); });
        }
    }

    int team() const { return options_.pick.selection.value_or(noTeam); }

    void tapPicture(int tapped) {
        // The first tap opens a window of 500 ms. Another tap within it still chooses its team but
        // does not start a second timer.
        if (!std::exchange(busy_, true))
            head_.after(slideTime, [this] { busy_ = false; });
        chooseTeam(tapped);
    }

    /// The plates slide up to where the pictures were, so for that while a tap on them is a slip of the finger.
    void tapPlate(int tapped) {
        // A tap on the plate already chosen does nothing, so onTeam is not told the same team
        // twice from here.
        if (!busy_ && tapped != team())
            chooseTeam(tapped);
    }

    void chooseTeam(int chosen) {
        options_.pick = withTeam(options_.pick, chosen);
        show();
        options_.onTeam(options_.pick);
    }

    void pick(LineupAnswerPart part) {
        options_.pick = std::move(part);
        show();
        options_.onPick(options_.pick);
    }

    void show() {
        // A selection that matches no plate counts as no team: the grid is then put away and no
        // cell is marked.
        const bool hasTeam = elementAt(plates_, team()) != nullptr;
        for (const Tile& plate : plates_)
            plate.setChosen(&plate == elementAt(plates_, team()));
        for (const Tile& cell : cells_)
            cell.setChosen(hasTeam && &cell == elementAt(cells_, options_.pick.option()));
        tie_.setVisible(team() != tieOrNoSelection);
        chosenTie_.setVisible(team() == tieOrNoSelection);
        // Slides only when the state changes. Going from one team to the other just recolours the
        // tiles.
        if (std::exchange(gridShown_, hasTeam) != hasTeam)
            slide();
    }

    // Reads gridShown_, so show() has to set it first. With the grid shown the head goes to 0 and
    // the pictures fade and shrink away; otherwise it all runs back.
    void slide() const {
        const float pictures = gridShown_ ? 0 : 1;
        head_.animate({.time = slideTime, .easing = Easing::OutCubic, .y = drop_ * pictures});
        for (const Group& panel : panels_)
            panel.animate({.time = slideTime, .easing = Easing::OutCubic, .alpha = pictures, .scale = pictures});
        // The time grows by 50 ms from cell to cell, so they start together but finish one after
        // another: the first after 50 ms, the ninth after 450 ms.
        Duration fadeTime{};
        for (const Tile& cell : cells_)
            cell.view.setEnabled(gridShown_).animate({.time = fadeTime += 50ms, .alpha = 1 - pictures});
    }

    MarginPageOptions options_;
    float drop_ = 0;
    Group head_;
    std::vector<Group> panels_;
    std::vector<Tile> plates_;
    std::vector<Tile> cells_;
    Image tie_;
    Image chosenTie_;
    bool gridShown_ = false;
    bool busy_ = false;
};

} // namespace

void marginPage(App& app, const Group& parent, Rect area, const Contest& contest, const QuestionPart& question,
                MarginPageOptions options) {
    // This pointer is gone at the end of the statement; from then on the handlers set in build()
    // keep the page alive.
    std::make_shared<MarginPage>(std::move(options))->build(app, parent, area, contest, question);
}

} // namespace pikora
