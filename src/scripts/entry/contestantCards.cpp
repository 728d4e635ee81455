/*
 * Places contestants as cards, each made of two pictures in the same spot, one plain and one
 * marked as picked. The grid and the pair both derive a card size from their area, add the cards
 * to a shared Cards object and then mark the earlier pick. From there on a tap crossfades the
 * cards and reports the option. A contestant whose picture can't be loaded gets a plate with text,
 * which takes taps like the others.
 */
#include "scripts/entry/contestantCards.h"

#include "base/lists.h"
#include "base/text.h"
#include "scripts/entry/pageArea.h"
#include "ui/style.h"

#include <map>

namespace pikora {
namespace {

constexpr Duration fadeTime = 150ms;
constexpr float gap = 10;
constexpr float narrowestCard = 110;
constexpr float widestCard = 290;

struct CardArt {
    const char* plain;
    const char* picked;
    /// Its height over its width.
    float aspect;
};

constexpr CardArt panelArt{"_panel@3x.png", "_panel_selected@3x.png", 1.4F};
constexpr CardArt singerArt{"_singer@3x.png", "_singer_selected@3x.png", 1.133F};
constexpr CardArt leftArt{"_panel_left.png", "_panel_selected_left.png", 1.667F};
constexpr CardArt rightArt{"_panel_right.png", "_panel_selected_right.png", 1.667F};

/// The taps of the cards share it, and so keep it.
class Cards : public std::enable_shared_from_this<Cards> {
public:
    /// After a pick, the cards that were passed over fade to `passedOverAlpha`.
    Cards(ContestantChoice choice, float passedOverAlpha)
        : choice_(std::move(choice)), passedOverAlpha_(passedOverAlpha) {}

    void add(const Group& parent, Rect frame, const QuestionPart& question, int index, const CardArt& art) {
        // An option that the question lacks gets no card; headToHead relies on this when there is
        // only one.
        const QuestionOption* option = elementAt(question.options, index);
        if (!option)
            return;
        // shared_from_this needs an object that a shared_ptr already owns, so Cards has to come
        // from make_shared and can't add cards in its constructor.
        const Group view = parent.group().onTap([cards = shared_from_this(), index] {
            cards->mark(index);
            cards->choice_.onPick(index);
        });
        cards_[index] = {contestantPicture(view, frame, *option, art.plain),
                         contestantPicture(view, frame, *option, art.picked).setAlpha(0)};
    }

    // Shows the pick without calling onPick. It must follow the last add, as only cards already in
    // the map are faded.
    void markPreset() const {
        if (choice_.picked)
            mark(*choice_.picked);
    }

private:
    struct Card {
        Group plain;
        Group picked;
    };

    void mark(int picked) const {
        for (const auto& [index, card] : cards_) {
            card.picked.animate({.time = fadeTime, .alpha = index == picked ? 1.F : 0.F});
            card.plain.animate({.time = fadeTime, .alpha = index == picked ? 0 : passedOverAlpha_});
        }
    }

    ContestantChoice choice_;
    float passedOverAlpha_;
    std::map<int, Card> cards_;
};

/// The largest card of which that many columns and rows fit into `room`, each with a gap.
Size cardSize(Size room, int columns, int rows, float aspect) {
    // With 3 columns and 2 rows of aspect 1.4 in a room of 640 by 600, the width allows cards 203
    // wide and the height 207, so the width decides. At 110 a card stops shrinking, and the grid
    // may then outgrow its room.
    const float byWidth = room.width / static_cast<float>(columns) - gap;
    const float byHeight = (room.height / static_cast<float>(rows) - gap) / aspect;
    const float width = std::clamp(std::min(byWidth, byHeight), narrowestCard, widestCard);
    return {width, width * aspect};
}

} // namespace

Group contestantPicture(const Group& parent, Rect frame, const QuestionOption& option, std::string_view ending) {
    const Group view = parent.group();
    // The image is made first and then asked whether it has loaded; if not, the plate below takes
    // its place.
    if (option.entity && view.image(concat("images/", option.entity->athleteId, ending)).setFrame(frame).isLoaded())
        return view;
    const Color rim = contains(ending, "selected") ? ui::color::yellow : ui::color::slate;
    view.roundedRect(frame, ui::cardRadius, ui::color::navy).setStroke(4, rim);
    view.text(option.value, {.font = ui::font::neuePlak, .width = frame.width - 2 * gap, .maxLines = 3})
        .at(frame.center());
    return view;
}

void contestantGrid(const Group& parent, Rect area, const QuestionPart& question, ContestantChoice choice) {
    const ShowLayout layout = showLayout(question);
    const GridRows rows = showGridRows(layout, countOf(question.options));
    if (rows.empty())
        return;
    const CardArt& art = layout == ShowLayout::Singers ? singerArt : panelArt;
    const int columns = countOf(std::ranges::max(rows, {}, &std::vector<int>::size));

    // The two middle cards of a diamond stand apart, so that the top and the bottom one can reach in between them.
    const bool diamond = rows.size() == 3 && columns == 2;
    // A diamond takes the width of three cards and the height of two, though it has two columns
    // and three rows.
    const Size card =
        cardSize(area.inset(gap, 0).size(), diamond ? 3 : columns, diamond ? 2 : countOf(rows), art.aspect);
    // In a diamond of cards 200 by 280, the middle ones are 420 apart and each row lies 145 below
    // the one before, which makes 570 in all: just two cards and a gap.
    const Size pitch{(card.width + gap) * (diamond ? 2.F : 1.F), (card.height + gap) * (diamond ? 0.5F : 1.F)};
    const float height = pitch.height * static_cast<float>(rows.size() - 1) + card.height;

    const Group content = pageArea(parent, area, height);
    const auto cards = std::make_shared<Cards>(std::move(choice), 0.65F);
    // The centre of the first row. A grid that fits is centred in the area; a taller one starts at
    // the area's top, so that its first row isn't cut off.
    float y = std::max(area.top(), area.centerY() - height / 2) + card.height / 2;
    for (const std::vector<int>& row : rows) {
        float x = area.centerX() - pitch.width * static_cast<float>(row.size() - 1) / 2;
        for (const int option : row) {
            cards->add(content, Rect::around({x, y}, card), question, option, art);
            x += pitch.width;
        }
        y += pitch.height;
    }
    cards->markPreset();
}

void headToHead(const Group& parent, Rect area, const QuestionPart& question, ContestantChoice choice) {
    const Size card = cardSize(area.size(), 2, 1, leftArt.aspect);
    const Point offset{(card.width + gap) / 2, 0};
    const auto cards = std::make_shared<Cards>(std::move(choice), 0.85F);
    cards->add(parent, Rect::around(area.center() - offset, card), question, 0, leftArt);
    cards->add(parent, Rect::around(area.center() + offset, card), question, 1, rightArt);
    cards->markPreset();
    // A lone option has nobody to face, and so gets no versus mark.
    if (question.options.size() > 1)
        parent.image("images/vsHV@3x.png").setSize({124, 124}).at(area.centerX(), area.centerY() + card.height * 0.16F);
}

} // namespace pikora
