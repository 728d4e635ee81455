#include "core/appVersion.h"

#include "core/app.h"
#include "core/config.h"
#include "platform/qrxlibrary.h"

namespace pikora {

std::string appVersion(const App& app) {
    return app.device.isIos() && app.qrxlibrary ? app.qrxlibrary->getVersion() : std::string(config::version());
}

} // namespace pikora
