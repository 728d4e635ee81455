/*
 * Runs a small physics scene: the constructor builds the fixed slabs, then a repeating timer
 * releases one token at a time until the requested number is out. One counter follows the tokens
 * released and stops the timer, the other follows those that reach the floor and is reported to
 * the owner. The timer and the floor both call back through this object, so it must stay at one
 * address while it lives.
 */
#include "scripts/rewards/tokenDrop.h"

#include "engine/stage.h"

namespace pikora {
namespace {

constexpr Duration dropPeriod = 1000ms;
constexpr float tokenRadius = 80;
constexpr float rampThickness = 10;
constexpr float rampSlope = 10;
constexpr float wallThickness = 100;
/// Tokens can wedge each other above the slot. One that passes through the others always rolls in.
constexpr Duration jamTime = 5s;

} // namespace

TokenDrop::TokenDrop(App& app, Group layer, TokenDropOptions options)
    : loop_(app.loop), layer_(std::move(layer)), options_(std::move(options)), physics_(app.stage.animator()) {
    buildChute();
    // With no tokens the timer must not start: the first drop would raise the count to 1, which
    // never equals 0, and the drops would go on.
    if (options_.tokens > 0)
        loop_.every(dropPeriod, {dropping_, [this] { dropNext(); }});
}

void TokenDrop::buildChute() {
    const Rect& area = options_.area;
    const Rect& slot = options_.slot;
    // Only the slot's top, left and right edges shape the chute; its height is not used.
    const Rect ramps{area.left(), slot.top(), area.width, rampThickness};
    physics_.addSlab(Rect::between(ramps.left(), ramps.top(), slot.left(), ramps.bottom()), rampSlope);
    physics_.addSlab(Rect::between(slot.right(), ramps.top(), ramps.right(), ramps.bottom()), -rampSlope);

    // The walls reach far above the screen, so that no token can bounce over them.
    for (const float x : {area.left() - wallThickness, area.right()})
        physics_.addSlab({x, area.top() - 4 * area.height, wallThickness, 5 * area.height});

    // The count is raised before the call, so the first arrival reports 1. The callback must be
    // set, since calling an empty std::function throws. The delayed removal holds its own copy of
    // the token's handle, as the reference does not outlast this call.
    physics_.addSlab({area.left(), area.bottom(), area.width, wallThickness}, 0, [this](const Object& token) {
        token.after(100ms, [token] { token.remove(); });
        options_.onArrival(++arrived_);
    });
}

void TokenDrop::dropNext() {
    constexpr float entranceHeight = 50;
    // The result is a float so that a draw of 3 divided by 10 gives 0.3 of the width; with
    // integers it would give 0.
    const auto random = [this](int low, int high) { return static_cast<float>(loop_.random(low, high)); };
    const Rect entrance = options_.entrance.value_or(options_.area);
    const Image token = layer_.image("images/tokenSubmissionToken@3x.png")
                            .setSize({2 * tokenRadius, 2 * tokenRadius})
                            .at(entrance.at(random(3, 8) / 10, 0) - Point{0, entranceHeight});
    physics_.addBall(
        token,
        {.radius = tokenRadius, .bounce = 0.7F, .impulse = {random(100, 300), random(50, 300)}, .solidFor = jamTime});
    // Ends only the release of new tokens; those already falling go on to the floor.
    if (++dropped_ == options_.tokens)
        dropping_.end();
}

} // namespace pikora
