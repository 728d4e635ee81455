/*
 * Stands in for video and web pages by drawing still pictures and reporting events through the
 * event loop. A clip decides at opening whether it will fail, then buffers, shows one frame and
 * counts down to its end. A page fetches its HTML over the network, keeps it, and draws it again
 * when its size changes. Both tie their pending callbacks to Lifetime members, which are renewed
 * to drop callbacks that have been overtaken.
 */
#include "drive/rig/headlessMedia.h"

#include "drive/rig/network.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>

namespace pikora::drive {
namespace {

constexpr Duration clipLength = 10s;
constexpr Duration bufferingTime = 200ms;
constexpr int firstErrorStatus = 400;

std::shared_ptr<Bitmap> filledBitmap(int width, int height, std::uint32_t color) {
    return std::make_shared<Bitmap>(
        Bitmap{width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, color)});
}

// The image borrows the bitmap's pixels, so painting writes straight into them and the bitmap must
// outlive the canvas.
QImage canvasOn(Bitmap& bitmap) {
    return {reinterpret_cast<uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
            QImage::Format_ARGB32_Premultiplied};
}

/// A floodlit playing field, seen from the stands.
std::shared_ptr<Bitmap> pictureOfClip() {
    constexpr int width = 960;
    constexpr int height = 540;
    constexpr int horizon = 230;
    constexpr int stripes = 16;
    auto bitmap = filledBitmap(width, height, 0xFF000000);
    QImage canvas = canvasOn(*bitmap);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient night(0, 0, 0, horizon);
    night.setStops({{0, QColor(0x001933)}, {1, QColor(0x1B4F86)}});
    painter.fillRect(canvas.rect(), night);
    for (const int x : {width / 6, width / 2, width * 5 / 6}) {
        QRadialGradient lamp(x, 70, 130);
        lamp.setStops({{0.08, Qt::white}, {0.16, QColor(255, 255, 255, 90)}, {1, QColor(255, 255, 255, 0)}});
        painter.fillRect(canvas.rect(), lamp);
    }

    painter.setPen(QPen(QColor(255, 255, 255, 200), 3));
    const auto farEnd = [](int line) { return QPoint(width * line / stripes, horizon); };
    const auto nearEnd = [](int line) { return QPoint(3 * width * line / stripes - width, height + 2); };
    for (int line = 0; line < stripes; ++line) {
        painter.setBrush(QColor(line % 2 == 0 ? 0x23853F : 0x2C9A4B));
        painter.drawPolygon(QPolygon({farEnd(line), farEnd(line + 1), nearEnd(line + 1), nearEnd(line)}));
    }
    return bitmap;
}

class Clip final : public platform::VideoPlayer {
public:
    Clip(EventLoop& loop, Listeners listeners, bool fails, Duration delay)
        : loop_(loop), listeners_(std::move(listeners)) {
        loop_.after(bufferingTime + delay, {lifetime_, [this, fails] { fails ? reportError() : becomeReady(); }});
    }

    void play() override { runFrom(currentTime(), true); }
    void pause() override { runFrom(currentTime(), false); }
    // A seek past the end lands on ten seconds; if the clip is ready and playing, it then ends
    // with no further wait.
    void seek(Duration position) override { runFrom(std::clamp(position, 0ms, clipLength), playing_); }
    void setMuted(bool) override {}
    // position_ is where the present run began, not where the clip is now. A run begun at 3 s when
    // the loop's clock showed 20 s gives 7 s at 24 s.
    Duration currentTime() const override { return ready_ && playing_ ? position_ + loop_.now() - since_ : position_; }
    std::optional<Duration> totalTime() const override { return ready_ ? std::optional(clipLength) : std::nullopt; }

private:
    // A listener may close the player, so each is called last, and on a copy.

    void reportError() { Callback(listeners_.onError)("The clip could not be loaded"); }

    void becomeReady() {
        ready_ = true;
        // A play() during buffering has only noted the wish. Running again from the same position
        // starts the clock now, so that buffering does not count as playing time, and sets the
        // timer for the end.
        runFrom(position_, playing_);
        listeners_.onFrame(pictureOfClip());
        Callback(listeners_.onReady)();
    }

