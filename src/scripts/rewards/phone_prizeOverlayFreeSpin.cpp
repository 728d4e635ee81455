// Explains the free-spin badge of a lobby tile, and offers to play that tile's contest.
#include "core/app.h"
#include "core/contestLaunch.h"
#include "core/params/freeSpin.h"
#include "core/screenCalls.h"
#include "core/screens.h"
#include "ui/backgrounds.h"
#include "ui/buttons.h"
#include "ui/layout.h"
#include "ui/style.h"

namespace pikora {
namespace {

class PrizeOverlayFreeSpin final : public ScreenWith<FreeSpinParams> {
public:
    using ScreenWith::ScreenWith;

private:
    /// The picture takes 80 % of the screen's width and half its height, in the middle; the button has a band of its
    /// own below it, so that nothing of the explanation lies under a finger. A screen of another shape than the
    /// phone's fits the picture into that box whole.
    void create() override {
        constexpr float bandHeight = 150;
        constexpr float gap = 12;
        ui::dim(*this);
        const Rect box = Rect::around(visible().center(), {0.8F * visible().width, 0.5F * visible().height});
        const Image art = view().image("images/freeSpinExplained.png");
        ui::fitInto(art, box);
        const Rect picture = art.frame();

        const Rect band{picture.left(), picture.bottom() + gap, picture.width, bandHeight};
        view().roundedRect(band, ui::cardRadius, ui::color::navy).setStroke(2, ui::color::blue.withAlpha(0.5F));
        ui::PillButton(view(), "PLAY FOR FREE", [this] { play(); }, {.size = {picture.width - 72, 84}})
            .at(band.center());
        ui::closeCross(view(), ui::Ground::Dark, [this] { fadeAway(); }, {.touch = ui::cornerExit.of(visible().size())})
            .at(picture.right() - 38, picture.top() + 38);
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
