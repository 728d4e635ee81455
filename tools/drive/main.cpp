// pikora-drive: runs the app with no window, by the commands of a flow or at random. See docs/driver.md.
#include "drive/driver.h"
#include "drive/faultWalk.h"
#include "drive/monkey.h"
#include "drive/rig/failure.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <ctime>
#include <iostream>
#include <set>

namespace pikora::drive {
namespace {

constexpr int failed = 1;
// Also how the monkey's supervisor tells a start that could not be opened from a run that failed.
constexpr int misused = 2;
constexpr int defaultSteps = 1000;

// The numbers are optional so that an option left out differs from one given with its default
// value; the checks on which options go together rely on it.
struct DriveOptions {
    desktop::Options app;
    /// In epoch seconds.
    std::optional<std::int64_t> now;
    std::filesystem::path shots;
    bool checksArt = false;
    bool checksFrames = false;
    // Empty when the commands come from standard input.
    std::filesystem::path flow;
    std::optional<std::int64_t> monkeySeed;
    std::optional<std::int64_t> steps;
    /// The arguments of an `open` that the monkey starts with.
    std::string start;
    bool eachFault = false;
    std::optional<std::int64_t> jobs;
    std::vector<std::string> onlyPaths;

    // The largest `--now` that is accepted, times 1000, is about 2.5e14 and fits easily.
    std::int64_t startEpochMs() const { return now.value_or(0) * 1000; }
};

// The takers in the result keep references into `options`, which must therefore outlive the
// returned program and stay where it is.
desktop::Program programFor(DriveOptions& options) {
    constexpr std::int64_t year10000 = 253'402'300'800;
    const auto takeNumber = [](std::optional<std::int64_t>& number, std::int64_t most) {
        // Text that is no number, a negative number and one above `most` are answered with false.
        // The limit itself is included: `--jobs 64` passes and 65 does not.
        return [&number, most](const std::string& value) {
            number = parseInteger(value);
            return number && *number >= 0 && *number <= most;
        };
    };
    const auto takePath = [](std::filesystem::path& path) {
        // Stores the path first and then tests it, so an empty value is refused.
        return [&path](const std::string& value) { return !(path = value).empty(); };
    };
    // The taker of a switch returns the true that it has just assigned, which sets the option and
    // accepts it in one step.
    return {
        .name = "pikora-drive",
        .summary = "Runs the game with no window, on virtual time, by the commands in FLOW or on standard input.",
        .notes = "Each command is answered with a line of JSON. docs/driver.md lists the commands.",
        .ownOptions =
            {
                {"--now", "SECONDS", "the epoch time at which virtual time starts; default: the real time",
                 takeNumber(options.now, year10000)},
                {"--shots", "DIR", "the folder that the paths of `shot` start from", takePath(options.shots)},
                {"--check-art", "", "fail a FLOW or a monkey that asked for a picture which does not exist",
                 [&](const std::string&) { return options.checksArt = true; }},
                {"--check-frames", "",
                 "paint every frame as a window does and fail on the first that differs from the same frame drawn "
                 "whole from nothing; its pictures go to the shots folder",
                 [&](const std::string&) { return options.checksFrames = true; }},
                {"--monkey", "SEED", "play at random; on a failure, print the flow that replays it",
                 takeNumber(options.monkeySeed, std::numeric_limits<std::int64_t>::max())},
                {"--steps", "N", concat("how long the monkey plays; default: ", defaultSteps),
                 takeNumber(options.steps, std::numeric_limits<int>::max())},
                {"--start", "SCREEN", "with --monkey: open this screen, as `open` does, and play from there",
                 [&](const std::string& value) { return !(options.start = value).empty(); }},
                {"--each-fault", "", "play FLOW, then again with each request that it made broken in each way",
                 [&](const std::string&) { return options.eachFault = true; }},
                {"--jobs", "N", "with --each-fault: how many runs at a time; default: 1", takeNumber(options.jobs, 64)},
                {"--only", "PATH", "with --each-fault: only the requests whose paths start so; may be given again",
                 [&](const std::string& value) { return !options.onlyPaths.emplace_back(value).empty(); }},
            },
        .operand = desktop::Option{.valueName = "FLOW", .help = "a file of commands", .take = takePath(options.flow)},
    };
}

// Gives back an exit code, so that callers can complain and return in one statement.
int complain(std::string_view complaint) {
    return desktop::EarlyExit{misused, concat("pikora-drive: ", complaint)}.print();
}

// Flushes after each answer, so that a program at the other end of a pipe can read it before it
// sends the next command.
void print(const Json& answer) {
    std::cout << answer.dump() << std::endl;
}

// Ends with 0 even when commands failed: their errors are in the answers, and whoever sends the
// commands decides what to do next.
int runInput(Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        if (isCommand(line))
            print(driver.run(line));
    }
    return 0;
}

// Gives 0 without running anything unless `--check-art` was given.
int checkArt(Driver& driver, const DriveOptions& options) {
    const auto error = options.checksArt ? driver.run("refute-missing-art")["error"].text() : std::nullopt;
    if (error)
        std::cerr << *error << '\n';
    return error ? failed : 0;
}

int runFlow(Driver& driver, const DriveOptions& options) {
    // The answer is taken by value because a failed one has the screen's state added before it is
    // printed.
    const auto report = [&](const std::string& place, const std::string& line, Json answer) {
        if (const auto error = answer["error"].text()) {
            answer.set("screen", driver.state());
            std::cerr << place << ": " << line << "\n  " << *error << '\n' << driver.describeScreen();
        }
        print(answer);
    };
    // The art is checked only after a flow that passed; a failed line already settles the result.
    return driver.runFlow(options.flow, report) ? checkArt(driver, options) : failed;
}

int runMonkey(Driver& driver, const DriveOptions& options, std::int64_t seed, const NoteTaker& note) {
    Monkey monkey(driver, static_cast<std::uint64_t>(seed), note);
    // The cast loses nothing, since `--steps` is refused above the largest int.
    const auto steps = static_cast<int>(options.steps.value_or(defaultSteps));
    try {
        if (!options.start.empty())
            monkey.open(options.start);
    } catch (const Failure& failure) {
        // A start screen that does not open is a mistake in the options, not a finding, so it gets
        // the other exit code than a failure during play.
        return complain(failure.what());
    }
    try {
        monkey.play(steps);
    } catch (const Failure& failure) {
        std::cerr << "The monkey is stuck at " << failure.what() << '\n' << driver.describeScreen();
        return failed;
    }
    if (checkArt(driver, options) != 0) {
        // This check went to the driver directly and not through the monkey, which notes its own
        // commands. Without this line the replay would end before the failure.
        note("refute-missing-art");
        return failed;
    }
    const auto& reached = monkey.screensReached();
    print(Json::object({{"ok", true}, {"steps", steps}, {"screens", Json::array({reached.begin(), reached.end()})}}));
    return 0;
}

// Qt is started before the rig is made and, being declared first, is torn down last. The driver is
// made before the launch, as it has to hear what the app sends out while starting.
int launchAnd(const std::function<int(Driver&)>& drive, const DriveOptions& options, char** argv) {
    const auto qt = startQtWithoutDisplay(argv);
    Rig rig(options.app, options.startEpochMs());
    if (options.checksFrames)
        rig.checkFrames(options.shots.empty() ? std::filesystem::current_path() : options.shots);
    Driver driver(rig, options.shots);
    // Covers the drive as well as the launch, so a flow file that cannot be read also ends here as
    // a complaint.
    try {
        rig.launch();
        return drive(driver);
    } catch (const Failure& failure) {
        return complain(failure.what());
    }
}

/// The arguments without those of the monkey and of the fault walk, and with the time that the run started at.
std::string replayOptions(const DriveOptions& options, std::span<const std::string> arguments) {
    // With a start time of 100, the arguments `--monkey 7 --steps=50 --data d` become `--now 100
    // --data d`. An option listed here that stands without '=' takes the next argument with it.
    const std::set<std::string> withValues = {"--monkey", "--steps", "--start", "--now", "--jobs", "--only"};
    // Written even when `--now` was not given, since a replay at another time could take another
    // course.
    std::string line = concat("--now ", options.now.value_or(0));
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        const std::string& argument = arguments[index];
        const std::string name = argument.substr(0, argument.find('='));
        // `--each-fault` has no value, so only the argument itself is dropped.
        if (name == "--each-fault" || argument == options.flow.string())
            continue;
        if (!withValues.contains(name))
            line += ' ' + argument;
        else if (name == argument)
            ++index;
    }
    return line;
}

