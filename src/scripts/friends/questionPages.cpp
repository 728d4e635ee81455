/*
 * Draws the contents of one question page into a group that the caller supplies, and a row of dots
 * that follows the current page. The page functions keep no state: they read the contest, the
 * entry or the live data once and place texts and pictures by fixed offsets within the frame. The
 * shared helpers cut the room under the caption and draw the answer line at its bottom. The dots
 * differ in that they outlive the call, through a returned function that holds their images.
 */
#include "scripts/friends/questionPages.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "model/comparison.h"
#include "model/format.h"
#include "model/racing.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora {
namespace {

/// What a page has to itself, under the band's caption.
Rect roomOf(Rect frame) {
    return frame.below(frame.top() + 44).inset(ui::margin, 0);
}

// Leaves 26 free on the left and 30 on the right of the names, hence the 56 taken off the width.
// The first name sits 17 above the box's centre and the last name 13 below it.
void drawNameBox(const Group& page, Rect box, const PartMetaData& driver) {
    page.image("images/nameBoxSmall3@3x.png").setFrame(box, Fit::Stretch);
    const float x = box.left() + 26;
    const float room = box.width - 56;
    page.text(driverNameLine(driver.firstName),
              {.font = ui::font::oswaldLight, .size = 21, .align = Align::Left, .maxWidth = room})
        .at(x, box.centerY() - 17);
    page.text(driverNameLine(driver.lastName),
              {.font = ui::font::oswaldMedium, .size = 31, .align = Align::Left, .maxWidth = room})
        .at(x, box.centerY() + 13);
}

/// The arrow or marker of an answer with its text, on a line that starts at the bottom left of `room`.
void drawAnswer(const Group& page, Rect room, const File& marker, std::string text, Color color) {
    // The 48 taken off the width covers the marker and the gap, 32 + 12 = 44, with 4 to spare.
    const TextStyle style{.font = ui::font::oswaldMedium, .size = 30, .color = color, .maxWidth = room.width - 48};
    ui::row({page.image(marker).setSize({32, 32}), page.text(std::move(text), style)}, 12,
            {room.left(), room.bottom() - 30}, Align::Left);
}

} // namespace

void matchupPage(App& app, const Group& page, Rect frame, const Contest& contest, const EntrySlip& entry, int index) {
    constexpr float logoSize = 104;
    const ContestQuestion& question = contest.question(index);
    // Fetched before it is known whether the entry has this answer; its values are shown only when
    // `started` holds, which checks the index against the answers.
    const EntryAnswerPart& game = entry.answer(index).firstPart();
    // The scores and the game's status come with the user's answers; without them the page can only say when the
    // game starts or started, rather than show a score of nothing to nothing.
    const bool started = question.event.startTime <= app.loop.epochMs() && index < countOf(entry.answers);
    const Point middle = roomOf(frame).center() - Point{0, 6};

    for (const int side : {0, 1}) {
        // The first selection is the home team, which stands on the right.
        const float outwards = side == 0 ? 1 : -1;
        const Entity& team = elementOrEmpty(question.firstPart().selections, side);
        ui::entityLogo(app, page, team, logoSize, PictureSize::Selection).at(middle.x + outwards * 234, middle.y);
        if (started) {
            const TextStyle style{.font = ui::font::oswaldMedium, .size = 60, .color = ui::color::ink, .maxWidth = 100};
            // The scores are stored under the side's number as text, "0" for the first selection
            // and "1" for the second.
            page.text(game.statValue(concat(side)), style).at(middle.x + outwards * 124, middle.y);
        }
    }

    const CalendarDate start = localDateOfMs(question.event.startTime);
    const std::string status = started ? determineGameStatus(game, &contest)
                                       : concat(weekdayAbbreviation(start), " ", clockText(start, Midnight::Zero));
    // The status has to fit between its neighbours. Once started, the scores, centred 124 away and
    // up to 100 wide, leave 74 on each side, so 136 fits. Before that only the logos stand there,
    // their inner edges 234 - 52 = 182 away, which allows 320 and a larger font.
    page.text(status, {.font = ui::font::oswald,
                       .size = started ? 26.F : 36.F,
                       .color = ui::color::deepBlue,
                       .maxWidth = started ? 136.F : 320.F})
        .at(middle);
}

