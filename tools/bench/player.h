// A signed-in app on the demo server, with a stopwatch. A frame is all that the event thread does for one: the
// timers and transitions of 16 ms, laying the frame out, and painting what has changed.
#pragma once

#include "bench/figures.h"
#include "core/screenId.h"
#include "drive/driver.h"

#include <QImage>
#include <QTemporaryDir>

namespace pikora::bench {

/// Milliseconds.
using Times = std::vector<double>;

double timeOf(const std::function<void()>& work);
/// `share` is 0.5 for the median.
double percentile(Times times, double share);
/// The memory that the process holds now.
double residentMegabytes();

/// A screen to measure on, with what a frame may cost there.
struct Display {
    platform::Device device;
    double medianBudget = 0;
    double p99Budget = 0;
};
Display smallDisplay();
Display largeDisplay();

/// Adds the median and the 99th percentile of the frames, as "<name>-frame-<width>".
void addFrames(Figures& figures, const std::string& name, const Display& display, const Times& times);

class Player {
public:
    /// Returns once the lobby shows.
    explicit Player(const Display& display);

    /// Runs a command of the driver; a Failure if it fails.
    void run(std::string_view command);
    /// Opens the screen and lets its entrance pass.
    void visit(std::string_view screen);

    /// Builds the screen anew from the present state, and paints it.
    double buildTime(ScreenName screen);
    /// The median of several such builds.
    double warmBuildTime(ScreenName screen);

    /// Paints what has changed; false when nothing has.
    bool paint();
    /// The cost of each frame of the next `time` that drew something.
    Times frames(Duration time);
    /// The same while a finger goes from one point to the other and back.
    Times dragFrames(Point from, Point to);

    std::filesystem::path dataFolder() const { return folder_.path().toStdString(); }
    drive::Rig& rig() { return rig_; }
    drive::Driver& driver() { return driver_; }
    App& app() const { return rig_.app(); }

    /// Lets the loop do what waits for it to be idle, for up to `spare` milliseconds.
    void idle(double spare);

private:
    void frame(Times& times, const std::function<void()>& input);

    QTemporaryDir folder_;
    drive::Rig rig_;
    drive::Driver driver_;
    QImage canvas_;
};

} // namespace pikora::bench
