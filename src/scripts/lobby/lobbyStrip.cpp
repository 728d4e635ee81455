#include "scripts/lobby/lobbyStrip.h"

#include "core/app.h"
#include "core/applicationData.h"
#include "core/navigation.h"
#include "imageSheets/imageSheets.h"
#include "ui/style.h"

namespace pikora {
namespace {

constexpr float scoresShare = 0.76F;

Rect scoresPart(Rect strip) {
    return {strip.x, strip.y, strip.width * scoresShare, strip.height};
}

Sequence switchAnimation(bool turningOn) {
    const char* first = turningOn ? "Toggle Animation_00000" : "Toggle Animation_00030";
    return {.start = imageSheets::onOffSwitch().getFrameIndex(first).value_or(1), .count = 30, .time = 500ms};
}

} // namespace

LobbyStrip::LobbyStrip(App& app, const Group& parent, Rect frame, std::function<void()> onSwitched)
    : app_(app), view_(parent.group()), ticker_(app, parent, scoresPart(frame).inset(ui::margin, 0)),
      onSwitched_(std::move(onSwitched)) {
    const Rect scores = scoresPart(frame);
    // A picture keeps its size in whole pixels wherever it stands, so at some densities it ends a row short of the
    // list below. The ground under it fills that row, and the lobby stays opaque: a screen with a seam through it
    // costs a blend wherever it slides or fades.
    view_.rect(frame, ui::color::navy);
    view_.image("images/lobbyHeaderContainer.png").setFrame(frame, Fit::Stretch);
    view_
        .text("See All Scores >",
              {.size = 18, .color = ui::color::blue.mixed(ui::color::white, 0.4F), .align = Align::Left})
        .at(frame.left() + ui::margin, frame.bottom() - 17);
    view_.tapArea(scores).onTap(
        [this] { app_.navigation.gotoScene(screens::scoreCenter, {.effect = Effect::SlideUp, .time = 350ms}); });
    drawSwitch(Rect::between(scores.right(), frame.top(), frame.right(), frame.bottom()));
}

void LobbyStrip::drawSwitch(Rect frame) {
    const Point center = frame.center() + Point{0, 3};
    view_.text("Show Entered ", {.size = 18, .color = ui::color::mist}).at(center + Point{2, -35});
    // An animation starts from the state that it leaves.
    switch_ = view_
                  .sprite(std::make_shared<ImageSheet>(imageSheets::onOffSwitch().getSheet()),
                          switchAnimation(!app_.data.showAllGames).start)
                  .setScale(0.72F)
                  .at(center);
    const TextStyle stateStyle{.font = ui::font::oswald, .size = 15, .color = ui::color::mist};
    view_.text("OFF", stateStyle).at(center + Point{-36, 36});
    view_.text("ON", stateStyle).at(center + Point{36, 36});
    view_.tapArea(frame).onTap([this] { flipSwitch(); });
}

void LobbyStrip::flipSwitch() const {
    bool& on = app_.data.showAllGames;
    on = !on;
    switch_.play(switchAnimation(on));
    view_.after(on ? 300ms : 400ms, onSwitched_);
}

} // namespace pikora
