// One phone with the game on it: folders, painter, stage, demo server, platform and App, put together from the options.
//
// The window and the tools differ only in what they lend it and in how they move the loop's clock. A QGuiApplication
// must exist first, and replies arrive only while its events are processed.
#pragma once

#include "base/eventLoop.h"
#include "base/json.h"
#include "base/log.h"
#include "base/signal.h"
#include "desktop/host/options.h"
#include "platform/dialogs.h"
#include "platform/http.h"

namespace pikora {
struct KeyPress;
class App;
class Painter;
class Stage;
} // namespace pikora

namespace pikora::platform {
class Keychain;
class Media;
class Phone;
class TextInput;
} // namespace pikora::platform

namespace pikora::desktop {

class Shell;

/// ../share/pikora from the program's folder.
std::filesystem::path resourceFolder();

/// All of these outlive the Host.
struct HostParts {
    EventLoop& loop;
    platform::Keychain& keychain;
    platform::TextInput& textInput;
    platform::Media& media;
    Shell& shell;
    /// May put something between the app and the real client; the Host keeps what it returns.
    std::function<std::unique_ptr<platform::Http>(platform::Http& real)> wrapHttp;
    Log log;
};

class Host {
public:
    /// `options.dataFolder` must be set.
    Host(const Options& options, HostParts parts);
    ~Host();

    /// Registers the screens and starts the app. Subscribe to leftApp() first.
    void start();

    App& app();
    Stage& stage();
    Painter& painter();
    const platform::Files& files() const;
    /// For its signals: `systemEvent` and `orientationChanged`.
    platform::Phone& phone();
    /// The demo server's address, or the one in the options.
    const std::string& serverUrl() const;

    /// Closes what the phone itself shows, or else is the Android back key.
    void pressBack();
    /// A key that no text field takes. It reaches no screen while the phone's own dialogs cover the app.
    void pressKey(const KeyPress& key);
    void resume();
    void setPendingLink(std::string link);

    /// The alert, prompt or share sheet on display, or null. All are drawn on `stage().system()` and tapped there.
    const Alert* alert() const;
    /// Whether the activity indicator is on.
    bool isBusy() const;
    int requestsUnderWay() const;
    /// Each call that leaves the app other than by HTTP, with its arguments.
    Signal<const std::string&, const Json::Array&>& leftApp();

private:
    struct Assembly;
    std::unique_ptr<Assembly> assembly_;
};

} // namespace pikora::desktop
