// For testers on the staging server: replaces the state that the IP lookup found, until the app is started again.
#include "core/app.h"
#include "core/applicationData.h"
#include "core/screens.h"
#include "platform/dialogs.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"
#include "ui/titleBar.h"

namespace pikora {
namespace {

class ApplicationDebug final : public Screen {
public:
    using Screen::Screen;

private:
    void create() override {
        ui::background(*this);
        const auto bar = ui::titleBar(
            *this,
            {.title = "DEBUG", .onClose = [this] { close(); }, .exitTouch = ui::cornerExit.of(visible().size())});
        ui::Column column(bar.body.at(0.5, 0));
        for (const char* state : {"NJ", "PA", "TX"}) {
            column.add(ui::PillButton(view(), concat("Set ", state), [this, state] { setState(state); },
                                      {.fill = ui::color::slate, .font = ui::font::proxima, .fontSize = 28}),
                       36);
        }
    }

    void setState(const std::string& state) const {
        data().maxMindState = state;
        app().dialogs.showAlert({.title = "State Changed", .message = "New state is " + state});
    }
};

} // namespace

void applicationDebug(Navigation& navigation) {
    navigation.add<ApplicationDebug>(screens::applicationDebug);
}

} // namespace pikora
