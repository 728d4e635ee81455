// The festive card on which the user is asked for a rating.
#pragma once

#include "ui/modalCard.h"

namespace pikora {

/// An empty card over a lightly dimmed scene, with confetti that bursts out across its top.
ui::ModalCard ratingCard(const Screen& screen, ui::Action onClose, std::optional<ui::ScreenShare> closeTouch = {});

/// The game's logo before its halo, made in `parent` around its origin.
Group haloedLogo(const Group& parent, float height);

} // namespace pikora
