/*
 * Queues native calls on the app's event loop; the bridge is tested when the call is made and used
 * after the delay.
 */
#include "core/bridge.h"

#include "core/app.h"

namespace pikora {

void callBridge(App& app, std::function<void(platform::QrxLibrary&)> call) {
    if (app.qrxlibrary)
        app.loop.after(bridgeDelay, {app, [bridge = app.qrxlibrary, call = std::move(call)] { call(*bridge); }});
}

platform::QrxLibrary* marketingBridge(const App& app) {
    return app.device.isSimulator ? nullptr : app.qrxlibrary;
}

} // namespace pikora