// The layout depends on whether there is a correct answer: with one, the description gives up its
// third line to make space for it.
void freeFormPage(const Group& page, Rect frame, const Contest& contest, const EntrySlip& entry, int index) {
    const Rect room = roomOf(frame);
    const auto answer = ComparedQuestion(contest, entry, index).correctAnswer();
    const TextStyle style{.font = ui::font::proximaSemibold,
                          .size = 27,
                          .color = ui::color::ink,
                          .align = isSettled(entry.answer(index).firstPart()) ? Align::Left : Align::Center,
                          .width = room.width,
                          .maxLines = answer ? 2 : 3};
    const Text description = page.text(contest.question(index).firstPart().description, style);
    // The answer's marker is 32 high and centred 30 above the bottom, so its top is at 46; keeping
    // 54 free leaves 8 between it and the description's area.
    ui::place(description, anchor::center, room.above(room.bottom() - (answer ? 54 : 12)).center());
    if (answer)
        drawAnswer(page, room, "images/friendResultsCorrectArrow@3x.png", *answer, ui::color::green);
}

void driverPage(App& app, const Group& page, Rect frame, const Contest& contest, int index) {
    constexpr float numberSize = 76;
    const QuestionPart& question = contest.question(index).firstPart();
    const std::string& assetId = question.metaData.assetId;
    // The portrait is sized from the band's height, and the space left for the text follows from
    // it.
    const float portraitSize = frame.height - 28;
    ui::entityLogo(app, page, {.athleteId = assetId, .type = EntityType::RacecarDriver}, portraitSize)
        .anchored(anchor::bottomRight)
        .at(frame.right() - 8, frame.bottom());

    Rect room = roomOf(frame);
    // Narrows the text's room by the portrait less 16: in a band 260 high the portrait is 232 and
    // the room loses 216. The heading and the question both use the narrowed room, so this has to
    // come first.
    room.width -= portraitSize - 16;
    const Rect heading = room.moved(0, 6).topStrip(numberSize);
    ui::entityLogo(app, page, {.athleteId = assetId, .type = EntityType::Racecar}, numberSize)
        .anchored(anchor::left)
        .at(heading.left(), heading.centerY());
    // The box starts 76 + 10 = 86 from the left, just past the car's number.
    drawNameBox(page, Rect::between(heading.left() + numberSize + 10, heading.top(), heading.right(), heading.bottom()),
                question.metaData);

    const TextStyle style{.font = ui::font::oswald,
                          .size = 25,
                          .color = ui::color::ink,
                          .align = Align::Left,
                          .width = room.width,
                          .maxLines = 2};
    page.text(question.description, style).at(room.left(), heading.bottom() + 42);
    // Without a live record the answer line is left out. With a record but no position yet, the
    // marker is drawn with an empty text.
    if (const auto& live = app.data.liveContestData) {
        const auto position = elementOrEmpty(live->qnaAnswers, index).currentPosition;
        drawAnswer(page, room, "images/answer@3x.png", position ? ordinalText(*position) : "", ui::color::slate);
    }
}

std::function<void(int)> questionDots(const Group& parent, Point center, int count) {
    constexpr float maxWidth = 480;
    // Neighbours are 1.5 sizes apart, and the extra 1 covers the row's ends and the steps aside.
    // Up to 22 dots keep the size of 14, as 480 / 34 is 14.1; with 23 it becomes 480 / 35.5, about
    // 13.5.
    const float size = std::min(14.F, maxWidth / (1.5F * static_cast<float>(count) + 1));
    const Group row = parent.group().at(center);
    std::vector<Image> filled;
    for (int index = 0; index < count; ++index) {
        const Group dot = row.group();
        dot.image("images/onboardingPageEmtpy@3x.png").setSize({size, size});
        // The filled picture lies over the empty one in the same group, so fading it in or out
        // turns the dot on or off.
        filled.push_back(dot.image("images/onboardingPageFilled@3x.png").setSize({size, size}));
    }

    // Holds its own copy of the images, since it goes on being called after questionDots has
    // returned.
    const auto select = [filled, count, size](int current, Duration time) {
        for (int index = 0; index < count; ++index) {
            // The others step aside for the current one.
            const float aside = 0.5F * static_cast<float>(std::clamp(index - current, -1, 1));
            // The first part centres the row on 0. With 3 dots of size 14 and the first current,
            // the dots stand at -21, 7 and 28; with the middle one current, at -28, 0 and 28.
            const float x = size * (0.75F * static_cast<float>(2 * index + 1 - count) + aside);
            const Image& dot = elementOrEmpty(filled, index);
            dot.animate({.time = time, .alpha = index == current ? 1.F : 0.F});
            // Moves the parent group, so that the empty and the filled picture travel together.
            dot.parent().animate({.time = time, .x = x});
        }
    };
    // Puts the dots in place without an animation; until then they all lie on top of each other at
    // the centre.
    select(0, 0ms);
    return [select](int current) { select(current, 150ms); };
}

} // namespace pikora
