// Runs a piece of work in a process of its own, so that its notes survive a crash, a sanitizer report or a hang.
#pragma once

#include <functional>
#include <string>

namespace pikora::drive {

/// Notes a line. It is also the sign of life: work that notes nothing for two minutes is ended.
using NoteTaker = std::function<void(const std::string& line)>;

struct Outcome {
    /// How the work ended; empty when it returned 0.
    std::string failure;
    std::string notes;
};

/// Call it before Qt or any thread has been started. `work` returns its process's exit code.
Outcome supervise(const std::function<int(const NoteTaker&)>& work);

} // namespace pikora::drive
