// Sound, video and web pages. A phone may lack any of them: each then fails quietly or through its error callback.
#pragma once

#include "base/eventLoop.h"
#include "base/geometry.h"
#include "platform/files.h"

namespace pikora {

enum class AudioMix { Ambient, MediaPlayback };
enum class WebEvent { Loaded, Link, Other, Failed };

namespace platform {

using FrameListener = Callback<std::shared_ptr<const Bitmap>>;

/// Decodes a clip; the engine draws its frames, so controls can lie above them.
class VideoPlayer {
public:
    struct Listeners {
        FrameListener onFrame;
        Callback<> onReady;
        Callback<> onEnded;
        Callback<const std::string&> onError;
    };

    virtual ~VideoPlayer() = default;

    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void seek(Duration position) = 0;
    virtual void setMuted(bool muted) = 0;
    virtual Duration currentTime() const = 0;
    /// Nothing for a stream without a length.
    virtual std::optional<Duration> totalTime() const = 0;
};

class WebPage {
public:
    struct Listeners {
        Callback<WebEvent> onEvent;
        /// Where no native view can lie over the window, the page is handed to the engine as a picture.
        FrameListener onPicture;
    };

    virtual ~WebPage() = default;

    /// Puts the view on `frame`, in content units.
    virtual void place(Rect frame, bool shown) = 0;
    virtual void load(const std::string& url) = 0;
};

class Media {
public:
    virtual ~Media() = default;

    virtual void setAudioMix(AudioMix mix) = 0;
    virtual void playSound(const File& sound, int channel, float volume) = 0;
    virtual void fadeOutSound(int channel, Duration time) = 0;
    virtual void stopSounds() = 0;

    /// Neither is ever null.
    virtual std::unique_ptr<VideoPlayer> openVideo(const std::string& url, VideoPlayer::Listeners listeners) = 0;
    virtual std::unique_ptr<WebPage> openWebPage(WebPage::Listeners listeners) = 0;
};

} // namespace platform
} // namespace pikora
