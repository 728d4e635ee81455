// Media without a window or a sound device, on virtual time.
//
// A clip is not fetched: it is a drawn still that plays for ten seconds, unless a fault makes its address fail.
// A web page is fetched, and shown as far as Qt's rich text understands it.
#pragma once

#include "platform/media.h"

namespace pikora::drive {

class Network;

class HeadlessMedia final : public platform::Media {
public:
    HeadlessMedia(EventLoop& loop, Network& network) : loop_(loop), network_(network) {}

    void setAudioMix(AudioMix) override {}
    void playSound(const File&, int, float) override {}
    void fadeOutSound(int, Duration) override {}
    void stopSounds() override {}

    std::unique_ptr<platform::VideoPlayer> openVideo(const std::string& url,
                                                     platform::VideoPlayer::Listeners listeners) override;
    std::unique_ptr<platform::WebPage> openWebPage(platform::WebPage::Listeners listeners) override;

private:
    EventLoop& loop_;
    Network& network_;
};

} // namespace pikora::drive
