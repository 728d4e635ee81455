// The app's only source of time and chance.
//
// The loop has no clock of its own: its host moves it on with advanceTo(), the window in step with the real
// clock, a test as fast as it likes. Everything here belongs to the event thread.
#pragma once

#include "base/lifetime.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace pikora {

using Duration = std::chrono::milliseconds;
using namespace std::chrono_literals;

class EventLoop {
public:
    explicit EventLoop(std::int64_t startEpochMs = 0, std::uint64_t seed = 1)
        : startEpochMs_(startEpochMs), randomState_(seed) {}
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    /// Time since the loop was made.
    Duration now() const { return now_; }
    std::int64_t epochMs() const { return startEpochMs_ + now_.count(); }
    std::int64_t epochSeconds() const { return epochMs() / 1000; }
    /// A whole number from `low` to `high`, both included.
    int random(int low, int high);

    /// Tasks that are due together run in the order they were given. To cancel one, end or renew its owner.
    void after(Duration delay, Callback<> task);
    void every(Duration period, Callback<> task);
    void post(Callback<> task) { after(0ms, std::move(task)); }

    /// Runs `task` once, when the host next finds the loop idle: its frame drawn and nothing due. What is done there,
    /// such as drawing ahead what is about to be shown, costs no frame its time.
    void whenIdle(Callback<> task) { idle_.push_back(std::move(task)); }
    /// The host's side: runs the tasks that waited for the loop to be idle; false when there were none.
    bool runIdle();

    /// Keeps `object` until the present turn is over, so that a handler may remove what it runs in.
    void releaseAfterTurn(std::shared_ptr<const void> object);
    /// Lets those objects go. The loop does so itself between tasks.
    void endTurn();

    /// Runs every task that is due up to `time`, each at its own moment.
    void advanceTo(Duration time);
    void advanceBy(Duration time) { advanceTo(now_ + time); }
    /// Ends the turn of an event that the host has just delivered, and runs what that event posted.
    void settle() { advanceTo(now_); }
    /// Moves to `time` without living through the gap, as after a sleep: each overdue task runs once.
    void skipTo(Duration time);

    /// When the host must next advance the loop; nothing while it has no task.
    std::optional<Duration> nextDue() const;
    /// The number of tasks whose owners still live.
    std::size_t taskCount() const;
    /// Tells a sleeping host that nextDue() has moved closer.
    void onWake(Callback<> wake) { wake_ = std::move(wake); }

private:
    struct Task {
        Callback<> run;
        Duration period{};
    };

    void schedule(Duration due, Task task);

    std::int64_t startEpochMs_;
    std::uint64_t randomState_;
    Duration now_{};
    std::multimap<Duration, Task> tasks_;
    std::vector<std::shared_ptr<const void>> released_;
    std::vector<Callback<>> idle_;
    Callback<> wake_;
    bool running_ = false;
};

} // namespace pikora
