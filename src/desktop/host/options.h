// The command line that the game and its tools have in common. A tool adds options of its own.
#pragma once

#include "platform/device.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pikora::desktop {

/// "android", "iphone", "ipad" or "simulator"; nothing for any other name.
std::optional<platform::Device> deviceNamed(std::string_view name);

struct Options {
    platform::Device device = *deviceNamed("android");
    /// Empty when the command line names none: each program then chooses its own.
    std::filesystem::path dataFolder;
    /// Without a closing slash. Empty for the demo server.
    std::string server;
    std::string state = "NJ";
    bool staging = false;
    std::string token;
    std::string link;
};

struct Option {
    /// With its dashes: "--now".
    std::string name;
    /// What --help calls the value; empty for an option that takes none.
    std::string valueName;
    std::string help;
    /// Returns false for a value that it cannot use.
    std::function<bool(const std::string& value)> take;
};

struct Program {
    std::string name;
    /// What --help says above and below the options.
    std::string summary;
    std::string notes;
    std::vector<Option> ownOptions;
    /// The one argument that is no option, such as "FLOW"; its `name` is unused.
    std::optional<Option> operand;
};

/// What to do instead of running: print the help and exit with 0, or a complaint and exit with 2.
struct EarlyExit {
    int code = 0;
    std::string message;

    /// Writes the message to standard output or standard error, as befits it, and returns the code.
    int print() const;
};

/// Reads the arguments that follow the program's name into `options`. Both "--state NY" and "--state=NY" will do.
std::optional<EarlyExit> parseOptions(const Program& program, std::span<const std::string> arguments, Options& options);

} // namespace pikora::desktop
