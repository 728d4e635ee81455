/*
 * Builds the balance figure and the support link, and gives screens one way to refresh the amount
 * and one to leave.
 */
#include "scripts/account/walletPieces.h"

#include "core/account.h"
#include "core/app.h"
#include "core/applicationData.h"
#include "core/links.h"
#include "core/screens.h"
#include "core/settings.h"
#include "ui/backgrounds.h"
#include "ui/layout.h"

namespace pikora {

Group balanceFigure(const Group& parent, std::string amount, float diameter, Color color) {
    const Group figure = parent.group();
    const float size = diameter * 0.3F;
    ui::row({figure.image("images/iconDollar@3x.png").scaleToHeight(size * 0.72F).setTint(color),
             figure.text(std::move(amount), {.font = ui::font::oswaldMedium, .size = size, .color = color})},
            6, {});
    // This only ever shrinks. On a disc of 300 the text has size 90 and the row may be 228 wide:
    // one of 260 is scaled down to that, one of 150 stays.
    return figure.scaleToWidth(std::min(figure.width(), diameter * 0.76F));
}

Group supportLink(const Screen& screen, const Group& parent) {
    const App& app = screen.app();
    const std::string& address = app.settings.cashoutSupportEmail;
    const Group link = parent.group();
    // The tap handler holds its own copy of the address, but a reference to the app.
    const Text text =
        ui::textButton(link, address, [&app, address] { app.links.openURL("mailto:" + address); },
                       {.font = ui::font::proximaSemibold, .size = 26, .color = ui::color::blue, .maxWidth = 560});
    ui::divider(link, text.left(), text.right(), text.bottom() + 1, ui::color::blue);
    return link;
}

void refreshBalance(const Screen& screen, std::function<void()> redraw) {
    App& app = screen.app();
    // `shown` is copied at the call, so the comparison is with the amount from before the reading;
    // an unchanged amount causes no redraw.
    const auto onRead = [&app, shown = app.data.userBalance, redraw = std::move(redraw)] {
        if (app.data.userBalance != shown)
            redraw();
    };
    app.account.refreshBalance({screen, onRead});
}

void returnToAccount(const Screen& screen, SceneChange change) {
    screen.navigation().gotoScene(screens::more, change);
}

} // namespace pikora
