/*
 * Stacks contest tiles in a scroll view and lets the open ones lock themselves by the clock. add()
 * puts the record under shared ownership and draws the tile in layers: art, lettering, prize,
 * facts, button and corner sign, then the areas that take taps. The tap handlers and the countdown
 * hold the same record, so a later tap sees what the countdown has changed. Positions within a
 * tile are measured from its centre, and count_ tells how far down the next tile goes.
 */
#include "ui/tileList.h"

#include "core/app.h"
#include "model/format.h"
#include "ui/layout.h"
#include "ui/liveBadge.h"
#include "ui/style.h"

namespace pikora::ui {
namespace {

constexpr float tileGap = 34;
constexpr Rect face = Rect::around({}, tileSize);
constexpr Rect inner = face.inset(28, 20);
constexpr Rect buttonFrame = inner.bottomStrip(70);
// Ends 20 short of the right edge, as 148 - 128 = 20. The lock, the live badge and the countdown
// all take this corner, and drawName() stops 14 before it.
constexpr Rect cornerFrame{face.right() - 148, face.top() + 22, 128, 44};
constexpr float captionY = face.top() + 96;
constexpr float prizeY = face.top() + 160;
constexpr float factsY = face.top() + 236;
constexpr float freeSpinSize = 92;

constexpr double longPrize = 1'000'000;
constexpr Duration prizeFade = 2000ms;
constexpr const char* lockedLabel = "GAMES STARTING";

using SharedTile = std::shared_ptr<ContestTile>;

/// Answers whether the art is the app's own, which leaves the lettering to the tile.
bool drawArt(const Group& view, const File& file) {
    // The picture hides all of the plate but its shadow, so only the foot is painted.
    const Rect plate = face.inset(0, -12).moved(0, 4);
    // The plate reaches 8 above the face and 16 below it. The clip keeps its lowest 24, which is
    // the 16 that shows under the tile and 8 hidden behind the picture.
    view.group()
        .setClip(plate.bottomStrip(cardRadius))
        .image("images/mainTileBackground@3x.png")
        .setFrame(plate, Fit::Stretch);
    // Art from any folder but the resources brings its own lettering. It gets a dark panel beneath
    // it and rounded corners.
    const bool fromPack = file.folder != Folder::Resource;
    if (fromPack)
        view.roundedRect(face, cardRadius, color::deepBlue);
    const Image picture = view.image(file).setSize(tileSize, Fit::Cover);
    // A picture that does not load gives way to the plain one, and the result of setFile() then
    // decides whether the tile does the lettering.
    if (!picture.isLoaded())
        return picture.setFile(plainTileImage);
    if (fromPack)
        picture.setRadius(cardRadius);
    return !fromPack;
}

void drawName(const Group& view, const Contest& contest, float left) {
    view.text(upperCase(contest.displayName),
              {.font = font::industry, .size = 32, .align = Align::Left, .maxWidth = cornerFrame.left() - 14 - left})
        .at(left, cornerFrame.centerY());
}

/// The words that say what there is to win.
void drawCaption(const Group& view, const Contest& contest, const TileFigures& figures) {
    const auto caption = [&](const char* text) {
        view.text(text, {.font = font::oswald, .size = 19, .letterSpacing = 6}).setY(captionY);
    };
    // With a prize, sweepstakes goes before rankedOnly, and what is neither is a jackpot. Without
    // one, a free-bet contest or a giveaway gets a picture where the figure would stand, and any
    // other contest gets no caption.
    if (figures.prize) {
        caption(contest.sweepstakes ? "PRIZE POOL" : figures.rankedOnly ? "TOP PRIZE" : "JACKPOT");
    } else if (contest.freeBetContest || contest.label == ContestLabel::Giveaway) {
        caption(contest.freeBetContest ? "PLAY FOR" : "ENTER THE");
        view.image(contest.freeBetContest ? "images/prize_freeBets.png" : "images/prize_giveaway.png")
            .setScale(0.5)
            .setY(prizeY);
    }
}

Group prizeDigits(const Group& view, double prize, bool rankedOnly) {
    const Group digits = view.group();
    float left = 0;
    for (const char glyph : prizeGlyphs(prize)) {
        const Image picture = digits.image(concat("images/prize_", rankedOnly ? 's' : 'g', glyph, ".png"));
        left += picture.anchored(anchor::left).setX(left).width();
    }
    // Long figures are drawn smaller: 999,999 at 0.5, and 1,000,000 or more at 0.4.
    return digits.setScale(prize < longPrize ? 0.5F : 0.4F);
}

void drawPrize(const Group& view, const TileOptions& options) {
    const TileFigures& figures = options.figures;
    // The figure decides whether anything is drawn; a prizePicture without a figure does not show.
    if (!figures.prize)
        return;
    const Object prize = options.prizePicture ? Object(view.image(*options.prizePicture).setScale(0.5))
                                              : prizeDigits(view, *figures.prize, figures.rankedOnly);
    fitInto(prize, Rect::around({0, prizeY}, {inner.width, 120}));
    if (options.prizeFadesIn)
        prize.setAlpha(0).animate({.time = prizeFade, .alpha = 1});
}

void drawFacts(const Group& view, const Contest& contest, const TileFigures& figures) {
    const auto fact = [&](const char* icon, std::string text, float x, Align align) {
        return row({view.image(icon).setSize({28, 28}),
                    view.text(std::move(text), {.font = font::oswald, .size = 25, .maxWidth = 340})},
                   8, {x, factsY}, align);
    };
    Rect guaranteed;
    if (figures.guaranteed) {
        guaranteed = fact("images/mainPrizeIcon@3x.png", concat('$', comma_value(*figures.guaranteed), " GUARANTEED"),
                          inner.left(), Align::Left);
    }
    if (figures.entries == TileFigures::Entries::Hidden)
        return;
    // The middle of the line is free only beside a short guarantee.
    const bool centred = figures.entries == TileFigures::Entries::UnderPrize &&
                         !guaranteed.intersects(Rect::around({0, factsY}, {110, 1}));
    // The strip tested above runs from -55 to 55 about the tile's middle. A guarantee that ends at
    // -60 leaves the entries centred, while one that ends at -40 sends them to the right edge.
    fact("images/iconEntries@3x.png", entry_value(contest.currentEntries), centred ? 0 : inner.right(),
         centred ? Align::Center : Align::Right);
}

struct Button {
    Image plate;
    Text label;
};

Button drawButton(const Group& view, std::string label, std::optional<Color> tint) {
    const Image plate = view.image(tint ? "images/buttonGenericRect@3x.png" : "images/mainTileButton@3x.png");
    return {plate.setFrame(buttonFrame, Fit::Stretch).setTint(tint.value_or(color::white)),
            view.text(std::move(label), {.font = font::oswald, .size = 34}).at(buttonFrame.center())};
}

void drawLock(const Group& view) {
    view.image("images/iconContestLock@3x.png").setSize({30, 30}).at(cornerFrame.center());
}

void drawLiveBadge(const Group& view) {
    const LiveBadge badge = liveBadge(view);
    badge.view.at(cornerFrame.at(0.6F, 0.5F)).setScale(0.8F);
    badge.pulse();
}

/// Locks the contest on the phone when its time has come, without waiting for the server to say so.
void runCountdown(const Group& view, const EventLoop& loop, const SharedTile& tile, const Button& button,
                  FarDate farDate) {
    view.image("images/mainCountdownTimerBackground@3x.png").setFrame(cornerFrame, Fit::Stretch);
    const Text clock = view.text("", {.font = font::oswald, .size = 24}).at(cornerFrame.center());
    // Runs long after this function has returned, so it holds copies of the handles and a share in
    // the record; the loop alone is held by reference.
    const auto tick = [=, &loop] {
        Contest& contest = *tile->contest;
        // Only an open contest is locked here, and the moment of the start itself already counts
        // as started.
        if (contest.state == ContestState::Open && contest.startTime <= loop.epochMs())
            contest.state = ContestState::Locked;
        // Another screen's tile of the same record may have been the one to lock it.
        if (contest.state != ContestState::Locked) {
            clock.setText(countdownText(contest.startTime, loop.epochMs(), farDate));
            return;
        }
        // Done once, on the tick that finds the contest locked. The clock goes last because the
        // ticking was set on it.
        tile->active = false;
        button.label.setText(lockedLabel);
        button.plate.setVisible(false);
        drawLock(view);
        clock.remove();
    };
    clock.every(1s, tick);
    // Called at once, since the clock's text is empty until the first tick, and a contest whose
    // time has already come should not look open for a second.
    tick();
}

} // namespace

TileList::TileList(App& app, const Group& parent, Rect frame, float headroom)
    : app_(app), pictures_(app.files), view_(ScrollView::create(parent, frame, {.endMargin = tileGap})),
      firstCenter_{frame.width / 2, headroom + margin + tileSize.height / 2} {}

// The count goes back to 0 along with the content, or the next tile would be placed below a gap
// left by the old ones.
void TileList::clear() {
    view_.content().clear();
    pictures_ = TilePictures(app_.files);
    count_ = 0;
}

Group TileList::add(ContestTile record, const TileOptions& options) {
    const auto tile = std::make_shared<ContestTile>(std::move(record));
    const Contest& contest = *tile->contest;
    // Tiles are placed by their centres, one tile height and 34 apart, so the third lies two such
    // steps below the first. The count goes up here, once for each tile added.
    const float down = static_cast<float>(count_++) * (tileSize.height + tileGap);
    const Group view = view_.content().group().at(firstCenter_ + Point{0, down});

    const bool freeSpin = options.onFreeSpin && contest.entrySpins > 0;
    if (drawArt(view, pictures_.contestTileImage(contest))) {
        // The free-spin picture, 92 wide and centred 32 from the left edge, ends at 78. The name
        // then starts at 88 and not at the usual 28.
        drawName(view, contest, freeSpin ? face.left() + freeSpinSize - 4 : inner.left());
        drawCaption(view, contest, options.figures);
    }
    drawPrize(view, options);
    drawFacts(view, contest, options.figures);

    if (contest.state == ContestState::Locked) {
        drawButton(view, lockedLabel, color::ink);
        // The button is drawn before live is tested, so both branches have one. A live tile gets
        // no countdown and so does not lock itself.
        drawLock(view);
    } else if (const Button button = drawButton(view, options.buttonLabel, options.buttonTint); options.live) {
        drawLiveBadge(view);
    } else {
        runCountdown(view, app_.loop, tile, button, options.farDate);
    }
    // Must follow runCountdown(), whose first tick may already have locked the contest and cleared
    // active; such a tile gets no banner.
    if (options.enteredBanner && tile->active)
        view.image("images/enteredContestBanner.png").at(0, face.top());

    if (options.onTap)
        view.tapArea(face).onTap([tile, action = options.onTap] { action(*tile); });
    // Added after the tap area of the whole face, so that it lies above it and takes its own
    // presses.
    if (freeSpin) {
        view.image("images/freeSpin@3x.png")
            .setSize({freeSpinSize, freeSpinSize})
            .at(face.left() + 32, face.top() + 34)
            .onPress([tile, action = options.onFreeSpin] { action(*tile); });
    }
    return view;
}

} // namespace pikora::ui