int superviseMonkey(const DriveOptions& options, std::int64_t seed, std::span<const std::string> arguments,
                    char** argv) {
    const Outcome outcome = supervise([&](const NoteTaker& note) {
        return launchAnd([&](Driver& driver) { return runMonkey(driver, options, seed, note); }, options, argv);
    });
    if (outcome.failure.empty())
        return 0;
    // A start that cannot be opened was said so already, and there is no run to replay.
    if (outcome.exitCode == misused)
        return misused;
    // The message goes to standard error, so that standard output can be saved as a flow just as
    // it is.
    std::cerr << "The monkey's run failed: " << outcome.failure << ". The flow on standard output replays it.\n";
    std::cout << "# Monkey " << seed << ": " << outcome.failure << ".\n"
              << "# options: " << replayOptions(options, arguments) << '\n'
              << outcome.notes;
    return failed;
}

// Every run starts from the same fresh data folder, so that none sees what another left.
int walkFaults(const DriveOptions& options, std::span<const std::string> arguments, char** argv) {
    const FaultWalk walk{.flow = options.flow,
                         .options = replayOptions(options, arguments),
                         .jobs = static_cast<std::size_t>(options.jobs.value_or(1)),
                         .onlyPaths = options.onlyPaths};
    return walkFaults(walk, [&](const std::function<int(Driver&)>& drive) {
        // Lives until the launch returns and is then deleted with all that the run wrote. It also
        // replaces a data folder named on the command line.
        QTemporaryDir ownFolder;
        // A copy, because the options are shared by all the runs and only the folder differs.
        DriveOptions own = options;
        own.app.dataFolder = ownFolder.path().toStdString();
        return launchAnd(drive, own, argv);
    });
}

