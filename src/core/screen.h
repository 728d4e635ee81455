// The base of every screen: a Scene that knows the app.
//
// A screen is an Owner, so `{*this, [this] { … }}` is a callback that is dropped once the screen has been discarded.
#pragma once

#include "core/navigation.h"
#include "engine/scene.h"

namespace pikora {

struct ApplicationData;
struct KeyPress;

class Screen : public Scene {
public:
    using Params = NoParams;

    explicit Screen(const ScreenContext& context);

    App& app() const { return app_; }
    ApplicationData& data() const;
    Navigation& navigation() const;
    ScreenName name() const { return name_; }
    bool isOverlay() const;

    /// The whole screen in content units, which is what layouts are made against.
    Rect visible() const;
    /// The design rectangle in the middle of it.
    Rect content() const;

    /// Timers that end with the screen. To stop one sooner, give the loop a Lifetime of its own.
    void after(Duration delay, std::function<void()> task) const { view().after(delay, std::move(task)); }
    void every(Duration period, std::function<void()> task) const { view().every(period, std::move(task)); }

    /// Hears the keys of a keyboard, such as a desktop's, that no text field takes, while this screen is in front and
    /// no screen change runs: a key does what a finger would.
    void onKey(std::function<void(const KeyPress&)> handler);

    /// Closes this screen if it is the overlay; it never closes one that has taken its place.
    void close(SceneChange change = {}) const;
    /// Discards this screen, so that its next entry builds it anew. Usually called once it has been hidden.
    void discard() const;

private:
    App& app_;
    ScreenName name_;
};

/// A screen that is opened with parameters. Opened without, it sees their default values.
template <class ScreenParams>
class ScreenWith : public Screen {
public:
    using Params = ScreenParams;

    explicit ScreenWith(const ScreenContext& context) : Screen(context) {
        if (const auto* given = std::any_cast<Params>(&context.params))
            params_ = *given;
    }

    const Params& params() const { return params_; }

private:
    Params params_{};
};

} // namespace pikora
