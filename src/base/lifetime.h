// Who a piece of deferred work belongs to.
//
// Every timer, transition, subscription and reply is a Callback: a function together with its Owner. Once the
// owner has ended the function is never called again, so it may capture whatever lives as long as the owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace pikora {

/// A view of something that will end. Screens, display objects and Lifetimes all convert to one.
class Owner {
public:
    /// An owner that has already ended.
    Owner() = default;
    explicit Owner(std::weak_ptr<const bool> alive) : alive_(std::move(alive)) {}

    bool alive() const {
        const auto alive = alive_.lock();
        return alive && *alive;
    }

private:
    std::weak_ptr<const bool> alive_;
};

/// A member that makes its object an owner. It ends with the object, or sooner.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    operator Owner() const { return Owner(alive_); }
    bool alive() const { return alive_ != nullptr; }

    void end() { alive_.reset(); }
    /// Cancels all that was started so far and accepts new work: the way to stop a timer or drop a late reply.
    void renew() { alive_ = std::make_shared<bool>(true); }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A function that is called only while its owner lives. Written in place as `{owner, [this] { … }}`.
template <class... Args>
class Callback {
public:
    /// A callback that does nothing, for a caller who needs no answer.
    Callback() = default;
    Callback(Owner owner, std::function<void(Args...)> function)
        : owner_(std::move(owner)), function_(std::move(function)) {}

    /// Whether a call would still reach the function.
    explicit operator bool() const { return function_ && owner_.alive(); }

    void operator()(Args... args) const {
        if (*this)
            function_(std::forward<Args>(args)...);
    }

private:
    Owner owner_;
    std::function<void(Args...)> function_;
};

} // namespace pikora
