// Balls that fall and bounce among fixed slabs. Each ball carries a display object along.
//
// The world is stepped by the app's clock, in steps of one fixed length, so the same drop always plays out the same.
// It stops when it is destroyed.
#pragma once

#include "engine/object.h"

namespace pikora {

struct BallOptions {
    float radius = 0;
    float density = 1;
    float friction = 0.2F;
    /// The share of its speed that it keeps in a collision.
    float bounce = 0;
    /// The push that it starts with; a heavier ball gets less speed from it.
    Point impulse;
    /// After this long it passes through other balls, so that no heap can hold it for ever.
    std::optional<Duration> solidFor;
};

class Physics {
public:
    using HitListener = std::function<void(const Object& ball)>;

    explicit Physics(Animator& animator);
    ~Physics();

    /// An unseen body, turned about its centre. `onHit` hears of each ball once, when that first touches it.
    void addSlab(Rect frame, float rotation = 0, HitListener onHit = {});
    /// The ball starts where `view` stands, and leaves the world when that is removed.
    void addBall(const Object& view, const BallOptions& options);

private:
    class World;

    std::unique_ptr<World> world_;
    Lifetime stepping_;
};

} // namespace pikora
