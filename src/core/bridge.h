// The rules for calling the native bridge, which a build may lack.
#pragma once

#include "base/eventLoop.h"
#include "platform/qrxlibrary.h"

namespace pikora {

class App;

/// Native calls wait this long, so that the touch or key that caused them is over when the phone takes the screen.
constexpr Duration bridgeDelay = 25ms;

/// Makes the call after bridgeDelay, whichever screen shows by then. Without a bridge it is dropped.
void callBridge(App& app, std::function<void(platform::QrxLibrary&)> call);

/// The bridge for engagement events, attribution calls and the pending link; null in the simulator too.
platform::QrxLibrary* marketingBridge(const App& app);

} // namespace pikora
