/*
 * Keeps a table of screens by name and turns requests to open or close them into calls on the
 * Director, which receives a factory to build the screen with. A delayed request waits in the
 * event loop and then enters the same function again with its delay set to zero. Names that come
 * back from the Director are looked up in the same table.
 */
#include "core/navigation.h"

#include "base/lists.h"
#include "base/log.h"
#include "core/screen.h"
#include "engine/director.h"
#include "engine/stage.h"

namespace pikora {
namespace {

SceneChange undelayed(SceneChange change) {
    change.delay = 0ms;
    return change;
}

} // namespace

Navigation::Navigation(App& app, Stage& stage, const Log& log)
    : app_(app), loop_(stage.loop()), log_(log), director_(std::make_unique<Director>(stage)) {}

// Defined here because unique_ptr needs the complete Director to delete it, and the header only
// declares that class.
Navigation::~Navigation() = default;

// The table's key is a view, so the characters of the name must outlive this object. Adding a name
// again replaces its screen.
void Navigation::add(ScreenName screen, Factory make) {
    screens_.insert_or_assign(screen.name, Entry{screen, make});
}

std::vector<ScreenName> Navigation::screens() const {
    std::vector<ScreenName> all;
    all.reserve(screens_.size());
    for (const auto& [name, entry] : screens_)
        all.push_back(entry.screen);
    return all;
}

void Navigation::open(ScreenName screen, Shown as, std::any params, SceneChange change,
                      std::function<void()> handOver) {
    const Entry* entry = valueAt(screens_, screen.name);
    if (!entry) {
        log_("No such screen: ", screen.name);
        return;
    }
    if (change.delay > 0ms) {
        // The name is released before opening, so that the same screen can be delayed again. The
        // captured entry stays valid because adding to a std::map does not move its elements.
        const auto later = [=, this] {
            delayed_.erase(entry->screen.name);
            open(entry->screen, as, params, undelayed(change), handOver);
        };
        // Only the name is compared, so a second delayed opening is dropped even if its parameters
        // differ or it asks for an overlay instead of a scene.
        if (delayed_.insert(entry->screen.name).second)
            loop_.after(change.delay, {delays_, later});
        return;
    }
    if (handOver)
        handOver();
    // The factory owns the parameters, since the context passes them on only by reference.
    Director::Factory factory = [this, entry, params = std::move(params)](const Group& root) {
        return entry->make({app_, entry->screen, root, params});
    };
    if (as == Shown::AsScene)
        director_->gotoScene(std::string(screen.name), std::move(factory), change);
    else
        director_->showOverlay(std::string(screen.name), std::move(factory), change);
}

void Navigation::hideOverlay(SceneChange change) {
    if (change.delay > 0ms)
        loop_.after(change.delay, {delays_, [this, change] { hideOverlay(undelayed(change)); }});
    else
        director_->hideOverlay(change);
}

// Both steps belong together. The dropped callbacks would have erased their own names, and a name
// left behind would block every later delayed opening of that screen.
void Navigation::dropDelayedChanges() {
    delays_.renew();
    delayed_.clear();
}

void Navigation::removeScene(ScreenName screen) {
    director_->removeScene(std::string(screen.name));
}

void Navigation::removeHiddenScenes() {
    for (const auto& [name, entry] : screens_) {
        if (name != director_->currentScene())
            removeScene(entry.screen);
    }
}

ScreenName Navigation::currentScene() const {
    return named(director_->currentScene());
}

ScreenName Navigation::previousScene() const {
    return named(director_->previousScene());
}

ScreenName Navigation::currentOverlay() const {
    return named(director_->currentOverlay());
}

void Navigation::enterScene(std::optional<ScreenName> target) {
    log_("enterScene ", director_->currentScene());
    backFunc = target ? Callback<>(lifetime_, [this, target] { gotoScene(*target); }) : Callback<>();
}

ScreenName Navigation::named(std::string_view name) const {
    const Entry* entry = valueAt(screens_, name);
    return entry ? entry->screen : ScreenName();
}

} // namespace pikora
