// Decides which scene and which overlay show, and runs their handlers.
//
// One scene is current, and stays built until it is discarded. At most one overlay shows above it: a new one
// replaces it, a scene change closes it, and closing discards it. A change starts at once, cutting short the effect
// of the one before; only when it is asked for from inside a scene's handler does it wait for that change to be made.
#pragma once

#include "engine/scene.h"
#include "engine/sceneChange.h"

#include <deque>
#include <map>

namespace pikora {

class Director {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const Group& root)>;

    explicit Director(Stage& stage);
    ~Director();

    /// Builds the scene unless it is built. Going to the current scene hides and shows it again.
    void gotoScene(std::string name, Factory factory, SceneChange change);
    void showOverlay(std::string name, Factory factory, SceneChange change);
    void hideOverlay(SceneChange change);
    /// Discards a built scene, so that its next entry builds it anew.
    void removeScene(const std::string& name);
    void remove(const Scene& scene);

    /// Each is empty when there is none.
    const std::string& currentScene() const { return current_; }
    const std::string& previousScene() const { return previous_; }
    const std::string& currentOverlay() const { return overlayName_; }
    bool isOverlay(const Scene& scene) const { return &scene == overlay_.get(); }
    bool isBuilt(const std::string& name) const { return built_.contains(name); }
    /// Whether an effect is running; no touch reaches a scene meanwhile.
    bool isChanging() const { return static_cast<bool>(finishChange_); }
    /// All that the overlay shows, or the scene when there is none.
    Group frontView() const;

private:
    using ScenePtr = std::shared_ptr<Scene>;

    /// Runs `change` now, or after the one that is being made.
    void request(std::function<void()> change);
    void changeScene(const std::string& name, const Factory& factory, const SceneChange& change);
    void reenterScene(const Factory& factory, const SceneChange& change);
    void closeOverlay(const SceneChange& change);
    ScenePtr findScene(const std::string& name) const;
    ScenePtr enter(const Factory& factory);
    ScenePtr build(const Factory& factory, const Group& root);
    void play(const SceneChange& change, const ScenePtr& leaving, const ScenePtr& coming, std::function<void()> then);
    void finishChange();
    /// Lists the scenes of the effect that ended last as their parts again.
    void letRest();
    void discard(ScenePtr scene);
    static void call(const ScenePtr& scene, void (Scene::*handler)(Phase), Phase phase);

    Stage& stage_;
    Group sceneLayer_;
    Group overlayLayer_;
    Shape shield_;
    std::map<std::string, ScenePtr> built_;
    ScenePtr overlay_;
    std::string current_;
    std::string previous_;
    std::string overlayName_;
    std::deque<std::function<void()>> requests_;
    bool busy_ = false;
    std::function<void()> finishChange_;
    Lifetime effect_;
    /// The scenes of the effect that ended last, still drawn as one picture in the frame that shows them at rest.
    std::vector<std::weak_ptr<Scene>> resting_;
    Lifetime rest_;
};

} // namespace pikora
