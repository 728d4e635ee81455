// What the bench measures. Each function adds the figures of one topic.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pikora::bench {

struct Figure {
    std::string name;
    double value = 0;
    std::string unit = "ms";
    /// The most that it should be.
    std::optional<double> budget;
    /// Where a worst case was met.
    std::string remark;
};

using Figures = std::vector<Figure>;

/// Keeps the highest value of a figure, and the screen that it was met on.
struct Worst {
    Figure figure;

    void add(double value, std::string_view screen) {
        if (value >= figure.value) {
            figure.value = value;
            figure.remark = screen;
        }
    }
};

/// The cost of copying a whole frame at each size, which every frame figure is also given as a multiple of.
void measureCopy(Figures& figures);
void measureStart(Figures& figures);
/// Run before all else in the process, whose memory it reads.
void measureMemory(Figures& figures);
void measureLobby(Figures& figures);
void measurePicks(Figures& figures);
void measureFriends(Figures& figures);
void measureBuilds(Figures& figures);
void measureMotion(Figures& figures);
void measureWheel(Figures& figures);
void measureResults(Figures& figures);
void measureEndurance(Figures& figures);

} // namespace pikora::bench
