// The race pick screen: one page per driver, with a slider for the band of positions in which they will finish.
#include "core/analytics.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/location.h"
#include "model/picks.h"
#include "model/racing.h"
#include "platform/media.h"
#include "platform/phone.h"
#include "scripts/entry/pickScreen.h"
#include "scripts/entry/positionSlider.h"
#include "ui/backgrounds.h"
#include "ui/entityLogo.h"
#include "ui/layout.h"

namespace pikora {
namespace {

constexpr float backdropHeight = 1400;
/// The empty top of the backdrop, which goes behind the header so that no floodlight shines through a text.
constexpr float skyHeight = 350;
constexpr float sliderHeight = 112;
constexpr float captionHeight = 72;
// The name box is the base of the stack beside the driver: the car and the figures are placed from
// its edges.
constexpr Size nameBoxSize{340, 124};
constexpr float carSize = 200;
constexpr float figuresHeight = 104;
/// A driver's picture is two thirds as wide as it is tall.
constexpr float driverAspect = 2.F / 3;
// Upper limit for the driver's height; at 660 the picture is 440 wide.
constexpr float tallestDriver = 660;

// Both lines share the left edge and a width limit of 340 - 80 = 260. One style serves for both,
// with its font and size changed between the lines.
void drawName(const Group& parent, Rect box, const PartMetaData& driver) {
    parent.image("images/nameBox@3x.png").setFrame(box, Fit::Stretch);
    const float left = box.left() + 44;
    TextStyle style{.font = ui::font::oswaldLight, .size = 30, .align = Align::Left, .maxWidth = box.width - 80};
    parent.text(driverNameLine(driver.firstName), style).at(left, box.top() + 33);
    style.font = ui::font::oswaldBold;
    style.size = 54;
    parent.text(driverNameLine(driver.lastName), style).at(left, box.top() + 82);
}

// The label sits a fifth of the way down the frame and the figure about two thirds down, so
// figures in neighbouring columns line up.
void drawFigure(const Group& parent, Rect frame, std::string label, std::string figure) {
    parent.text(std::move(label), {.font = ui::font::oswald, .size = 22, .color = ui::color::mist})
        .at(frame.at(0.5F, 0.2F));
    parent
        .text(std::move(figure),
              {.font = ui::font::industry, .size = 46, .color = ui::color::gold, .maxWidth = frame.width - 16})
        .at(frame.at(0.5F, 0.66F));
}

/// The driver stands at the right, on the bottom of `area`; the car, the name and the figures are stacked beside.
void drawDriver(App& app, const Group& page, Rect area, const PartMetaData& driver) {
    // A stage 600 high gives a driver 588 high and 392 wide. From a height of 672 on, the limit of
    // 660 applies.
    const float height = std::min(area.height - 12, tallestDriver);
    ui::entityLogo(app, page, {.athleteId = driver.assetId, .type = EntityType::RacecarDriver}, height)
        .setSize({height * driverAspect, height})
        .at(area.centerX() + 170, area.bottom() - height / 2);

    // The stack is laid out around the origin in its natural size, and then fitted and moved as
    // one group. Its parts therefore need no knowledge of the stage.
    const Group stack = page.group();
    const Rect box = Rect::around({}, nameBoxSize);
    // The row of figures is 340 - 70 = 270 wide, which makes two columns of 135 with the divider
    // between them. It starts 20 below the name box.
    const Rect figures{box.left() + 16, box.bottom() + 20, box.width - 70, figuresHeight};
    // The centre lies 100 - 16 = 84 above the box, so a car picture 200 high reaches 16 into it.
    ui::entityLogo(app, stack, {.athleteId = driver.assetId, .type = EntityType::Racecar}, carSize)
        .at(figures.centerX(), box.top() - carSize / 2 + 16);
    drawName(stack, box, driver);
    drawFigure(stack, figures.column(0, 2), "AVG. FINISH", driver.stats);
    stack.image("images/dividerLine@3x.png").setSize({2, figures.height}, Fit::Stretch).at(figures.center());
    drawFigure(stack, figures.column(1, 2), "START POS", driver.position);
    ui::fitInto(stack, area.above(area.bottom() - 16));
    // Has to follow fitInto, because the left edge of the stack is known only once its final size
    // and place are set. Only x changes here.
    stack.moveBy(area.left() - stack.left(), 0);
}

// The screen is cut into bands: the caption, an optional band for the experts, the stage with the
// driver, and the slider at the bottom. A move of the slider goes through pickBand into the base
// class's picks and, where stored answers exist, into the app's data. Once the entry is accepted,
// raceOffer decides which overlay follows.
class LineupSelectNASCAR final : public PickScreen {
public:
    using PickScreen::PickScreen;

private:
    void create() override {
        const Rect caption = body().below(topBar().bottom() + 16).topStrip(captionHeight);
        const Rect slider = body().bottomStrip(sliderHeight);
        // The band for the experts takes height only when there are experts; without them the
        // driver's stage starts right under the caption.
        const float pagesTop = caption.bottom() + (hasExperts() ? ExpertStrip::bandHeight : 0);
        const QuestionPart& first = contest().question(0).firstPart();

        ui::background(*this, ui::color::navy);
        // The backdrop starts 350 above the pages. With pagesTop at 330 it begins at -20 and its
        // empty part ends exactly where the driver's stage begins.
        const Rect backdrop = visible().below(pagesTop - skyHeight).topStrip(backdropHeight);
        view().image("images/fighterBg@3x.png").setFrame(backdrop, Fit::Cover);
        view().image("images/frontClouds@3x.png").setFrame(visible().above(slider.top()).bottomStrip(260), Fit::Cover);
        view().image("images/NASCAR@3x.png").scaleToHeight(60).at(topBar().center() + Point{0, -2});
        view()
            .text(first.metaData.eventName,
                  {.font = ui::font::oswald, .size = 24, .color = ui::color::mist, .maxWidth = 420})
            .at(topBar().centerX(), topBar().bottom() - 10);
        // Picks kept from earlier are restored from the app's data. When there are none, an empty
        // set of answers is used.
        buildShell({.answers = optionAnswers(contest(), data().storedAnswers.value_or(StoredAnswers())),
                    .look = {.bar = std::nullopt,
                             .arrows = ui::color::white,
                             .openBubble = ui::color::mist,
                             .closedBubble = ui::color::white,
                             .count = ui::color::mist},
                    .reportsBrowsing = true,
                    .submitAction = "entrySubmitSelectNASCAR",
                    .storesOdds = true});
        // The first question's text serves for the whole contest, so it goes in the front layer
        // once instead of on each page.
        frontLayer()
            .text(first.description, {.font = ui::font::proximaSemibold,
                                      .size = 28,
                                      .width = caption.width * 0.8F,
                                      .maxLines = 2,
                                      .lineSpacing = 0.9F})
            .at(caption.at(0.5F, 0.45F));
        // Starts at the bottom of the caption, in the band that pagesTop has kept free of the
        // pages.
        addExpertStrip(body().below(caption.bottom()), true);
        // The pages get the same stage and the same slider frame, so nothing shifts from one
        // driver to the next.
        for (int question = 0; question < pageCount(); ++question)
            buildPage(question, body().below(pagesTop).above(slider.top()), slider);
    }

