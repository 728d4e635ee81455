/*
 * Draws square pictures out of sight and saves them as files for sharing. Each builder opens a
 * card with startCard(), which sets the timers for saving and removal, and then draws on the
 * returned group before the event loop gets control back. All drawing is done on one 720 by 720
 * canvas, and a CardFormat gives the scale and the lifetime. The contest builders return without a
 * card if there is no current contest, while the prize builder needs just its key. That key names
 * the file, so the contest builders, which all use the contest's id, write to the same one.
 */
#include "ui/shareCards.h"

#include "base/text.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/sharing.h"
#include "engine/stage.h"
#include "ui/layout.h"
#include "ui/pickRecap.h"
#include "ui/style.h"

#include <algorithm>

namespace pikora {
namespace {

using namespace ui;

/// Every card is laid out on this square, and then scaled to its own side.
constexpr Rect canvas{0, 0, 720, 720};
// Must stay shorter than the life of every format, or the card would be gone before it is
// captured. The shortest life below is 1500 ms.
constexpr Duration saveDelay = 500ms;

struct CardFormat {
    // What the canvas's 720 is scaled to, and also the side of the square that is captured.
    float side = 0;
    /// How long the drawing is kept.
    Duration life{};
};

constexpr CardFormat standardFormat{361, 20'000ms};
constexpr CardFormat freeFormFormat{306, 1500ms};
constexpr CardFormat showFormat{580, 1500ms};
constexpr CardFormat prizeFormat{180.5F, 2000ms};

/// A length in a card's own units, as drawn on the canvas.
constexpr float onCanvas(CardFormat format, float length) {
    // Undoes the scale that startCard() sets. On the standard card 125 becomes 125 * 720 / 361,
    // about 249, which the scale brings back to 125.
    return length * canvas.width / format.side;
}

/// The free-form card's pick stands out in a lighter yellow than the house's.
constexpr Color pickYellow{1, 0.980F, 0};

/// An empty canvas, which is saved with whatever has been drawn on it by then.
Group startCard(App& app, std::string_view key, CardFormat format) {
    // The scale and the captured square come from the same side, so the canvas fills the picture
    // exactly.
    const Group card = app.stage.offscreen().group().setScale(format.side / canvas.width);
    const File file = shareCardFile(key);
    // Announced before the wait begins and matched by cardFinished(), which is called whether or
    // not the file could be written, so that a share waiting for this file gets an answer either
    // way.
    app.sharing.cardStarted(file);
    const auto save = [&app, card, file, side = format.side] {
        const std::string picture = app.stage.capture(card, {0, 0, side, side});
        // An older card would show picks that the user has since changed.
        if (picture.empty() || !app.files.write(file, picture))
            app.files.remove(file);
        app.sharing.cardFinished(file);
    };
    app.loop.after(saveDelay, {app, save});
    card.after(format.life, [card] { card.remove(); });
    return card;
}

Image logo(const Group& card) {
    return card.image("images/orvelPikoraVerticalLogo.png").setSize({88, 88});
}

void challengeHeader(const Group& card, Color tint) {
    const Text challenge = card.text("CHALLENGE MY PICK?", {.font = font::industry, .size = 46, .color = tint});
    row({logo(card), challenge}, 20, {canvas.centerX(), 72});
}

void pictureHeader(const Group& card, const File& picture) {
    card.image(picture).setFrame({margin, 20, canvas.width - 2 * margin, 104});
}

// The two progressive labels bring a ready-made picture, and Nascar has no header at all. The
// others get the logo and two lines of text: the logo, 88 wide and centred on 72, spans 28 to 116,
// and the text starts 20 further on, at 136.
void standardHeader(const Group& card, ContestLabel label) {
    switch (label) {
    case ContestLabel::NcaafPick6Progressive: return pictureHeader(card, "images/fillTheVaultShareText.png");
    case ContestLabel::NflPick6Progressive: return pictureHeader(card, "images/NFLFillTheVaultShareText.png");
    case ContestLabel::Nascar: return;
    default: break;
    }
    logo(card).at(margin + 44, 72);
    TextStyle style{.font = font::industry, .size = 44, .color = color::deepBlue, .align = Align::Left};
    card.text("CHALLENGE MY PICKS?", style).at(136, 54);
    style.size = 28;
    card.text("6 PICKS TO WIN FREE CASH", style).at(136, 98);
}

// The league is looked at before the label, so an MLB contest gets its own hero whatever its
// label, although standardHeader() goes by the label alone.
const char* standardHero(const Contest& contest) {
    if (contest.league == "MLB")
        return "shareEntryBigDorvan";
    switch (contest.label) {
    case ContestLabel::NcaafPick6Progressive: return "fillTheVaultOutrights";
    case ContestLabel::Nascar: return "shareImageNASCAR";
    case ContestLabel::NflPick6Progressive: return "NFLFillTheVaultShare";
    default: return "tolvarPikoraShare";
    }
}

// The order decides between overlapping cases: the Brannock label goes before the league, and the
// league before the other labels.
const char* freeFormHero(const Contest& contest) {
    if (contest.label == ContestLabel::Brannock)
        return "shareEntryBrannockCrop";
    if (contest.league == "MLB")
        return "shareEntryDorvan";
    switch (contest.label) {
    case ContestLabel::Nascar: return "shareImageNASCAR";
    case ContestLabel::NflTnfProgressive: return "TNFFillTheVaultShare";
    default: return "shareEntryTolvarCrop";
    }
}

void answerBox(const Group& card, Rect box, const Contest& contest, const std::string& pickText,
               const std::optional<std::string>& percentText) {
    card.image("images/userAnswerRectangle.png").setFrame(box, Fit::Stretch);
    // In the free-form card's box, which is 480 wide from x 0, the words may run from 28 to 390.
    // The 90 kept free on the right is where the hero overlaps the box.
    const Rect inside = Rect::between(box.left() + margin, box.top() + 20, box.right() - 90, box.bottom() - 20);
    const Group words = card.group();
    Column column({0, 0}, Align::Left);
    column.add(words.text("YOUR PICK", {.font = font::industry, .size = 50}));

    // A football pick is mostly a short figure, which can be large; a longer one, such as a player's name, is made
    // only as much smaller as the box needs, and what does not fit even at the usual size wraps at that size.
    const float usualSize = onCanvas(freeFormFormat, 16);
    TextStyle style{
        .font = font::oswald, .size = onCanvas(freeFormFormat, 40), .color = pickYellow, .align = Align::Left};
    Text pick = words.text(pickText, style);
    // Width is taken to grow in step with size, so one measurement gives the size that fills the
    // line. With 362 to fill, an NFL pick that measures 724 at the full size of about 94 is drawn
    // again at 47. One that measures 1000 would need 34, which is under the usual size of about
    // 37.6, so it wraps instead. The floor of 1 keeps an empty pick from dividing by zero.
    if (const float fitted = style.size * inside.width / std::max(pick.width(), 1.F);
        contest.league == "NFL" && fitted < style.size && fitted >= usualSize) {
        pick.remove();
        style.size = fitted;
        pick = words.text(pickText, style);
    } else if (contest.league != "NFL" || fitted < usualSize) {
        // Outside the NFL a pick gets the usual size however short it is.
        pick.remove();
        style.size = usualSize;
        style.width = inside.width;
        style.maxLines = 2;
        pick = words.text(pickText, style);
    }
    column.add(pick, 6);
    if (percentText)
        column.add(agreementLine(words, *percentText, 30, pickYellow), 6);
    place(words, anchor::left, inside.at(0, 0.5));
}

// The key goes into the file name as it stands, so art for a further prize is found by its name
// alone, with no list to extend here.
File prizeArt(const App& app, std::string_view family, std::string_view prizeKey) {
    const auto artOf = [family](std::string_view key) -> File {
        return concat("images/prizeWheelModalAssets/", family, key, " Medium.png");
    };
    return app.files.exists(artOf(prizeKey)) ? artOf(prizeKey) : artOf("GENERAL");
}

} // namespace

File shareCardFile(std::string_view key) {
    return {concat("shareImage", key, ".png"), Folder::Temporary};
}

void createShareScreenshot(App& app) {
    const ContestPtr contest = app.data.currentContest;
    if (!contest)
        return;
    const Group card = startCard(app, contest->id, standardFormat);
    goldPanel(card, canvas);
    standardHeader(card, contest->label);
    cornerFigure(card, standardHero(*contest), Rect::between(330, 136, canvas.right(), canvas.bottom()));
    // Without stored answers the summary is made from an empty set, and the card is still drawn
    // and saved.
    const auto picks = summarizePicks(*contest, app.data.storedAnswers.value_or(StoredAnswers{}));
    pickPlates(app, card, Rect::between(margin, 136, 320, canvas.bottom() - margin), picks, "win by",
               {onCanvas(standardFormat, 125), onCanvas(standardFormat, 40)});
}

void createShareScreenshotFreeForm(App& app, const std::string& questionText,
                                   const std::optional<std::string>& percentText, const std::string& pickText) {
    const ContestPtr contest = app.data.currentContest;
    if (!contest)
        return;
    // The box ends at y 580, and other pieces are fitted to that: the picture below it on the
    // progressive card starts at 592, and the smoke, a strip 140 high at the foot of the canvas,
    // starts at 580.
    constexpr Rect box{0, 310, 480, 270};
    const Group card = startCard(app, contest->id, freeFormFormat);
    goldPanel(card, canvas);
    if (contest->label == ContestLabel::NflTnfProgressive) {
        pictureHeader(card, "images/TNFFillTheVaultShareText.png");
        card.image("images/TNFFillTheVaultShareTOS.png").setFrame({margin, box.bottom() + 12, 340, 68});
    } else {
        challengeHeader(card, color::deepBlue);
    }
    card.text(questionText, {.font = font::condensed, .size = 42, .color = color::ink, .width = 648, .maxLines = 3})
        .at(canvas.centerX(), 204);
    answerBox(card, box, *contest, pickText, percentText);
    if (contest->label == ContestLabel::Brannock)
        card.image("images/shareEntrySmoke.png").setFrame(canvas.bottomStrip(140), Fit::Stretch);
    // Comes last so that the hero lies over the box and the smoke. Its left edge, 390, is where
    // answerBox() ends its words; moving one means moving the other.
    cornerFigure(card, freeFormHero(*contest), Rect::between(390, 270, canvas.right(), canvas.bottom()));
}

void createShareScreenshotHiddenVoice(App& app, const std::string& pickName, int percent,
                                      const std::string& singerKey) {
    const ContestPtr contest = app.data.currentContest;
    if (!contest)
        return;
    const Group card = startCard(app, contest->id, showFormat);
    card.image("images/hiddenVoiceSocialShareBG@3x.png").setFrame(canvas, Fit::Cover);
    challengeHeader(card, color::white);
    card.text(showQuestionText(*contest), {.font = font::neuePlak, .size = 36, .width = 576, .maxLines = 2})
        .at(canvas.centerX(), 176);
    showPickBanner(card, {0, 244, canvas.width, 290}, {pickName, percent, singerKey});
    tuneInLine(card, "images/hiddenVoiceShareLogo@3x.png").at(canvas.centerX(), 626);
}

File prizeCardArt(const App& app, std::string_view prizeKey) {
    return prizeArt(app, "share-winning-card-", prizeKey);
}

File prizeClaimArt(const App& app, std::string_view prizeKey) {
    return prizeArt(app, "claim-prize-", prizeKey);
}

void createPrizeWheelShareScreenshot(App& app, const std::string& prizeKey) {
    // The file is named after the prize even when the general picture is drawn, so two prizes
    // without art of their own still have separate files.
    startCard(app, prizeKey, prizeFormat).image(prizeCardArt(app, prizeKey)).setFrame(canvas);
}

} // namespace pikora
