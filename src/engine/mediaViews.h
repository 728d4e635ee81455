// Display objects for the phone's video player and web view. Each closes what it opened when it is removed.
#pragma once

#include "engine/display.h"
#include "platform/media.h"

namespace pikora {

/// Shows a clip, whole and centred in its box. Other objects can lie above it, and it can be turned.
class VideoView : public Handle<VideoView> {
public:
    using Handle::Handle;

    struct Listeners {
        std::function<void()> onReady;
        std::function<void()> onEnded;
        std::function<void(const std::string& message)> onError;
    };

    static VideoView create(const Group& parent, Rect frame, platform::Media& media, const std::string& url,
                            Listeners listeners);

    VideoView setSize(Size size) const;
    /// Null once the view has been removed.
    platform::VideoPlayer* player() const;
};

/// Shows a web page. The native view lies above the whole window, so it steps aside while anything covers it.
class WebView : public Handle<WebView> {
public:
    using Handle::Handle;

    static WebView create(const Group& parent, Rect frame, platform::Media& media,
                          std::function<void(WebEvent)> onEvent);

    void load(const std::string& url) const;
};

} // namespace pikora