int run(int argc, char** argv) {
    // The clock is read once, before parsing, so `--now` can override it and the run and its
    // replay options share one start time.
    DriveOptions options{.now = std::time(nullptr)};
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (const auto exit = desktop::parseOptions(programFor(options), arguments, options.app))
        return exit->print();
    // Each condition reads as "with the main option, what it excludes; without it, what needs it".
    // Here `--monkey 7 FLOW` is refused, and so is `--steps 50` alone.
    if (options.monkeySeed ? !options.flow.empty() || options.eachFault : options.steps || !options.start.empty())
        return complain("--steps and --start go with --monkey, and a FLOW with neither");
    if (options.eachFault ? options.flow.empty() : options.jobs || !options.onlyPaths.empty())
        return complain("--each-fault needs a FLOW, and --jobs and --only go with it");

    // Declared outside the block so that the folder lasts until the run is over; its destructor
    // deletes it.
    std::optional<QTemporaryDir> freshFolder;
    if (options.app.dataFolder.empty()) {
        if (!freshFolder.emplace().isValid())
            return complain("cannot make a temporary folder; name one with --data");
        options.app.dataFolder = freshFolder->path().toStdString();
    }
    // Both supervised ways are taken before this process starts Qt, which the fault walk requires.
    // The combinations refused above leave at most one of them.
    if (const auto seed = options.monkeySeed)
        return superviseMonkey(options, *seed, arguments, argv);
    if (options.eachFault)
        return walkFaults(options, arguments, argv);
    // Runs in this very process, with no supervisor around it.
    return launchAnd([&](Driver& driver) { return options.flow.empty() ? runInput(driver) : runFlow(driver, options); },
                     options, argv);
}

} // namespace
} // namespace pikora::drive

int main(int argc, char** argv) {
    return pikora::drive::run(argc, argv);
}
