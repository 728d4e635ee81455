// Goes from screen to screen, and keeps the Android back target.
#pragma once

#include "base/signal.h"
#include "core/screenId.h"
#include "engine/sceneChange.h"

#include <any>
#include <map>
#include <set>

namespace pikora {

class App;
class Director;
class Group;
class Log;
class Screen;
class Stage;

/// What a screen is built from.
struct ScreenContext {
    App& app;
    ScreenName name;
    const Group& root;
    /// Empty when it was opened without parameters.
    const std::any& params;
};

class Navigation {
public:
    Navigation(App& app, Stage& stage, const Log& log);
    ~Navigation();

    /// Makes `ScreenType` the screen behind `id`. Going to an id without a screen is logged and does nothing.
    template <class ScreenType>
    void add(const ScreenId<typename ScreenType::Params>& id) {
        add(id, [](const ScreenContext& context) -> std::unique_ptr<Screen> {
            return std::make_unique<ScreenType>(context);
        });
    }
    /// Every screen that was added, by name.
    std::vector<ScreenName> screens() const;

    /// A scene reads its parameters when it is built; one that is still built keeps those it had.
    void gotoScene(ScreenName screen, SceneChange change = {}) { open(screen, Shown::AsScene, {}, change); }
    template <class Params>
    void gotoScene(const ScreenId<Params>& screen, SceneChange change, std::type_identity_t<Params> params) {
        open(screen, Shown::AsScene, std::move(params), change);
    }
    void showOverlay(ScreenName screen, SceneChange change = {}) { open(screen, Shown::AsOverlay, {}, change); }
    template <class Params>
    void showOverlay(const ScreenId<Params>& screen, SceneChange change, std::type_identity_t<Params> params) {
        open(screen, Shown::AsOverlay, std::move(params), change);
    }
    /// The form for a screen that is known only at run time. Parameters of another type than its own count as none.
    /// While a delayed opening waits, a second one of the same screen is dropped: a double tap opens it once.
    /// `handOver` runs just before the screen is built, when the delay is over: a screen that reads the shared state
    /// then finds what its opener left there, whatever else was written meanwhile.
    void open(ScreenName screen, Shown as, std::any params, SceneChange change, std::function<void()> handOver = {});

    /// Closes whichever overlay shows when the delay is over.
    void hideOverlay(SceneChange change = {});
    /// Drops every opening and closing that is still waiting for its delay.
    void dropDelayedChanges();
    /// Discards a built scene, so that its next entry builds it anew.
    void removeScene(ScreenName screen);
    /// Discards every built scene but the current one.
    void removeHiddenScenes();

    /// Each names no screen when there is none.
    ScreenName currentScene() const;
    ScreenName previousScene() const;
    ScreenName currentOverlay() const;

    /// Makes `target` the Android back target; nothing clears it.
    void enterScene(std::optional<ScreenName> target);
    /// What the back key does, if anything. A screen may set an action of its own, until the next enterScene().
    Callback<> backFunc;

    Director& director() const { return *director_; }

private:
    using Factory = std::unique_ptr<Screen> (*)(const ScreenContext&);
    struct Entry {
        ScreenName screen;
        Factory make;
    };

    void add(ScreenName screen, Factory make);
    ScreenName named(std::string_view name) const;

    App& app_;
    EventLoop& loop_;
    const Log& log_;
    std::map<std::string_view, Entry> screens_;
    std::set<std::string_view> delayed_;
    std::unique_ptr<Director> director_;
    Lifetime delays_;
    Lifetime lifetime_;
};

} // namespace pikora
