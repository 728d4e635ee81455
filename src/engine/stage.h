// The root of all that is shown, and the door through which a host feeds touches in and takes frames out.
#pragma once

#include "base/signal.h"
#include "engine/display.h"
#include "engine/renderer.h"

namespace pikora {

namespace platform {
class TextInput;
}
class TouchRouter;

class Stage {
public:
    /// `content` is the design rectangle; it is scaled to fit `screen`, of which only the shape matters, and centred.
    Stage(EventLoop& loop, Renderer& renderer, platform::TextInput& textInput, Size content, Size screen);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    /// The design rectangle, at (0, 0).
    Rect content() const { return content_; }
    /// The whole screen in content units. Where it is larger than the content, it starts above or left of (0, 0).
    Rect visible() const { return visible_; }

    /// The layers, back to front: behind every screen; the Director's; the phone's own dialogs.
    Group background() const { return background_; }
    Group scenes() const { return scenes_; }
    Group system() const { return system_; }
    /// Never shown: where pictures are put together for capture().
    Group offscreen() const;

    /// What `group` shows in `area` of its parent's units, as the content of a picture file; empty on failure.
    std::string capture(const Group& group, Rect area, Encoding encoding = {}) const;
    /// Whether the file exists and is a picture.
    bool isPicture(const File& file) const { return renderer_.describe(file).has_value(); }
    /// Whether it can be drawn at all: a downloaded file may be cut short or damaged behind a sound header.
    bool decodes(const File& file) const { return renderer_.decodes(file); }

    /// Ends the editing of the focused text field.
    void clearFocus();

    // The host's side. Positions are content units; the host lets the loop settle after each event.

    void touchDown(Point position);
    void touchMove(Point position);
    void touchUp(Point position);
    /// Scrolls the list under `position` on by `delta`.
    void wheel(Point position, Point delta);

    /// Sent when compose() may have something new; once, until it has been called.
    Signal<> changed;
    /// Lays the next frame out for a canvas that is `pixelWidth` wide, and answers the pixels in which it differs
    /// from the last: empty when there is nothing to draw.
    Rect compose(int pixelWidth);
    /// The parts of that difference, each by itself, such as a countdown in a tile and the ticker far above it: all
    /// between them is as it was. They lie within what compose() answered.
    const std::vector<Rect>& changedParts() const { return changedParts_; }
    const DisplayList& frame() const { return frame_; }

    // The engine's side.

    EventLoop& loop() const { return loop_; }
    Renderer& renderer() const { return renderer_; }
    Animator& animator() { return animator_; }
    TouchRouter& touches() const { return *touches_; }
    platform::TextInput& textInput() const { return textInput_; }
    void invalidate();
    /// Ends the present editing; `onLost` will hear when this one ends.
    void takeFocus(Callback<> onLost);
    /// Some of the tree has been removed for good; the renderer hears of it with the first frame after the turn.
    void forgetRemoved();
    /// Sent before each frame, for native views to follow their display objects.
    Signal<> composing;

private:
    EventLoop& loop_;
    Renderer& renderer_;
    platform::TextInput& textInput_;
    Rect content_;
    Rect visible_;
    float density_;
    Animator animator_;
    bool invalid_ = true;
    Callback<> onFocusLost_;
    std::shared_ptr<Node> root_;
    std::shared_ptr<Node> offscreen_;
    std::unique_ptr<TouchRouter> touches_;
    Group background_;
    Group scenes_;
    Group system_;
    void prepareAhead();

    DisplayList frame_;
    std::vector<Rect> changedParts_;
    /// The pieces of lists that are about to come into view, to be drawn while the loop is idle.
    std::optional<DisplayList> ahead_;
    bool preparing_ = false;
    int frameWidth_ = 0;
    bool forgetting_ = false;
};

} // namespace pikora
