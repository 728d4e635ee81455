#include "core/stageBackground.h"

#include "engine/stage.h"

#include <array>

namespace pikora {
namespace {

/// In fractions of the content area.
struct Drift {
    Point start;
    Point way;
};

constexpr std::array drifts = {
    Drift{.start = {0.5F, -0.05F}, .way = {0.15F, -0.15F}},
    Drift{.start = {0.45F, 0.4F}, .way = {-0.15F, 0.15F}},
    Drift{.start = {0, 1}, .way = {-0.15F, -0.15F}},
};
constexpr Duration legTime = 20s;
/// The shapes move half a unit in this time. A step for every frame would look the same and never let the phone rest.
constexpr Duration stepTime = 48ms;

/// From 0 up to 1 in one leg, and down again in the next.
float shareOfWay(Duration elapsed) {
    const Duration fromTurn = std::chrono::abs(elapsed % (2 * legTime) - legTime);
    return 1 - static_cast<float>(fromTurn.count()) / static_cast<float>(legTime.count());
}

} // namespace

void drawStageBackground(Stage& stage) {
    const Group layer = stage.background();
    const Rect visible = stage.visible();
    layer.rect(Rect::around(visible.center(), {2 * visible.width, 2 * visible.height}), mainBackgroundColor);

    for (const Drift& drift : drifts) {
        const Image shape = layer.image("images/backgroundRectangle.png");
        const auto place = [&stage, shape, drift, began = stage.loop().now()] {
            const float share = shareOfWay(stage.loop().now() - began);
            shape.at(stage.content().at(drift.start.x + drift.way.x * share, drift.start.y + drift.way.y * share));
        };
        place();
        shape.every(stepTime, place);
    }
}

} // namespace pikora
