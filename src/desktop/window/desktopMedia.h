// Sound, video and web pages, by way of the plug-ins. Where one is missing, sounds are silent and the others fail.
#pragma once

#include "base/log.h"
#include "desktop/plugins/plugins.h"

namespace pikora::desktop {

class Window;

class DesktopMedia final : public platform::Media {
public:
    DesktopMedia(EventLoop& loop, const Log& log, Window& window) : loop_(loop), log_(log), window_(window) {}

    /// A desktop always mixes.
    void setAudioMix(AudioMix) override {}
    void playSound(const File& sound, int channel, float volume) override;
    void fadeOutSound(int channel, Duration time) override;
    void stopSounds() override;

    std::unique_ptr<platform::VideoPlayer> openVideo(const std::string& url,
                                                     platform::VideoPlayer::Listeners listeners) override;
    std::unique_ptr<platform::WebPage> openWebPage(platform::WebPage::Listeners listeners) override;

private:
    /// Loads the plug-in if need be; null where there is none to be had.
    Playback* playback();
    /// A listener that hands what it hears to `listener` in a turn of the loop.
    template <class... Args>
    Callback<Args...> posted(Callback<Args...> listener);

    EventLoop& loop_;
    const Log& log_;
    Window& window_;
    /// Absent until the plug-in has been tried.
    std::optional<std::unique_ptr<Playback>> playback_;
    Lifetime lifetime_;
};

} // namespace pikora::desktop
