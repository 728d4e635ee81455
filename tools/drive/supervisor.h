// Runs a piece of work in a process of its own, so that its notes survive a crash, a sanitizer report or a hang.
#pragma once

#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace pikora::drive {

/// Notes a line. It is also the sign of life: work that notes nothing for two minutes is ended.
using NoteTaker = std::function<void(const std::string& line)>;

constexpr unsigned patienceSeconds = 120;

/// Another sign of life, for work that is slow but moving, as a wait through an animation is whose every frame is
/// checked. Nothing in a run that is not supervised, which has no watch to put off.
inline void stillWorking() {
    if (alarm(0) > 0)
        alarm(patienceSeconds);
}

struct Outcome {
    /// How the work ended; empty when it returned 0.
    std::string failure;
    /// What the work returned, unless it crashed or hung.
    std::optional<int> exitCode;
    std::string notes;
    /// The end of what it wrote to standard error, when superviseEach() kept that.
    std::string log;
};

/// Call it before Qt or any thread has been started. `work` returns its process's exit code.
Outcome supervise(const std::function<int(const NoteTaker&)>& work);

/// The same for the pieces of work numbered 0 to `count`, up to `jobs` at a time. `done` hears of each as it ends,
/// with the end of its log when it failed.
void superviseEach(std::size_t count, std::size_t jobs, const std::function<int(std::size_t, const NoteTaker&)>& work,
                   const std::function<void(std::size_t, Outcome)>& done);

} // namespace pikora::drive
