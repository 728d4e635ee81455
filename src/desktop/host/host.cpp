/*
 * Builds the app and what it runs on as one Assembly, then forwards the Host's calls to its
 * members. A request goes from the App through the optional wrapper to the client, and the loop's
 * time is noted for the demo server just before it leaves. A text message goes the other way: from
 * the server to the event thread, then through the loop to the bridge. The constructor only puts
 * the parts together; start() registers the screens and sets the app going.
 */
#include "desktop/host/host.h"

#include "core/account.h"
#include "core/app.h"
#include "core/config.h"
#include "core/settings.h"
#include "demo/demoServer.h"
#include "desktop/host/bridge.h"
#include "desktop/host/desktopPhone.h"
#include "desktop/host/httpClient.h"
#include "desktop/host/systemUi.h"
#include "engine/painter/painter.h"
#include "engine/stage.h"
#include "platform/keychain.h"
#include "scripts/registerScreens.h"

#include <QCoreApplication>

#include <atomic>

namespace pikora::desktop {
namespace {

/// Long enough for the code screen to be on display when the message comes.
constexpr Duration smsDelay = 2s;

Size screenOf(const platform::Device& device) {
    return {static_cast<float>(device.pixelWidth), static_cast<float>(device.pixelHeight)};
}

// A relative folder is fixed against the working directory once, here, so a later change of
// directory does not move the app's files.
Options withAbsoluteFolder(Options options) {
    options.dataFolder = std::filesystem::absolute(options.dataFolder);
    return options;
}

} // namespace

// A program in /opt/game/bin gets /opt/game/share/pikora.
std::filesystem::path resourceFolder() {
    const std::filesystem::path programFolder = QCoreApplication::applicationDirPath().toStdString();
    return programFolder.parent_path() / "share" / "pikora";
}

/// Each member uses only those above it.
struct Host::Assembly {
    Assembly(const Options& given, HostParts lent) : options(withAbsoluteFolder(given)), parts(std::move(lent)) {
        client.sending.subscribe({lifetime, [this] { serverClock = parts.loop.epochMs(); }});
        // This runs in the constructor, so the token is in the keychain before start() sets the
        // app going.
        if (!options.token.empty()) {
            parts.keychain.set(Account::tokenKey, options.token);
            ui.grant(Permission::Location);
        }
    }

    std::unique_ptr<demo::DemoServer> startDemoServer() {
        const auto deliverLater = [this](const std::string& code) {
            parts.loop.after(smsDelay, {lifetime, [this, code] { bridge.receiveSms(code); }});
        };
        return std::make_unique<demo::DemoServer>(
            demo::DemoServer::Options{.dataFolder = options.dataFolder / "demo",
                                      .assetFolder = resourceFolder().replace_filename("pikora-demo"),
                                      .state = options.state,
                                      .now = [this] { return serverClock.load(); },
                                      .onSms =
                                          [this, deliverLater](const std::string&, const std::string& code) {
                                              // The server calls onSms on a thread of its own, so
                                              // it must not touch the loop or the bridge directly.
                                              // The queued call runs on the thread that made
                                              // eventThread, and Qt drops it if that object is
                                              // gone.
                                              QMetaObject::invokeMethod(
                                                  &eventThread, [=] { deliverLater(code); }, Qt::QueuedConnection);
                                          }});
    }

    const Options options;
    HostParts parts;
    platform::Files files{resourceFolder(), options.dataFolder};
    platform::Preferences preferences{options.dataFolder / "preferences.json"};
    Painter painter{files};
    Stage stage{parts.loop, painter, parts.textInput, config::contentArea(options.device), screenOf(options.device)};

    Surroundings around{options, parts.loop, parts.log, files, parts.shell};
    SystemUi ui{around, stage, parts.media};
    DesktopPhone phone{around, ui};
    Bridge bridge{around, ui, phone};

    // The demo server's threads touch nothing but these two: the app's time at its last request, and a way back.
    std::atomic<std::int64_t> serverClock = parts.loop.epochMs();
    // Like the clock above, this is declared before the server so that it is destroyed after it.
    QObject eventThread;
    std::unique_ptr<demo::DemoServer> demoServer = options.server.empty() ? startDemoServer() : nullptr;
    const std::string serverUrl = demoServer ? demoServer->url() : options.server;

    HttpClient client{parts.loop, files};
    std::unique_ptr<platform::Http> wrapper = parts.wrapHttp ? parts.wrapHttp(client) : nullptr;
    platform::Http& http = wrapper ? *wrapper : client;

    App app{parts.loop,
            parts.log,
            {options.device, files, preferences, parts.keychain, http, http, ui, phone, parts.media, &bridge},
            stage,
            withServer(operatorSettings(), serverUrl)};
    // Declared last, so it is destroyed first: the callbacks tied to it use the client, the clock
    // and the bridge, which are still whole then.
    Lifetime lifetime;
};

Host::Host(const Options& options, HostParts parts)
    : assembly_(std::make_unique<Assembly>(options, std::move(parts))) {}

// Defined here because unique_ptr needs the complete Assembly to delete it.
Host::~Host() = default;

// The screens are registered before the app starts, and the system event follows once it has
// started.
void Host::start() {
    registerScreens(app().navigation);
    app().start();
    phone().systemEvent(SystemEvent::ApplicationStart);
}

App& Host::app() {
    return assembly_->app;
}

Stage& Host::stage() {
    return assembly_->stage;
}

Painter& Host::painter() {
    return assembly_->painter;
}

const platform::Files& Host::files() const {
    return assembly_->files;
}

platform::Phone& Host::phone() {
    return assembly_->phone;
}

const std::string& Host::serverUrl() const {
    return assembly_->serverUrl;
}

// If the phone's own display takes the key, it stops here. Otherwise it goes on only for an
// Android device; on an iPhone nothing happens.
void Host::pressBack() {
    if (!assembly_->ui.takeBackKey() && assembly_->options.device.isAndroid())
        phone().backKey();
}

void Host::pressKey(const KeyPress& key) {
    if (!alert() && !isBusy())
        phone().keyPressed(key);
}

void Host::resume() {
    phone().systemEvent(SystemEvent::ApplicationResume);
}

void Host::setPendingLink(std::string link) {
    assembly_->bridge.setPendingLink(std::move(link));
}

const Alert* Host::alert() const {
    return assembly_->ui.alert();
}

bool Host::isBusy() const {
    return assembly_->ui.isBusy();
}

// Counted at the real client, so a request that a wrapper answers by itself is not included.
int Host::requestsUnderWay() const {
    return assembly_->client.requestsUnderWay();
}

Signal<const std::string&, const Json::Array&>& Host::leftApp() {
    return assembly_->around.leftApp;
}

} // namespace pikora::desktop
