#include "engine/director.h"

#include "base/lists.h"
#include "engine/node.h"
#include "engine/stage.h"

#include <array>
#include <cmath>

namespace pikora {
namespace {

/// How a scene stands at one moment of an effect. The shift is in screens.
struct Pose {
    Point shift;
    float alpha = 1;
    float zoom = 1;
};

/// The direction in which the effect moves the scenes.
Point direction(Effect effect) {
    switch (effect) {
    case Effect::SlideLeft:
    case Effect::FromRight: return {-1, 0};
    case Effect::SlideRight:
    case Effect::FromLeft: return {1, 0};
    case Effect::SlideUp:
    case Effect::FromBottom: return {0, -1};
    case Effect::SlideDown:
    case Effect::FromTop: return {0, 1};
    default: return {};
    }
}

/// The pose of a scene that is `away` from its place, from 0 to 1: on its way out, or still to come in.
Pose pose(Effect effect, float away, bool leaving, bool alone) {
    const float travel = leaving ? away : -away;
    const Point shift{direction(effect).x * travel, direction(effect).y * travel};
    const float inTurn = alone ? away : std::min(2 * away, 1.F);
    switch (effect) {
    case Effect::None: return {};
    case Effect::Fade: return {.alpha = 1 - inTurn};
    case Effect::ZoomInOutFade: return {.alpha = 1 - inTurn, .zoom = 1 + inTurn};
    // The old scene goes late, so that the stage hardly shows through two that cover it.
    case Effect::CrossFade: return {.alpha = 1 - (leaving && !alone ? std::pow(away, 4.F) : away)};
    case Effect::FromLeft:
    case Effect::FromRight:
    case Effect::FromTop:
    case Effect::FromBottom:
        return leaving && !alone ? Pose{.alpha = std::min(4 * (1 - away), 1.F)} : Pose{.shift = shift};
    default: return {.shift = shift};
    }
}

void strike(const Scene& scene, const Pose& pose, float presence, Rect screen) {
    const Point center = screen.center();
    scene.backdrop().setAlpha(presence);
    scene.view().setAlpha(pose.alpha).setScale(pose.zoom);
    scene.view().at(pose.shift.x * screen.width + center.x * (1 - pose.zoom),
                    pose.shift.y * screen.height + center.y * (1 - pose.zoom));
}

/// While an effect moves the scene, it is drawn once and its picture moved, rather than drawn anew in every frame.
/// Whatever changes inside it meanwhile is still drawn, into the picture.
void drawAsOne(const std::shared_ptr<Scene>& scene, bool asOne) {
    if (Node* view = scene ? scene->view().node() : nullptr) {
        view->layer = asOne;
        view->layerContent.reset();
        view->moved();
    }
}

} // namespace

Director::Director(Stage& stage)
    : stage_(stage), sceneLayer_(stage.scenes().group()), overlayLayer_(stage.scenes().group()),
      shield_(stage.scenes().tapArea(stage.visible()).blockTouches().setVisible(false)) {}

Director::~Director() {
    stage_.scenes().clear();
}

void Director::gotoScene(std::string name, Factory factory, SceneChange change) {
    request([this, name = std::move(name), factory = std::move(factory), change] {
        finishChange();
        stage_.clearFocus();
        if (name == current_)
            reenterScene(factory, change);
        else
            changeScene(name, factory, change);
    });
}

void Director::showOverlay(std::string name, Factory factory, SceneChange change) {
    request([this, name = std::move(name), factory = std::move(factory), change] {
        finishChange();
        stage_.clearFocus();
        closeOverlay({});
        overlayName_ = name;
        const Group root = overlayLayer_.group();
        if (change.modal)
            root.tapArea(stage_.visible()).blockTouches();
        const ScenePtr coming = overlay_ = build(factory, root);
        coming->create();
        call(coming, &Scene::show, Phase::Will);
        play(change, nullptr, coming, [coming] { call(coming, &Scene::show, Phase::Did); });
    });
}

void Director::hideOverlay(SceneChange change) {
    request([=, this] {
        if (!overlay_)
            return;
        finishChange();
        stage_.clearFocus();
        closeOverlay(change);
    });
}

void Director::removeScene(const std::string& name) {
    if (auto entry = built_.extract(name))
        discard(std::move(entry.mapped()));
}

void Director::remove(const Scene& scene) {
    if (isOverlay(scene)) {
        overlayName_.clear();
        discard(std::exchange(overlay_, nullptr));
    } else if (const auto* entry = findIf(built_, [&](const auto& it) { return it.second.get() == &scene; })) {
        removeScene(std::string(entry->first));
    }
}

Group Director::frontView() const {
    const ScenePtr front = overlay_ ? overlay_ : findScene(current_);
    return front ? front->root_ : Group();
}

void Director::request(std::function<void()> change) {
    requests_.push_back(std::move(change));
    if (std::exchange(busy_, true))
        return;
    for (; !requests_.empty(); requests_.pop_front())
        requests_.front()();
    busy_ = false;
}

void Director::changeScene(const std::string& name, const Factory& factory, const SceneChange& change) {
    closeOverlay({});
    const ScenePtr leaving = findScene(current_);
    call(leaving, &Scene::hide, Phase::Will);
    previous_ = std::exchange(current_, name);
    const ScenePtr coming = enter(factory);
    play(change, leaving, coming, [leaving, coming] {
        if (leaving)
            leaving->root_.setVisible(false);
        call(leaving, &Scene::hide, Phase::Did);
        call(coming, &Scene::show, Phase::Did);
    });
}

void Director::reenterScene(const Factory& factory, const SceneChange& change) {
    // The scene is in its place already, so the effect goes to the overlay that uncovers it.
    const ScenePtr covering = std::exchange(overlay_, nullptr);
    overlayName_.clear();
    call(covering, &Scene::hide, Phase::Will);
    call(findScene(current_), &Scene::hide, Phase::Will);
    call(findScene(current_), &Scene::hide, Phase::Did);
    const ScenePtr scene = enter(factory);
    play(covering ? change : SceneChange(), covering, nullptr, [this, covering, scene] {
        call(covering, &Scene::hide, Phase::Did);
        discard(covering);
        call(scene, &Scene::show, Phase::Did);
    });
}

void Director::closeOverlay(const SceneChange& change) {
    if (!overlay_)
        return;
    call(overlay_, &Scene::hide, Phase::Will);
    const ScenePtr leaving = std::exchange(overlay_, nullptr);
    overlayName_.clear();
    play(change, leaving, nullptr, [this, leaving] {
        call(leaving, &Scene::hide, Phase::Did);
        discard(leaving);
    });
}

Director::ScenePtr Director::findScene(const std::string& name) const {
    const ScenePtr* scene = valueAt(built_, name);
    return scene ? *scene : nullptr;
}

Director::ScenePtr Director::enter(const Factory& factory) {
    ScenePtr scene = findScene(current_);
    if (!scene) {
        scene = built_[current_] = build(factory, sceneLayer_.group());
        scene->create();
    }
    scene->root_.setVisible(true).toFront();
    call(scene, &Scene::show, Phase::Will);
    return scene;
}

Director::ScenePtr Director::build(const Factory& factory, const Group& root) {
    ScenePtr scene = factory(root);
    // What a scene keeps beside the screen, such as further pages, must not slide into sight with it.
    scene->view().setClip(stage_.visible());
    return scene;
}

void Director::play(const SceneChange& change, const ScenePtr& leaving, const ScenePtr& coming,
                    std::function<void()> then) {
    const auto step = [this, effect = change.effect, leaving, coming](float way) {
        if (leaving)
            strike(*leaving, pose(effect, way, true, !coming), 1 - way, stage_.visible());
        if (coming)
            strike(*coming, pose(effect, 1 - way, false, !leaving), way, stage_.visible());
    };
    letRest();
    // The scene beneath an overlay that comes or goes must be drawn again in every frame as well.
    const std::array asOne{leaving, coming, findScene(current_)};
    finishChange_ = [this, step, asOne, then = std::move(then)] {
        step(1);
        // Each stays one picture in the frame that shows it at rest, which copies that picture where the last step
        // changed much, as the end of a fade does, rather than drawing it anew from its parts; the frame after lists
        // its parts, which look the same and are not drawn again.
        std::ranges::copy_if(asOne, std::back_inserter(resting_),
                             [](const ScenePtr& scene) { return scene != nullptr; });
        stage_.loop().after(Animator::frameTime, {rest_, [this] { letRest(); }});
        then();
    };
    if (change.effect == Effect::None || change.time <= 0ms)
        return finishChange();
    for (const ScenePtr& scene : asOne)
        drawAsOne(scene, true);
    shield_.setVisible(true);
    const Easing easing = direction(change.effect) == Point() ? Easing::Linear : Easing::OutCubic;
    const auto finish = [this] { request([this] { finishChange(); }); };
    stage_.animator().run(effect_, {.time = change.time, .easing = easing, .step = step, .onComplete = finish});
}

void Director::letRest() {
    rest_.renew();
    for (const std::weak_ptr<Scene>& scene : std::exchange(resting_, {}))
        drawAsOne(scene.lock(), false);
}

void Director::finishChange() {
    effect_.renew();
    shield_.setVisible(false);
    if (const auto finish = std::exchange(finishChange_, {}))
        finish();
}

void Director::discard(ScenePtr scene) {
    if (!scene || !scene->root_)
        return;
    scene->destroy();
    scene->root_.remove();
    stage_.loop().releaseAfterTurn(std::move(scene));
    stage_.forgetRemoved();
}

void Director::call(const ScenePtr& scene, void (Scene::*handler)(Phase), Phase phase) {
    if (scene && scene->root_)
        (*scene.*handler)(phase);
}

} // namespace pikora
