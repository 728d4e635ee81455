// The game in a window.
#include "desktop/host/host.h"
#include "desktop/window/desktopMedia.h"
#include "desktop/window/desktopShell.h"
#include "desktop/window/editor.h"
#include "desktop/window/realClock.h"
#include "desktop/window/systemKeychain.h"
#include "desktop/window/window.h"

#include <QApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <unistd.h>

namespace pikora::desktop {
namespace {

constexpr auto keys = "The mouse is the finger. Esc is the back key, Ctrl+R and Ctrl+Shift+R turn the device, "
                      "and Ctrl+Q quits.";

// Any one of the variables will do, and an empty one counts as unset. QT_QPA_PLATFORM is among
// them because it can choose a Qt platform that needs no display server.
bool hasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                               [](const char* name) { return !qEnvironmentVariableIsEmpty(name); });
}

/// Nothing here draws with OpenGL, and its driver is slow to load. The browser plug-in can only be loaded later if a
/// shared context was asked for at the start, even one that cannot be made; Qt's complaint about that is dropped.
void doWithoutOpenGL() {
    // Both this and the attribute must be set before the QApplication is made, as Qt reads them
    // while it starts.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (!message.contains("Cannot create platform OpenGL context"))
            Log()(qFormatLogMessage(type, context, message).toStdString());
    });
}

// Replaces `folder` with its absolute path, free of symbolic links. Canonical needs a folder that
// exists, so it is created first. One that was there already may still be read-only, hence the
// check with access.
bool prepareDataFolder(std::filesystem::path& folder) {
    if (folder.empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!error)
        folder = std::filesystem::canonical(folder, error);
    return !error && ::access(folder.c_str(), W_OK) == 0;
}

// Each object is made after those that it refers to. They are destroyed in reverse order, so the
// host goes first, while the window, media and shell that it uses still exist.
int play(const Options& options, bool checksFrames) {
    const Log log;
    EventLoop loop(QDateTime::currentMSecsSinceEpoch(), QRandomGenerator::system()->generate64());
    RealClock clock(loop);
    Window window(clock, options.device);
    if (checksFrames)
        window.checkFrames(options.dataFolder / "frames");
    SystemKeychain keychain(options.dataFolder);
    Editor editor(window, clock);
    DesktopMedia media(loop, log, window);
    DesktopShell shell(loop, window);
    Host host(options, {.loop = loop, .keychain = keychain, .textInput = editor, .media = media, .shell = shell});
    return window.run(host);
}

int run(int argc, char** argv) {
    // Set by the option's handler below, whose assignment also yields the true that accepts the
    // option.
    bool checksFrames = false;
    const Program program{
        .name = "pikora",
        .summary = "Plays Pikora in a window.",
        .notes = keys,
        .ownOptions = {{"--check-frames", "",
                        "for tests: quit with code 3 at the first frame that the window shows otherwise than the same "
                        "frame drawn whole from nothing, whose pictures go to the data folder's frames/",
                        [&](const std::string&) { return checksFrames = true; }}},
    };
    Options options;
    // Comes before the check for a display, so --help and complaints about the command line work
    // without one.
    if (const auto exit = parseOptions(program, std::vector<std::string>(argv + 1, argv + argc), options))
        return exit->print();
    // Checked here because Qt ends the process by itself when it finds no platform to start on.
    if (!hasDisplay())
        return EarlyExit{1, "pikora: there is no display to open a window on.\n"}.print();

    doWithoutOpenGL();
    // Tells Qt of the program's name alone, so that it does not interpret the options read above.
    // QApplication keeps a reference to this count, which must therefore outlive it.
    int ownArguments = 1;
    const QApplication application(ownArguments, argv);
    // Has to come before prepareDataFolder, as Qt builds the default data location from this name.
    QApplication::setApplicationName("pikora");
    if (!prepareDataFolder(options.dataFolder))
        return EarlyExit{2, concat("pikora: cannot write to ", options.dataFolder.string(), '\n')}.print();
    return play(options, checksFrames);
}

} // namespace
} // namespace pikora::desktop

int main(int argc, char** argv) {
    return pikora::desktop::run(argc, argv);
}
