/*
 * Simulates balls falling among fixed boxes in a Box2D world and copies their motion to display
 * objects. Each frame `advance` drops the balls whose view is gone, takes as many fixed steps as
 * the time allows, moves the views and then runs the hit listeners. Contacts are noted during a
 * step but reported after it, since Box2D lets no body be made or destroyed meanwhile. Callers use
 * content units and degrees, the world metres and radians.
 */
#include "engine/physics.h"

#include "base/lists.h"

#include <box2d/box2d.h>

#include <list>
#include <numbers>

namespace pikora {
namespace {

// Box2D is tuned for moving bodies of roughly 0.1 to 10 metres; a ball of radius 30 becomes one of
// 1 metre.
constexpr float unitsPerMetre = 30;
/// A screen is some forty metres tall, where the earth's own pull would look like slow motion.
constexpr float gravity = 40;
constexpr Duration stepTime = 8ms;
/// After a stall the world skips time rather than racing to catch up.
constexpr Duration longestFrame = 100ms;
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr float degreesPerRadian = 180 / std::numbers::pi_v<float>;

// Box2D gives a fixture category 1 by default, and `addSlab` relies on that, so this value must
// stay 1.
constexpr uint16 slabCategory = 1;
constexpr uint16 ballCategory = 2;

b2Vec2 toMetres(Point point) {
    return {point.x / unitsPerMetre, point.y / unitsPerMetre};
}

} // namespace

class Physics::World : private b2ContactListener {
public:
    World() { world_.SetContactListener(this); }

    void addSlab(Rect frame, float rotation, HitListener onHit) {
        b2BodyDef definition;
        definition.position = toMetres(frame.center());
        definition.angle = rotation / degreesPerRadian;
        b2PolygonShape box;
        // `SetAsBox` takes half extents: a frame 60 units wide reaches 1 metre to each side of its
        // centre.
        box.SetAsBox(frame.width / 2 / unitsPerMetre, frame.height / 2 / unitsPerMetre);
        b2Body* body = world_.CreateBody(&definition);
        body->CreateFixture(&box, 0);
        if (onHit)
            listeners_.emplace(body, std::move(onHit));
    }

    void addBall(const Object& view, const BallOptions& options) {
        b2BodyDef definition;
        definition.type = b2_dynamicBody;
        definition.position = toMetres(view.position());
        definition.allowSleep = false;
        b2CircleShape circle;
        circle.m_radius = options.radius / unitsPerMetre;
        b2FixtureDef material;
        material.shape = &circle;
        material.density = options.density;
        material.friction = options.friction;
        material.restitution = options.bounce;
        material.filter.categoryBits = ballCategory;
        b2Body* body = world_.CreateBody(&definition);
        body->CreateFixture(&material);
        // The impulse is not converted from units. A ball of radius 30 and density 1 has a mass of
        // about 3.14, so an impulse of 6.28 starts it at 2 metres, or 60 units, a second.
        body->ApplyLinearImpulseToCenter({options.impulse.x, options.impulse.y}, true);
        balls_.push_back({.view = view, .body = body, .solidFor = options.solidFor});
    }

    void advance(Duration time) {
        dropRemovedBalls();
        // What is left below one step carries over: a frame of 20 ms takes two steps and leaves 4
        // ms, and the next takes three and leaves none.
        for (unstepped_ += std::min(time, longestFrame); unstepped_ >= stepTime; unstepped_ -= stepTime)
            world_.Step(std::chrono::duration<float>(stepTime).count(), velocityIterations, positionIterations);
        for (Ball& ball : balls_) {
            const b2Vec2 position = ball.body->GetPosition();
            ball.view.at(position.x * unitsPerMetre, position.y * unitsPerMetre)
                .setRotation(ball.body->GetAngle() * degreesPerRadian);
            age(ball, time);
        }
        // Listeners may change the world, which is locked during a step.
        for (const auto& report : std::exchange(reports_, {}))
            report();
    }

private:
    struct Ball {
        Object view;
        b2Body* body = nullptr;
        std::optional<Duration> solidFor;
        std::vector<const b2Body*> slabsHit;
    };

    static void age(Ball& ball, Duration time) {
        if (!ball.solidFor)
            return;
        *ball.solidFor -= time;
        if (*ball.solidFor > 0ms)
            return;
        // Emptied so that the filter is changed only once.
        ball.solidFor.reset();
        b2Filter filter = ball.body->GetFixtureList()->GetFilterData();
        // Box2D lets two fixtures collide only if each accepts the other, so this ball now passes
        // even through balls that are still solid.
        filter.maskBits = slabCategory;
        ball.body->GetFixtureList()->SetFilterData(filter);
    }

    // Must run outside a step, as it destroys bodies. The entry goes along with its body, so that
    // no `Ball` keeps a dangling pointer.
    void dropRemovedBalls() {
        balls_.remove_if([this](const Ball& ball) {
            if (!ball.view)
                world_.DestroyBody(ball.body);
            return !ball.view;
        });
    }

    void BeginContact(b2Contact* contact) override {
        const b2Body* first = contact->GetFixtureA()->GetBody();
        const b2Body* second = contact->GetFixtureB()->GetBody();
        // Either fixture may be the slab's, so both orders are tried. Two balls match neither way,
        // since only slabs have listeners.
        noteHit(first, second);
        noteHit(second, first);
    }

    void noteHit(const b2Body* slab, const b2Body* other) {
        const HitListener* listener = valueAt(listeners_, slab);
        Ball* ball = listener ? findIf(balls_, [other](const Ball& it) { return it.body == other; }) : nullptr;
        if (!ball || holds(ball->slabsHit, slab))
            return;
        ball->slabsHit.push_back(slab);
        // The pointer to the listener stays good until the report runs, because map entries do not
        // move and slabs are never taken out.
        reports_.emplace_back([listener, view = ball->view] { (*listener)(view); });
    }

    b2World world_{{0, gravity}};
    std::list<Ball> balls_;
    std::map<const b2Body*, HitListener> listeners_;
    std::vector<std::function<void()>> reports_;
    Duration unstepped_{};
};

Physics::Physics(Animator& animator) : world_(std::make_unique<World>()) {
    // `stepping_` is declared after `world_` and so is destroyed before it, which ends the
    // callback while the world still exists.
    animator.everyFrame({stepping_, [this](Duration time) { world_->advance(time); }});
}

// Defined here because the `unique_ptr` needs the complete `World` to delete it.
Physics::~Physics() = default;

void Physics::addSlab(Rect frame, float rotation, HitListener onHit) {
    world_->addSlab(frame, rotation, std::move(onHit));
}

void Physics::addBall(const Object& view, const BallOptions& options) {
    world_->addBall(view, options);
}

} // namespace pikora
