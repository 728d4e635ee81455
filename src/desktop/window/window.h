// The phone's screen in a window: the mouse is the finger, and Esc the back key.
//
// The screen keeps the device's shape in the middle of the window and is painted at the display's own resolution.
#pragma once

#include "base/geometry.h"
#include "base/signal.h"
#include "platform/device.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <optional>

namespace pikora::desktop {

class Host;
class RealClock;

class Window final : public QWidget {
public:
    Window(RealClock& clock, const platform::Device& device);

    /// Starts the game and shows it until the window is closed. Answers the program's exit code.
    int run(Host& host);

    // For the native views that lie over the screen; only while the game runs.

    Host& host() const { return *host_; }
    QRect fromContent(Rect frame) const;
    /// Window pixels for each content unit.
    double contentScale() const;
    /// A native view cannot be turned, so it has the device turned back.
    void standUpright();
    /// The screen has moved or changed its size.
    Signal<> laidOut;
    /// From now on each frame that the painter leaves, and what the window and the display then show of it, is held to
    /// the same frame drawn whole from nothing, beside what a native view over it covers; at the first that differs,
    /// its pictures go to `folder`, the log says so, and the game quits with code 3. Before run().
    void checkFrames(std::filesystem::path folder);

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void addShortcuts();
    void changeActivity(bool active);
    void turnBy(int quarters);
    void layOut();
    void scheduleFrame();
    /// Brings the canvas up to date and answers the part of the window that this changed.
    QRect drawFrame();
    QTransform contentToWindow() const;
    Point toContent(QPointF position) const;

    /// Quits the game if the picture differs from the reference: the frame drawn whole from nothing, or what the
    /// window painted.
    void check(const QImage& picture, const QImage& reference, std::string_view what);
    /// Reads back what the display shows of the screen, and checks it against what the window painted there, beside
    /// what native views cover (in canvas pixels).
    void checkDisplay(const QImage& expected, const QRegion& covered);
    QTransform canvasToDisplay() const;
    /// In canvas pixels.
    QRegion coveredByViews() const;

    RealClock& clock_;
    const QSize deviceSize_;
    Host* host_ = nullptr;

    QImage canvas_;
    bool canvasIsBlank_ = true;
    bool hasShownFrame_ = false;
    QTransform canvasToWindow_;
    /// Clockwise, from 0 to 3.
    int quarterTurns_ = 0;
    QTimer frameTimer_;
    QTimer idleTimer_;
    QElapsedTimer sinceFrame_;
    bool touching_ = false;
    bool suspended_ = false;
    Lifetime running_;
    std::optional<std::filesystem::path> checkFolder_;
    /// Of the canvas, what the window shows: all that its paint events have painted.
    QImage shown_;
    /// The frame last drawn, drawn whole from nothing.
    QImage fresh_;
    std::int64_t framesChecked_ = 0;
    /// Paint events while checking, so that only what the last one painted is looked for on the display.
    std::int64_t paintings_ = 0;
};

} // namespace pikora::desktop
