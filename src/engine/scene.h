// One screenful of display objects, with its four handlers.
//
// A scene is an Owner: what it starts ends when it is discarded, so its handlers may capture `this`. It may be
// discarded from inside one of them; it is destroyed only at the end of that turn of the loop.
#pragma once

#include "engine/display.h"

namespace pikora {

/// Will comes before the effect of a change, Did after it.
enum class Phase { Will, Did };

class Scene {
public:
    /// Its display objects go into `root`.
    explicit Scene(const Group& root) : root_(root), backdrop_(root.group()), view_(root.group()) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    virtual ~Scene() = default;

    operator Owner() const { return root_; }

    /// Holds all that the scene shows, in the stage's content units.
    Group view() const { return view_; }
    /// Lies behind the view and fades, rather than moves, during a change: the place for an overlay's dimming.
    Group backdrop() const { return backdrop_; }

protected:
    /// Builds the scene, once, before it is first shown.
    virtual void create() = 0;
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    /// The last call before its display objects are removed.
    virtual void destroy() {}

private:
    friend class Director;

    Group root_;
    Group backdrop_;
    Group view_;
};

} // namespace pikora
