// Sound and video by Qt Multimedia.
#include "desktop/plugins/plugins.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QImage>
#include <QLibrary>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPropertyAnimation>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <cstring>

namespace pikora::desktop {
namespace {

/// Qt's player crashes, rather than fails, when GStreamer lacks an element that it builds on.
bool hasGStreamerElements() {
    // The functions are looked up at run time, so a desktop without GStreamer yields null pointers
    // here, not a plug-in that fails to load.
    QLibrary gstreamer("gstreamer-1.0", 0);
    const auto init = reinterpret_cast<int (*)(int*, char***, void**)>(gstreamer.resolve("gst_init_check"));
    const auto find = reinterpret_cast<void* (*)(const char*)>(gstreamer.resolve("gst_element_factory_find"));
    const auto release = reinterpret_cast<void (*)(void*)>(gstreamer.resolve("gst_object_unref"));
    // The pointers are tested first, since `init` itself may be null. This form of initialisation
    // reports failure by its result and does not end the process.
    if (!init || !find || !release || !init(nullptr, nullptr, nullptr))
        return false;
    for (const char* name : {"uridecodebin", "input-selector", "videoconvert", "audioconvert", "autoaudiosink"}) {
        void* factory = find(name);
        if (!factory)
            return false;
        // The lookup hands over a reference, which has to be given back.
        release(factory);
    }
    return true;
}

// Asked anew for each sound and video, so a device that is plugged in later is used from then on.
bool hasSoundDevice() {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

// Converts a frame to premultiplied pixels of 32 bits, packed without gaps. It copies row by row,
// so it does not depend on how the image pads its lines: at 640 by 360 there are 230400 pixels,
// and row 2 starts at pixel 1280.
std::shared_ptr<const Bitmap> bitmapOf(const QImage& frame) {
    const QImage image = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    auto bitmap = std::make_shared<Bitmap>(Bitmap{.width = image.width(), .height = image.height()});
    const auto width = static_cast<std::size_t>(image.width());
    bitmap->pixels.resize(width * static_cast<std::size_t>(image.height()));
    for (int row = 0; row < image.height(); ++row)
        std::memcpy(&bitmap->pixels[width * row], image.constScanLine(row), width * sizeof(std::uint32_t));
    return bitmap;
}

// One video, from opening to destruction. Without a sound device `sound_` stays empty and the
// player gets no audio output, so the frames still come and `setMuted` does nothing.
class Clip final : public platform::VideoPlayer {
public:
    Clip(const QUrl& url, Listeners listeners) : listeners_(std::move(listeners)) {
        if (hasSoundDevice())
            player_.setAudioOutput(&sound_.emplace());
        player_.setVideoSink(&frames_);
        QObject::connect(&frames_, &QVideoSink::videoFrameChanged, &receiver_, [this](const QVideoFrame& frame) {
            if (const QImage image = frame.toImage(); !image.isNull())
                listeners_.onFrame(bitmapOf(image));
        });
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &receiver_, [this](auto status) {
            // One clip can pass through both states, and through buffering more than once. The
            // exchange leaves an empty listener behind, so `onReady` is heard only the first time.
            if (status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia)
                std::exchange(listeners_.onReady, {})();
            else if (status == QMediaPlayer::EndOfMedia)
                listeners_.onEnded();
        });
        // One failure comes up from several elements of the pipeline.
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &receiver_,
                         [this] { std::exchange(listeners_.onError, {})("This video could not be played."); });
        // Comes last, because loading begins here and the sink and listeners have to be in place
        // for what it reports.
        player_.setSource(url);
    }

    void play() override { player_.play(); }
    void pause() override { player_.pause(); }
    // The player counts in milliseconds and the number is passed on unconverted, as it is in
    // `currentTime` and `totalTime`.
    void seek(Duration position) override { player_.setPosition(position.count()); }
    void setMuted(bool muted) override {
        if (sound_)
            sound_->setMuted(muted);
    }
    Duration currentTime() const override { return Duration(player_.position()); }
    std::optional<Duration> totalTime() const override {
        // The player reports 0 until it knows the length, and that is passed on as unknown.
        return player_.duration() > 0 ? std::optional(Duration(player_.duration())) : std::nullopt;
    }

private:
    // Members are destroyed from the last to the first: the player goes before the sink and the
    // output that it points to, and the listeners outlast them all.
    Listeners listeners_;
    std::optional<QAudioOutput> sound_;
    QVideoSink frames_;
    QMediaPlayer player_;
    /// Goes first, so that nothing is heard of the player while it shuts down.
    QObject receiver_;
};

class QtPlayback final : public Playback {
public:
    void playSound(const std::filesystem::path& file, int channel, float volume) override {
        if (!hasSoundDevice())
            return;
        // A channel holds one sound. Assigning the new one destroys the old `Channel`, which cuts
        // off whatever was still playing there.
        auto& playing = channels_[channel] = std::make_unique<Channel>();
        playing->output.setVolume(volume);
        playing->player.setAudioOutput(&playing->output);
        playing->player.setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
        playing->player.play();
    }

    void fadeOutSound(int channel, Duration time) override {
        const auto found = channels_.find(channel);
        if (found == channels_.end())
            return;
        // With no start value set, the fade begins at the present volume: from 0.8 over 500 ms, it
        // is at about 0.4 after 250 ms. The player stops at the end, but the channel stays in the
        // map until it is replaced or `stopSounds` clears it.
        Channel& playing = *found->second;
        QObject::connect(&playing.fade, &QPropertyAnimation::finished, &playing.player, &QMediaPlayer::stop);
        playing.fade.setDuration(static_cast<int>(time.count()));
        playing.fade.setEndValue(0.0F);
        playing.fade.start();
    }

    void stopSounds() override { channels_.clear(); }

    std::unique_ptr<platform::VideoPlayer> openVideo(const QUrl& url,
                                                     platform::VideoPlayer::Listeners listeners) override {
        return std::make_unique<Clip>(url, std::move(listeners));
    }

private:
    struct Channel {
        // The player and the fade both point to the output, so it is declared first and destroyed
        // last.
        QAudioOutput output;
        QMediaPlayer player;
        QPropertyAnimation fade{&output, "volume"};
    };

    std::map<int, std::unique_ptr<Channel>> channels_;
};

} // namespace

Playback* pikoraMakePlayback() {
    // Qt's other back end crashes where there is no sound device.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Qt picks its back end once, on first use, so the check and the new object come after the
    // variable is set. A null result tells the caller that there is no playback.
    return hasGStreamerElements() ? new QtPlayback : nullptr;
}

} // namespace pikora::desktop
