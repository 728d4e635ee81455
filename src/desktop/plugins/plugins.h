// The heavy libraries, each behind a plug-in that is loaded on first use: the game starts without paying for them,
// and runs on where they are missing. Their listeners are called from Qt's events, outside the app's loop.
#pragma once

#include "platform/media.h"

class QUrl;
class QWidget;

namespace pikora::desktop {

class Playback {
public:
    virtual ~Playback() = default;

    virtual void playSound(const std::filesystem::path& file, int channel, float volume) = 0;
    virtual void fadeOutSound(int channel, Duration time) = 0;
    virtual void stopSounds() = 0;
    virtual std::unique_ptr<platform::VideoPlayer> openVideo(const QUrl& url,
                                                             platform::VideoPlayer::Listeners listeners) = 0;
};

class Browser {
public:
    virtual ~Browser() = default;

    virtual QWidget& widget() = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setZoom(double factor) = 0;
};

// The entry points. The caller owns what they return; null means that this desktop cannot do it.
extern "C" Playback* pikoraMakePlayback();
extern "C" Browser* pikoraMakeBrowser(QWidget* parent, const Callback<WebEvent>* onEvent);

} // namespace pikora::desktop