    void finish() {
        runFrom(clipLength, false);
        Callback(listeners_.onEnded)();
    }

    // Every change of position or of playing goes through here. Renewing run_ drops the earlier
    // timer for the end, which would otherwise finish a clip that has since been paused or moved.
    void runFrom(Duration position, bool playing) {
        position_ = position;
        playing_ = playing;
        since_ = loop_.now();
        run_.renew();
        if (ready_ && playing_)
            loop_.after(clipLength - position_, {run_, [this] { finish(); }});
    }

    EventLoop& loop_;
    Listeners listeners_;
    bool ready_ = false;
    bool playing_ = false;
    Duration position_{};
    Duration since_{};
    Lifetime run_;
    Lifetime lifetime_;
};

std::shared_ptr<Bitmap> pictureOfPage(const std::string& html, Size size) {
    constexpr std::uint32_t white = 0xFFFFFFFF;
    // A phone's browser lays a page out at about half the content's width.
    constexpr float zoom = 1.75F;
    constexpr qreal margin = 16;
    auto bitmap = filledBitmap(static_cast<int>(size.width), static_cast<int>(size.height), white);
    QTextDocument document;
    document.setDocumentMargin(margin);
    document.setHtml(QString::fromStdString(html));
    // The text is wrapped at the narrower width and then enlarged to fill the bitmap: at 350
    // pixels it is laid out 200 wide and scaled by 1.75.
    document.setTextWidth(size.width / zoom);

    QImage canvas = canvasOn(*bitmap);
    QPainter painter(&canvas);
    painter.scale(zoom, zoom);
    document.drawContents(&painter);
    return bitmap;
}

class Page final : public platform::WebPage {
public:
    Page(EventLoop& loop, Network& network, Listeners listeners)
        : loop_(loop), network_(network), listeners_(std::move(listeners)) {}

    void place(Rect frame, bool) override {
        // Not at once: the stage is in the middle of laying out a frame.
        if (std::exchange(size_, frame.size()) != frame.size())
            loop_.post({lifetime_, [this] { draw(); }});
    }

    void load(const std::string& url) override {
        // Drops the reply to an earlier load, which could otherwise arrive late and replace the
        // newer page.
        loading_.renew();
        network_.send({.url = url}, {loading_, [this](const Reply& reply) { show(reply); }});
    }

private:
    void show(const Reply& reply) {
        // The body is drawn for a failed reply too; only the event tells the two apart.
        html_ = reply.response;
        draw();
        Callback(listeners_.onEvent)(reply.succeeded() ? WebEvent::Loaded : WebEvent::Failed);
    }

    void draw() const {
        // Until the page has been given a size there is nothing to draw on. The HTML is kept, so
        // the draw that place() posts will show it.
        if (size_.width >= 1 && size_.height >= 1)
            listeners_.onPicture(pictureOfPage(html_, size_));
    }

    EventLoop& loop_;
    Network& network_;
    Listeners listeners_;
    Size size_;
    std::string html_;
    Lifetime loading_;
    Lifetime lifetime_;
};

} // namespace

std::unique_ptr<platform::VideoPlayer> HeadlessMedia::openVideo(const std::string& url,
                                                                platform::VideoPlayer::Listeners listeners) {
    // The fault is looked up once, so a later change to the network's faults leaves this clip as
    // it is. A status of 404 makes it fail, while a fault with only a delay lengthens the
    // buffering.
    const Fault fault = network_.faultFor(url);
    const bool fails = url.empty() || fault.kind == Fault::Kind::Offline || fault.status >= firstErrorStatus;
    return std::make_unique<Clip>(loop_, std::move(listeners), fails, fault.delay);
}

std::unique_ptr<platform::WebPage> HeadlessMedia::openWebPage(platform::WebPage::Listeners listeners) {
    return std::make_unique<Page>(loop_, network_, std::move(listeners));
}

} // namespace pikora::drive
