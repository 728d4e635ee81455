// What the app does when it starts. The requests are all under way together, and none can stop the start.
#include "core/app.h"

#include "core/applicationData.h"
#include "core/settings.h"
#include "platform/files.h"
#include "platform/media.h"
#include "platform/phone.h"
#include "platform/qrxlibrary.h"

namespace pikora {
namespace {

void chooseServer(App& app) {
    const ServerList& servers = app.settings.serverList;
    app.data.onStaging = app.device.isAndroid() && app.qrxlibrary->isDebug();
    app.data.activeServer = app.data.onStaging ? servers.STAGING : servers.PROD;
    app.log("Active Server:  ", app.data.activeServer);
    app.log("CDN Server:  ", app.settings.cdnServer);
}

} // namespace

void App::start() {
    if (device.isAndroid())
        phone.setImmersive();
    chooseServer(*this);
    media.setAudioMix(AudioMix::Ambient);
    phone.setStatusBar(StatusBar::LightTransparent);
    files.clear(Folder::Temporary);
}

} // namespace pikora
