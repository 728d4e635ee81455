// What the screens of the wallet share.
#pragma once

#include "core/screen.h"
#include "ui/buttons.h"

namespace pikora {

/// An amount behind a dollar sign, to lie on a disc of that `diameter`. It is centred on its own origin.
Group balanceFigure(const Group& parent, std::string amount, float diameter, Color color);

/// The support address as an underlined link that starts an e-mail.
Group supportLink(const Screen& screen, const Group& parent);

/// Reads the balance again, which wins and cash-outs have changed since the user record was read, and calls `redraw`
/// once the amount is read and differs from the one shown. After a failed reading the screen keeps what it shows.
void refreshBalance(const Screen& screen, std::function<void()> redraw);

/// The way back from the wallet to the account screen.
void returnToAccount(const Screen& screen, SceneChange change = {Effect::SlideRight, 400ms});

} // namespace pikora
