// An announcement to whoever listens. With no listener it does nothing, which lets a lower layer call
// "into" a screen that may not be there.
#pragma once

#include "base/lifetime.h"

#include <vector>

namespace pikora {

template <class... Args>
class Signal {
public:
    /// The subscription ends with the listener's owner.
    void subscribe(Callback<Args...> listener) {
        std::erase_if(listeners_, [](const auto& earlier) { return !earlier; });
        listeners_.push_back(std::move(listener));
    }

    void operator()(Args... args) const {
        // A copy, because a listener may subscribe another.
        const auto listeners = listeners_;
        for (const auto& listener : listeners)
            listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners_;
};

} // namespace pikora
