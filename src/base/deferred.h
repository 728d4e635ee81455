// A part that its owner can build only once it stands, as a screen builds its form in create(), and that is used only
// after that.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

namespace pikora {

template <class Part>
class Deferred {
public:
    template <class... Args>
    Part& emplace(Args&&... args) {
        return part_.emplace(std::forward<Args>(args)...);
    }

    Part& operator*() { return get(*this); }
    const Part& operator*() const { return get(*this); }
    Part* operator->() { return &get(*this); }
    const Part* operator->() const { return &get(*this); }

private:
    /// A use before the part was built is a fault of its owner's code, which no input can cause: it stops the app
    /// at once, where it happened, rather than reading memory that holds no part.
    template <class Self>
    static auto& get(Self& self) {
        if (!self.part_) {
            std::fputs("A deferred part was used before it was built.\n", stderr);
            std::abort();
        }
        return *self.part_;
    }

    std::optional<Part> part_;
};

} // namespace pikora
