// Media without a window or a sound device, on virtual time.
//
// A clip is not fetched: it is a drawn still that plays for ten seconds, unless a fault makes its address fail.
// A sound is not heard, but told: a flow can see which one started, on which channel and how loud.
// A web page is fetched, and shown as far as Qt's rich text understands it.
#pragma once

#include "base/signal.h"
#include "platform/media.h"

namespace pikora::drive {

class Network;

class HeadlessMedia final : public platform::Media {
public:
    HeadlessMedia(EventLoop& loop, Network& network) : loop_(loop), network_(network) {}

    void setAudioMix(AudioMix) override {}
    void playSound(const File& sound, int channel, float volume) override { played(sound.name, channel, volume); }
    void fadeOutSound(int, Duration) override {}
    void stopSounds() override {}

    std::unique_ptr<platform::VideoPlayer> openVideo(const std::string& url,
                                                     platform::VideoPlayer::Listeners listeners) override;
    std::unique_ptr<platform::WebPage> openWebPage(platform::WebPage::Listeners listeners) override;

    Signal<const std::string&, int, float> played;

private:
    EventLoop& loop_;
    Network& network_;
};

} // namespace pikora::drive
