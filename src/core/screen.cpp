/*
 * Gives a screen its access to the app and ties its keys and its closing to its place on the
 * display. Whether it is the overlay is asked of the director each time, not remembered.
 */
#include "core/screen.h"

#include "core/app.h"
#include "engine/director.h"
#include "engine/stage.h"
#include "platform/phone.h"

namespace pikora {

Screen::Screen(const ScreenContext& context) : Scene(context.root), app_(context.app), name_(context.name) {}

ApplicationData& Screen::data() const {
    return app_.data;
}

Navigation& Screen::navigation() const {
    return app_.navigation;
}

bool Screen::isOverlay() const {
    return navigation().director().isOverlay(*this);
}

Rect Screen::visible() const {
    return app_.stage.visible();
}

Rect Screen::content() const {
    return app_.stage.content();
}

void Screen::onKey(std::function<void(const KeyPress&)> handler) {
    app_.phone.keyPressed.subscribe({*this, [this, handler = std::move(handler)](const KeyPress& key) {
                                         const Navigation& navigation = this->navigation();
                                         // An overlay is recognised by the object itself, a scene
                                         // by its name, and a scene counts as in front only while
                                         // no overlay covers it.
                                         const bool inFront = isOverlay() || (navigation.currentScene() == name_ &&
                                                                              !navigation.currentOverlay());
                                         if (inFront && !navigation.director().isChanging())
                                             handler(key);
                                     }});
}

void Screen::close(SceneChange change) const {
    // The delay is taken out before `change` is captured, so the second call closes at once
    // instead of waiting again. With 300 ms, the overlay check runs after those 300 ms.
    if (const Duration delay = std::exchange(change.delay, 0ms); delay > 0ms)
        after(delay, [this, change] { close(change); });
    else if (isOverlay())
        navigation().hideOverlay(change);
}

void Screen::discard() const {
    navigation().director().remove(*this);
}

} // namespace pikora