    void buildPage(int question, Rect stage, Rect slider) {
        const QuestionPart& part = contest().question(question).firstPart();
        drawDriver(app(), page(question), stage, part.metaData);
        // The slider starts from the pick that the shell was given. Its callbacks outlive this
        // call, so they hold the question number by value.
        positionSlider(page(question), slider, part.options,
                       {.picked = pick(question).option(),
                        .onPick = [this, question](int option) { pickBand(question, option); },
                        .onTouchDown = [this] { app().analytics.report("answerSliderInteraction"); }});
    }

    void pickBand(int question, int option) {
        tick();
        setPick(question, optionPick(option));
        // Existing stored answers are replaced with the full current set, so that create can
        // restore them later. When none are stored, none are made here.
        if (data().storedAnswers)
            data().storedAnswers = answers();
    }

    void openExpertHelp() override {
        // The base class opens the help first; the sounds are stopped after that.
        PickScreen::openExpertHelp();
        app().media.stopSounds();
    }

    /// The offer lies over the picks, so that closing it leads back to them.
    void onAccepted(const LineupReply& reply) override {
        const SceneChange fade{.effect = Effect::Fade, .time = 500ms};
        // The choice rests on the contest, the location check and whether the reply lists odds.
        // There is no default, so a RaceOffer value added later would open no overlay until it
        // gets a case.
        switch (raceOffer(contest(), app().location.checkXSellValidity(), reply.listsOdds)) {
            using enum RaceOffer;
        case ShortConfirmation: return navigation().showOverlay(screens::entryConfirm, {.effect = Effect::CrossFade});
        case ParlayPrompt: return navigation().showOverlay(screens::entryConfirmXSellPrompt);
        case SportsbookOffer: return navigation().showOverlay(screens::entryConfirmXSellOverlay, fade);
        case PartnerPrompt: return navigation().showOverlay(screens::entryConfirmXSellPromptNonLegal, fade);
        case Confirmation: return navigation().showOverlay(screens::entryConfirmOverlay, fade);
        }
    }

    void show(Phase phase) override {
        // The status bar and the scene are set once per appearance, in the Will phase; the other
        // phases have nothing to do.
        if (phase != Phase::Will)
            return;
        app().phone.setStatusBar(StatusBar::LightTransparent);
        navigation().enterScene(screens::main);
    }

    void hide(Phase phase) override {
        // The results scene and the sounds are dealt with before the base class hears of the
        // phase. The base class is told of each phase, not just this one.
        if (phase == Phase::Will) {
            navigation().removeScene(screens::resultsNASCAR);
            app().media.stopSounds();
        }
        PickScreen::hide(phase);
    }
};

} // namespace

void phone_lineupSelectNASCAR(Navigation& navigation) {
    navigation.add<LineupSelectNASCAR>(screens::lineupSelectNASCAR);
}

} // namespace pikora
