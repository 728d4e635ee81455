// Runs the commands of a flow on a Rig. docs/driver.md describes the language.
#pragma once

#include "drive/arguments.h"
#include "drive/rig/rig.h"

namespace pikora::drive {

class Driver;

struct Command {
    /// The name and its arguments, as in "tap TEXT [N]"; it also says how many there may be.
    std::string_view usage;
    /// Throws a Failure when it cannot be done, or when what it checks is not so.
    void (*run)(Driver& driver, const Arguments& arguments);
};

/// What a user does.
std::vector<Command> actionCommands();
/// What the screen shows.
std::vector<Command> screenCommands();
/// What leaves the app, and what comes back.
std::vector<Command> trafficCommands();

struct OutsideCall {
    std::string name;
    Json::Array arguments;
};

class Driver {
public:
    /// Hears each line of a flow with its answer. `place` is "file:line".
    using Listener = std::function<void(const std::string& place, const std::string& line, const Json& answer)>;

    /// Made before the rig is launched, so that it hears all that leaves the app.
    Driver(Rig& drivenRig, std::filesystem::path shots);

    /// Runs the command on `line` and returns its answer.
    Json run(std::string_view line);
    /// Runs a file up to its first failure; false when there was one. A file that cannot be read is a Failure.
    bool runFlow(const std::filesystem::path& file, const Listener& listener);
    /// Where a relative path of the running flow starts.
    std::filesystem::path flowFolder() const;

    /// All that `dump` tells but the calls to the outside.
    Json state() const;
    /// The same in a few lines, for a person.
    std::string describeScreen() const;

    // What the commands share.

    Rig& rig;
    const std::filesystem::path shotFolder;
    /// The answer to the running command, which may add to it.
    Json answer;
    std::vector<OutsideCall> outsideSinceDump;
    std::vector<OutsideCall> outsideSinceMark;
    /// Among the requests since the mark, the one that was last found.
    std::optional<std::size_t> foundRequest;

private:
    const Command& commandFor(const Arguments& arguments) const;

    std::vector<Command> commands_;
    /// The running flow, after those that include it.
    std::vector<std::filesystem::path> flows_;
    Lifetime lifetime_;
};

} // namespace pikora::drive
