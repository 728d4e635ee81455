#include "base/eventLoop.h"

#include <algorithm>

namespace pikora {

int EventLoop::random(int low, int high) {
    // SplitMix64: unlike the standard distributions, it replays a seed alike everywhere.
    std::uint64_t bits = randomState_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    const auto count = static_cast<std::uint64_t>(std::max<std::int64_t>(std::int64_t{high} - low, 0)) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(bits % count));
}

void EventLoop::after(Duration delay, Callback<> task) {
    schedule(now_ + std::max(delay, 0ms), {.run = std::move(task)});
}

void EventLoop::every(Duration period, Callback<> task) {
    period = std::max(period, 1ms);
    schedule(now_ + period, {.run = std::move(task), .period = period});
}

void EventLoop::releaseAfterTurn(std::shared_ptr<const void> object) {
    released_.push_back(std::move(object));
}

void EventLoop::advanceTo(Duration time) {
    // A host that spins a nested loop, as a file chooser does, must not end the turn that opened it.
    if (std::exchange(running_, true))
        return;
    endTurn();
    while (!tasks_.empty() && tasks_.begin()->first <= std::max(time, now_)) {
        auto entry = tasks_.extract(tasks_.begin());
        now_ = std::max(now_, entry.key());
        const Task& task = entry.mapped();
        task.run();
        if (task.period > 0ms && task.run) {
            entry.key() = now_ + task.period;
            tasks_.insert(std::move(entry));
        }
        endTurn();
    }
    now_ = std::max(now_, time);
    running_ = false;
}

bool EventLoop::runIdle() {
    if (idle_.empty() || running_)
        return false;
    // What a task asks for while it runs waits for the next idle moment.
    for (const Callback<>& task : std::exchange(idle_, {})) {
        task();
        endTurn();
    }
    return true;
}

void EventLoop::skipTo(Duration time) {
    now_ = std::max(now_, time);
    settle();
}

std::optional<Duration> EventLoop::nextDue() const {
    if (tasks_.empty())
        return std::nullopt;
    return tasks_.begin()->first;
}

std::size_t EventLoop::taskCount() const {
    return static_cast<std::size_t>(
        std::ranges::count_if(tasks_, [](const auto& entry) { return static_cast<bool>(entry.second.run); }));
}

void EventLoop::schedule(Duration due, Task task) {
    const auto placed = tasks_.emplace(due, std::move(task));
    if (!running_ && placed == tasks_.begin())
        wake_();
}

void EventLoop::endTurn() {
    // A destructor may release more.
    while (!released_.empty())
        std::exchange(released_, {}).clear();
}

} // namespace pikora
