// A notice or an offer that stands alone. It has no back target, and is built anew each time it is entered.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"

namespace pikora {

class OfferScreen : public Screen {
public:
    using Screen::Screen;

protected:
    /// One picture on the dimmed scene, with a close cross in its corner.
    void buildPoster(const File& picture, ui::Action onTap) const;

    void goToLobby(SceneChange change) const;
    /// What the close cross of a sportsbook offer does.
    void declineOffer() const;
    /// Opens the sportsbook, and leaves the lobby for the user to come back to.
    void claimOffer() const;

    void show(Phase phase) override;
    void hide(Phase phase) override;
};

} // namespace pikora
