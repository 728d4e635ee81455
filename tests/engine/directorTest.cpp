/*
 * Drives a Director over the fixture's stage with scenes that write each handler call into one
 * shared trace, and checks the order of the calls by comparing that trace as text. A scene's
 * factory gives it a reporter, which first appends to the trace and then runs a hook that a test
 * may have left for that very event. Effects progress when a test advances the loop, so a check
 * made between two advances sees a change that is still under way. The drawing tests count the
 * layer pictures in the composed frame instead.
 */
#include "engine/director.h"
#include "engine/stageFixture.h"

namespace pikora::test {
namespace {

class Scenes : public StageFixture {
protected:
    /// Notes its handlers: "a+" for create, "a<" and "a(" for show, "a>" and "a)" for hide, "a-" for destroy.
    class Traced final : public Scene {
    public:
        Traced(const Group& root, std::function<void(const char*)> report) : Scene(root), report_(std::move(report)) {}

    private:
        void create() override {
            view().rect({0, 0, 640, 1140}, Color::white());
            report_("+");
        }
        // A "<" with no "(" after it means that the effect is still running: the second phase is
        // reported once it is over.
        void show(Phase phase) override { report_(phase == Phase::Will ? "<" : "("); }
        void hide(Phase phase) override { report_(phase == Phase::Will ? ">" : ")"); }
        void destroy() override { report_("-"); }

        std::function<void(const char*)> report_;
    };

    // The event is noted before its hook runs, so whatever the hook sets off appears after it in
    // the trace. Extracting the hook first makes it run once, and lets it change the map while it
    // runs. The factory captures the fixture, which has to outlive the scenes.
    Director::Factory scene(const std::string& name) {
        return [this, name](const Group& root) {
            return std::make_unique<Traced>(root, [this, name](const char* event) {
                trace += name + event + " ";
                if (const auto hook = hooks.extract(name + event))
                    hook.mapped()();
            });
        };
    }
    void go(const std::string& name, Effect effect = Effect::None) { director.gotoScene(name, scene(name), {effect}); }
    void overlay(const std::string& name, SceneChange change = {}) { director.showOverlay(name, scene(name), change); }
    std::string taken() { return std::exchange(trace, {}); }

