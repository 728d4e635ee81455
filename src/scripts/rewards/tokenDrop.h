// Tokens that fall, one a second, down two ramps and through a slot to the bottom of the screen.
#pragma once

#include "core/app.h"
#include "engine/display.h"
#include "engine/physics.h"

namespace pikora {

struct TokenDropOptions {
    int tokens = 0;
    /// The walls stand at its sides, and the floor is its lower edge.
    Rect area;
    /// The opening between the ramps.
    Rect slot;
    /// Where the tokens come in: each centre 50 units above its top edge, at three to eight tenths of its width, so
    /// that a token shows its lower edge as it starts to fall. By default `area`.
    std::optional<Rect> entrance;
    /// Hears how many tokens have reached the floor so far.
    std::function<void(int arrived)> onArrival;
};

/// It drops no more, and moves nothing, once it has been destroyed.
class TokenDrop {
public:
    TokenDrop(App& app, Group layer, TokenDropOptions options);

private:
    void buildChute();
    void dropNext();

    EventLoop& loop_;
    Group layer_;
    TokenDropOptions options_;
    Physics physics_;
    int dropped_ = 0;
    int arrived_ = 0;
    Lifetime dropping_;
};

} // namespace pikora
