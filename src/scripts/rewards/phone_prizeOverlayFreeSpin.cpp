// Explains the free-spin badge of a lobby tile, and offers to play that tile's contest.
#include "core/app.h"
#include "core/contestLaunch.h"
#include "core/params/freeSpin.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "scripts/rewards/posterCard.h"

namespace pikora {
namespace {

class PrizeOverlayFreeSpin final : public ScreenWith<FreeSpinParams> {
public:
    using ScreenWith::ScreenWith;

private:
    void create() override {
        posterCard(*this, {.picture = "images/freeSpinExplained.png",
                           .button = "PLAY FOR FREE",
                           .onButton = [this] { play(); },
                           .onClose = [this] { fadeAway(); }});
    }

    void play() const {
        fadeAway();
        const auto slideLobbyOut = [&calls = app().screenCalls](LaunchTarget target) {
            if (target == LaunchTarget::Picks)
                calls.hideLobby();
        };
        launchLineupSelect(app(), params().contest, {.onLeave = slideLobbyOut});
    }

    void fadeAway() const { close({.effect = Effect::CrossFade, .time = 250ms, .delay = 100ms}); }
};

} // namespace

void phone_prizeOverlayFreeSpin(Navigation& navigation) {
    navigation.add<PrizeOverlayFreeSpin>(screens::prizeOverlayFreeSpin);
}

} // namespace pikora