    // Keyed by name and mark, such as "b+". Declared before the director and thus destroyed after
    // it, so a handler that runs while the director is torn down still finds the map.
    std::map<std::string, std::function<void()>> hooks;
    Director director{stage};
};

TEST_F(Scenes, StayBuiltAndRunTheirHandlersAroundTheEffect) {
    go("a");
    EXPECT_EQ(taken(), "a+ a< a( ");
    go("b", Effect::SlideLeft);
    EXPECT_EQ(taken(), "a> b+ b< ");
    loop.advanceBy(defaultTransitionTime);
    EXPECT_EQ(taken(), "a) b( ");
    go("a");
    go("a");
    // There is no "a+", since the scene was kept from its first visit. Going to the scene already
    // in front hides and shows it again, but leaves "b" as the previous one.
    EXPECT_EQ(taken(), "b> a< b) a( a> a) a< a( ");
    EXPECT_EQ(director.previousScene(), "b");
    EXPECT_EQ(director.frontView().frameOnStage(), stage.visible());
}

TEST_F(Scenes, EachIsDrawnAsOnePictureWhileAnEffectMovesItOrCoversIt) {
    const auto layers = [&] {
        stage.compose(640);
        return std::ranges::count_if(
            stage.frame(), [](const DrawItem& item) { return std::holds_alternative<LayerArt>(item.art->content); });
    };
    go("a");
    go("b", Effect::SlideLeft);
    loop.advanceBy(defaultTransitionTime / 2);
    EXPECT_EQ(layers(), 2);
    loop.advanceBy(defaultTransitionTime);
    EXPECT_EQ(layers(), 0);
    overlay("x", {Effect::FromBottom});
    loop.advanceBy(defaultTransitionTime / 2);
    EXPECT_EQ(layers(), 2) << "the scene beneath as well";
    go("a");
    EXPECT_EQ(layers(), 0) << "a change cuts the effect short";

    go("b", Effect::CrossFade);
    loop.advanceBy(defaultTransitionTime + 1ms);
    EXPECT_EQ(layers(), 1) << "the frame that shows it at rest copies its picture";
    loop.advanceBy(Animator::frameTime);
    EXPECT_EQ(layers(), 0) << "and the next lists its parts";
}

TEST_F(Scenes, WhatWasKeptToDrawADiscardedOneIsLetGoWithTheFrameAfterIt) {
    go("a");
    go("b");
    director.removeScene("a");
    stage.compose(640);
    EXPECT_EQ(renderer.forgotten, 0) << "it lives until the end of the turn";
    loop.settle();
    stage.compose(640);
    stage.compose(640);
    EXPECT_EQ(renderer.forgotten, 1);
}

TEST_F(Scenes, AnOverlayIsReplacedClosedAndDiscarded) {
    go("a");
    overlay("x");
    taken();
    overlay("y");
    // The old overlay is hidden and destroyed before the new one is created, so the two never
    // exist together.
    EXPECT_EQ(taken(), "x> x) x- y+ y< y( ");
    director.hideOverlay({Effect::CrossFade});
    loop.advanceBy(1s);
    EXPECT_EQ(taken(), "y> y) y- ");
    overlay("x");
    go("b");
    EXPECT_EQ(taken(), "x+ x< x( x> x) x- a> b+ b< a) b( ");
}

TEST_F(Scenes, OnlyAModalOverlayOrAnEffectKeepsTouchesFromTheScene) {
    go("a");
    director.frontView().tapArea(stage.visible()).onTap(note("tap"));
    // The commas fix the order: old notes are dropped, the tap is made, and only what it has noted
    // counts.
    const auto reached = [&] { return taken(), tap({5, 5}), !taken().empty(); };
    overlay("x");
    EXPECT_FALSE(reached());
    // This one is not modal, so what stops the tap right after it is the fade, which is over a
    // second later.
    overlay("y", {.effect = Effect::Fade, .modal = false});
    EXPECT_FALSE(reached());
    loop.advanceBy(1s);
    EXPECT_TRUE(reached());
}

TEST_F(Scenes, AChangeAskedForMidwayFinishesTheOneBefore) {
    go("a");
    hooks["b+"] = [&] { go("c", Effect::Fade); };
    hooks["b)"] = [&] { director.removeScene("b"); };
    taken();
    go("b", Effect::FromBottom);
    loop.advanceBy(1s);
    // The request for "c" comes while "b" is being created, yet "b" is first shown in full, its
    // effect cut short. The second hook then discards "b" from within its own hiding, which puts
    // "b-" before "c(".
    EXPECT_EQ(taken(), "a> b+ b< a) b( b> c+ c< b) b- c( ");
    EXPECT_FALSE(director.isBuilt("b"));
}

TEST_F(Scenes, OneCanDiscardItselfFromItsOwnTapWithWorkUnderWay) {
    struct Busy final : Scene {
        Busy(const Group& root, Director& director, Callback<>& reply)
            : Scene(root), director(director), reply(reply) {}
        void create() override {
            const auto touchMember = [this] { words->append("late"); };
            view().every(10ms, touchMember);
            view().rect({0, 0, 99, 99}, {}).animate({.time = 100ms, .alpha = 0.5, .onComplete = touchMember});
            reply = {*this, touchMember};
            // The handler goes on using its captures and the scene after the removal, so both must
            // last until it returns. A hundred characters are too many for a string to hold inline
            // in the usual libraries, so the capture owns memory of its own.
            view().tapArea({0, 0, 99, 99}).onTap([this, captured = std::string(100, 'x')] {
                director.remove(*this);
                words->append(captured);
                view().text(*words, {});
            });
        }
        Director& director;
        Callback<>& reply;
        std::shared_ptr<std::string> words = std::make_shared<std::string>();
    };
    Callback<> reply;
    std::weak_ptr<std::string> words;
    director.gotoScene("busy",
                       [&](const Group& root) {
                           // The weak pointer is taken here, while the scene's own type is still
                           // known; it tells when the scene is gone without keeping it alive.
                           auto busy = std::make_unique<Busy>(root, director, reply);
                           words = busy->words;
                           return busy;
                       },
                       {});

    stage.touchDown({5, 5});
    stage.touchUp({5, 5});
    EXPECT_FALSE(words.expired()) << "it lasts to the end of the turn";
    loop.settle();
    EXPECT_TRUE(words.expired());
    EXPECT_FALSE(reply);
    // Calling a reply whose owner is gone must do nothing. The repeating timer and the animation
    // have to be gone too, or the loop would still have something due.
    reply();
    loop.advanceBy(1s);
    EXPECT_FALSE(loop.nextDue());
}

} // namespace
} // namespace pikora::test
