#include "desktop/window/window.h"

#include "core/app.h"
#include "core/config.h"
#include "core/navigation.h"
#include "desktop/host/host.h"
#include "desktop/window/realClock.h"
#include "engine/director.h"
#include "engine/painter/frameCheck.h"
#include "engine/painter/painter.h"
#include "engine/stage.h"
#include "platform/phone.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>

namespace pikora::desktop {
namespace {

constexpr QColor surround(0x00, 0x0C, 0x1A);
constexpr int smallestSide = 200;
constexpr int tallestStart = 1140;
/// Leaves room for the title bar.
constexpr double shareOfScreen = 0.92;
/// A fast mouse must not cause more frames than a display shows; a little under a frame, so no animation step waits.
constexpr Duration shortestFrame = 1000ms / config::framesPerSecond - 4ms;
/// Nothing that waits for the loop to be idle starts closer than this to the next frame.
constexpr Duration roomBeforeFrame = 4ms;
/// Content units for one eighth of a degree of the wheel.
constexpr float wheelStep = 1;

/// By clockwise quarter turns of the device.
constexpr std::array orientations = {Orientation::Portrait, Orientation::LandscapeLeft, Orientation::PortraitUpsideDown,
                                     Orientation::LandscapeRight};

QRectF toQt(Rect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

} // namespace

Window::Window(RealClock& clock, const platform::Device& device)
    : clock_(clock), deviceSize_(device.pixelWidth, device.pixelHeight) {
    setWindowTitle("Pikora");
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(smallestSide, smallestSide);
    const QSize room = screen()->availableSize() * shareOfScreen;
    resize(deviceSize_.scaled(room.width(), std::min(room.height(), tallestStart), Qt::KeepAspectRatio));

    frameTimer_.setSingleShot(true);
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.callOnTimeout([this] {
        update(drawFrame());
        idleTimer_.start(0);
    });
    sinceFrame_.start();
    // Between frames, what the loop keeps for when it is idle runs a piece at a time, as long as no frame is about
    // to be due; the next frame starts it again.
    idleTimer_.setSingleShot(true);
    idleTimer_.callOnTimeout([this] {
        const bool frameSoon = frameTimer_.isActive() && frameTimer_.remainingTime() < roomBeforeFrame.count();
        if (host_ && !frameSoon && host_->stage().loop().runIdle())
            idleTimer_.start(0);
    });
}

int Window::run(Host& host) {
    host_ = &host;
    host.stage().changed.subscribe({running_, [this] { scheduleFrame(); }});
    addShortcuts();
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) { changeActivity(state == Qt::ApplicationActive); });
    layOut();
    clock_.deliver([&] { host.start(); });
    show();

    const int code = QApplication::exec();
    running_.end();
    frameTimer_.stop();
    idleTimer_.stop();
    qApp->disconnect(this);
    return code;
}

QRect Window::fromContent(Rect frame) const {
    return contentToWindow().mapRect(toQt(frame)).toRect();
}

double Window::contentScale() const {
    return canvas_.width() / devicePixelRatioF() / host_->stage().visible().width;
}

void Window::standUpright() {
    if (quarterTurns_ != 0)
        QTimer::singleShot(0, this, [this] { turnBy(-quarterTurns_); });
}

void Window::paintEvent(QPaintEvent* event) {
    // The window may have been moved to a display of another density.
    if (!qFuzzyCompare(canvasToWindow_.determinant() * devicePixelRatioF() * devicePixelRatioF(), 1))
        QTimer::singleShot(0, this, &Window::layOut);

    QPainter painter(this);
    const QRect screenArea = canvasToWindow_.mapRect(QRectF(canvas_.rect())).toRect().adjusted(1, 1, -1, -1);
    for (const QRect& bar : event->region() - screenArea)
        painter.fillRect(bar, surround);
    painter.setTransform(canvasToWindow_);
    painter.drawImage(0, 0, canvas_);
    if (checkFolder_ && !fresh_.isNull()) {
        // What this event painted is what the window now shows there; elsewhere it shows what earlier ones did.
        QPainter onShown(&shown_);
        onShown.setCompositionMode(QPainter::CompositionMode_Source);
        const QTransform toCanvas = canvasToWindow_.inverted();
        for (const QRect& part : event->region())
            onShown.drawImage(toCanvas.mapRect(QRectF(part)).toAlignedRect(), canvas_,
                              toCanvas.mapRect(QRectF(part)).toAlignedRect());
        onShown.end();
        check(shown_, fresh_, "shown in the window");
        // And what the display shows of the window, once the backing store has put this there.
        QTimer::singleShot(
            0, this,
            [this, expected = shown_, painting = ++paintings_, covered = coveredByViews(), placed = canvasToWindow_] {
                if (painting == paintings_ && placed == canvasToWindow_)
                    checkDisplay(expected, covered + coveredByViews());
            });
    }
    // pikora-bench times the start by this line.
    if (!canvasIsBlank_ && !std::exchange(hasShownFrame_, true))
        Log()("First frame");
}

