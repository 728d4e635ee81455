// pikora-drive: runs the app with no window, by the commands of a flow. See docs/driver.md.
#include "drive/driver.h"
#include "drive/rig/failure.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

namespace pikora::drive {
namespace {

constexpr int failed = 1;
constexpr int misused = 2;

struct DriveOptions {
    desktop::Options app;
    std::int64_t startEpochMs =
        std::chrono::duration_cast<Duration>(std::chrono::system_clock::now().time_since_epoch()).count();
    std::filesystem::path shots;
    bool checksArt = false;
    std::filesystem::path flow;
};

desktop::Program programFor(DriveOptions& options) {
    const auto takeNow = [&](const std::string& value) {
        constexpr std::int64_t year10000 = 253'402'300'800;
        const auto seconds = parseInteger(value).value_or(-1);
        options.startEpochMs = std::clamp<std::int64_t>(seconds, 0, year10000) * 1000;
        return seconds >= 0 && seconds < year10000;
    };
    const auto takePath = [](std::filesystem::path& path) {
        return [&path](const std::string& value) { return !(path = value).empty(); };
    };
    return {
        .name = "pikora-drive",
        .summary = "Runs the game with no window, on virtual time, by the commands in FLOW or on standard input.",
        .notes = "Each command is answered with a line of JSON. docs/driver.md lists the commands.",
        .ownOptions =
            {
                {"--now", "EPOCH_SECONDS", "when virtual time starts; default: the real time", takeNow},
                {"--shots", "DIR", "the folder that the paths of `shot` start from", takePath(options.shots)},
                {"--check-art", "", "fail a FLOW that asked for a picture which does not exist",
                 [&](const std::string&) { return options.checksArt = true; }},
            },
        .operand = desktop::Option{.valueName = "FLOW", .take = takePath(options.flow)},
    };
}

void print(const Json& answer) {
    std::cout << answer.dump() << std::endl;
}

int runInput(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (isCommand(line))
            print(driver.run(line));
    }
    return 0;
}

int runFlow(Driver& driver, const DriveOptions& options) {
    const auto report = [&](const std::string& place, const std::string& line, Json answer) {
        if (const auto error = answer["error"].text()) {
            answer.set("screen", driver.state());
            std::cerr << place << ": " << line << "\n  " << *error << '\n' << driver.describeScreen();
        }
        print(answer);
    };
    if (!driver.runFlow(options.flow, report))
        return failed;
    if (const auto error = options.checksArt ? driver.run("refute-missing-art")["error"].text() : std::nullopt) {
        std::cerr << options.flow.string() << ": " << *error << '\n';
        return failed;
    }
    return 0;
}

int drive(const DriveOptions& options, char** argv) {
    const auto qt = startQtWithoutDisplay(argv);
    Rig rig(options.app, options.startEpochMs);
    Driver driver(rig, options.shots);
    try {
        rig.launch();
        return options.flow.empty() ? runInput(driver) : runFlow(driver, options);
    } catch (const Failure& failure) {
        return desktop::EarlyExit{misused, concat("pikora-drive: ", failure.what())}.print();
    }
}

int run(int argc, char** argv) {
    DriveOptions options;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto exit = desktop::parseOptions(programFor(options), arguments, options.app))
        return exit->print();

    std::optional<QTemporaryDir> freshFolder;
    if (options.app.dataFolder.empty()) {
        if (!freshFolder.emplace().isValid())
            return desktop::EarlyExit{misused, "pikora-drive: cannot make a temporary folder; name one with --data"}
                .print();
        options.app.dataFolder = freshFolder->path().toStdString();
    }
    return drive(options, argv);
}

} // namespace
} // namespace pikora::drive

int main(int argc, char** argv) {
    return pikora::drive::run(argc, argv);
}