void Window::resizeEvent(QResizeEvent*) {
    layOut();
    drawFrame();
}

void Window::closeEvent(QCloseEvent*) {
    clock_.deliver([this] { host_->phone().systemEvent(SystemEvent::ApplicationExit); });
}

void Window::mousePressEvent(QMouseEvent* event) {
    const Point position = toContent(event->position());
    if (event->button() != Qt::LeftButton || !host_->stage().visible().contains(position))
        return;
    touching_ = true;
    clock_.deliver([this, position] { host_->stage().touchDown(position); });
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    if (touching_)
        clock_.deliver([this, position = toContent(event->position())] { host_->stage().touchMove(position); });
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && std::exchange(touching_, false))
        clock_.deliver([this, position = toContent(event->position())] { host_->stage().touchUp(position); });
}

void Window::wheelEvent(QWheelEvent* event) {
    // A touchpad tells how far the content should move, a wheel only how far it was turned.
    const QPointF moved = event->pixelDelta().isNull() ? QPointF(event->angleDelta()) * wheelStep * contentScale()
                                                       : QPointF(event->pixelDelta());
    const Point position = toContent(event->position());
    const Point delta = position - toContent(event->position() + moved);
    clock_.deliver([this, position, delta] { host_->stage().wheel(position, delta); });
}

void Window::keyPressEvent(QKeyEvent* event) {
    // The editor takes the keys of the field that has the focus; those that come here are the phone's.
    KeyPress key;
    if (event->key() >= Qt::Key_0 && event->key() <= Qt::Key_9)
        key = {.digit = static_cast<char>('0' + (event->key() - Qt::Key_0))};
    else if (event->key() == Qt::Key_Backspace)
        key = {.kind = KeyPress::Kind::Backspace};
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = {.kind = KeyPress::Kind::Enter};
    else
        return QWidget::keyPressEvent(event);
    clock_.deliver([this, key] { host_->pressKey(key); });
}

void Window::addShortcuts() {
    const auto add = [this](QKeySequence keys, auto action) {
        (new QShortcut(keys, this, this, action))->setAutoRepeat(false);
    };
    add(Qt::Key_Escape, [this] { clock_.deliver([this] { host_->pressBack(); }); });
    add(Qt::CTRL | Qt::Key_R, [this] { turnBy(1); });
    add(Qt::CTRL | Qt::SHIFT | Qt::Key_R, [this] { turnBy(-1); });
    add(Qt::CTRL | Qt::Key_Q, [this] { close(); });
}

void Window::changeActivity(bool active) {
    if (std::exchange(suspended_, !active) == !active)
        return;
    const auto event = active ? SystemEvent::ApplicationResume : SystemEvent::ApplicationSuspend;
    clock_.deliver([this, event] { host_->phone().systemEvent(event); });
}

void Window::turnBy(int quarters) {
    quarterTurns_ = (quarterTurns_ + quarters + 4) % 4;
    if (quarters % 2 != 0 && !isMaximized() && !isFullScreen())
        resize(size().transposed().boundedTo(screen()->availableSize()));
    layOut();
    clock_.deliver([this] { host_->phone().orientationChanged(orientations.at(quarterTurns_)); });
}

void Window::layOut() {
    const double density = devicePixelRatioF();
    const QSize room = size() * density;
    const bool sideways = quarterTurns_ % 2 != 0;
    const QSize fitted = deviceSize_.scaled(sideways ? room.transposed() : room, Qt::KeepAspectRatio);
    if (fitted.width() != canvas_.width()) {
        const double height = 1.0 * fitted.width() * deviceSize_.height() / deviceSize_.width();
        canvas_ = QImage(fitted.width(), qRound(height), QImage::Format_RGB32);
        canvas_.fill(surround);
        canvasIsBlank_ = true;
        shown_ = canvas_.copy();
        fresh_ = QImage();
    }

    // Whole device pixels, so that the canvas is copied and not resampled.
    const QTransform turn = QTransform().rotate(90 * quarterTurns_);
    const QRectF turned = turn.mapRect(QRectF(canvas_.rect()));
    const QTransform centre = QTransform::fromTranslate(std::floor((room.width() - turned.width()) / 2) - turned.x(),
                                                        std::floor((room.height() - turned.height()) / 2) - turned.y());
    canvasToWindow_ = turn * centre * QTransform::fromScale(1 / density, 1 / density);
    laidOut();
    scheduleFrame();
    update();
}

void Window::scheduleFrame() {
    if (!frameTimer_.isActive())
        frameTimer_.start(std::max(shortestFrame - Duration(sinceFrame_.elapsed()), 0ms));
}

QRect Window::drawFrame() {
    sinceFrame_.restart();
    Stage& stage = host_->stage();
    Rect changed = stage.compose(canvas_.width());
    const bool blank = std::exchange(canvasIsBlank_, false);
    if (blank)
        changed = {0, 0, static_cast<float>(canvas_.width()), static_cast<float>(canvas_.height())};
    if (changed.empty())
        return {};
    // A blank canvas whole, and otherwise each part that changed by itself.
    if (blank)
        host_->painter().paint(stage.frame(), canvas_, changed);
    else
        host_->painter().paint(stage.frame(), canvas_, stage.changedParts());
    if (checkFolder_) {
        fresh_ = host_->painter().drawAfresh(stage.frame(), canvas_.size());
        check(canvas_, fresh_, "drawn");
    }
    return canvasToWindow_.mapRect(toQt(changed)).toAlignedRect();
}

void Window::checkFrames(std::filesystem::path folder) {
    checkFolder_ = std::move(folder);
}

void Window::check(const QImage& picture, const QImage& reference, std::string_view what) {
    if (!checkFolder_)
        return;
    ++framesChecked_;
    const auto difference = differenceOf(picture, reference);
    if (!difference)
        return;
    const Director& director = host_->app().navigation.director();
    const std::string screen = director.currentOverlay().empty() ? director.currentScene() : director.currentOverlay();
    Log()(concat("The frame ", what, " of ", screen, " ",
                 report(*difference, picture, reference, *checkFolder_ / concat("frame-", framesChecked_))));
    checkFolder_.reset();
    QApplication::exit(3);
}

QTransform Window::canvasToDisplay() const {
    return canvasToWindow_ * QTransform::fromScale(devicePixelRatioF(), devicePixelRatioF());
}

QRegion Window::coveredByViews() const {
    QRegion covered;
    const QTransform toCanvas = canvasToDisplay().inverted();
    for (const QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isVisible()) {
            const QRectF inWindow(child->geometry());
            covered +=
                toCanvas
                    .mapRect(QRectF(inWindow.topLeft() * devicePixelRatioF(), inWindow.size() * devicePixelRatioF()))
                    .toAlignedRect();
        }
    }
    return covered;
}

void Window::checkDisplay(const QImage& expected, const QRegion& covered) {
    // A display that keeps its windows' pixels to itself has nothing to read back.
    const QImage display = screen()->grabWindow(winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = canvasToDisplay().mapRect(QRectF(canvas_.rect())).toAlignedRect();
    if (display.isNull() || !display.rect().contains(area) || !checkFolder_)
        return;
    QImage shown = display.copy(area).transformed(QTransform().rotate(-90 * quarterTurns_));
    QImage wanted = expected;
    // What a native view over the screen covers, as the editor of a field does, or did when this was painted, is
    // its own.
    for (QImage* picture : {&shown, &wanted}) {
        QPainter painter(picture);
        for (const QRect& part : covered)
            painter.fillRect(part, Qt::black);
    }
    check(shown, wanted, "on the display");
}

QTransform Window::contentToWindow() const {
    const Rect visible = host_->stage().visible();
    const double scale = canvas_.width() / visible.width;
    return QTransform::fromScale(scale, scale).translate(-visible.x, -visible.y) * canvasToWindow_;
}

Point Window::toContent(QPointF position) const {
    const QPointF point = contentToWindow().inverted().map(position);
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

} // namespace pikora::desktop
