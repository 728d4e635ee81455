/*
 * Turns a command line into Options by way of a table in which each option carries its name, its
 * help and a function that stores its value. The parser joins the common options with the
 * program's own and walks the arguments once, calling the matching function for each. The same
 * table produces the help text. The first problem or a request for help ends the walk with an
 * EarlyExit, which the caller prints and whose code it can return.
 */
#include "desktop/host/options.h"

#include "base/lists.h"
#include "base/text.h"
#include "desktop/host/links.h"

#include <cstdio>

namespace pikora::desktop {
namespace {

constexpr int badUsage = 2;
constexpr std::size_t helpColumn = 22;

// Trailing slashes are cut before the check. The address is stored even when it is refused, so
// Options must not be used after a failed parse.
bool takeServer(std::string url, Options& options) {
    while (url.ends_with('/'))
        url.pop_back();
    options.server = url;
    return isWebLink(url);
}

// The functions write through this reference, so the list must not outlive the Options it was made
// for.
std::vector<Option> commonOptions(Options& options) {
    return {
        {"--device", "NAME", "android (the default), iphone, ipad or simulator",
         [&](const std::string& name) {
             // An unknown name leaves the device as it was and is reported as refused.
             const auto device = deviceNamed(name);
             options.device = device.value_or(options.device);
             return device.has_value();
         }},
        {"--data", "DIR", "the folder for the app's files, preferences and credentials",
         [&](const std::string& folder) { return !(options.dataFolder = folder).empty(); }},
        {"--server", "URL", "an http or https server to use in place of the demo server",
         [&](const std::string& url) { return takeServer(url, options); }},
        {"--state", "XX", "the two-letter state that the phone is in (default NJ)",
         [&](const std::string& code) {
             options.state = upperCase(code);
             // Only the form is checked: "nj" is stored as "NJ", while "N1" is refused.
             return code.size() == 2 && std::ranges::all_of(code, isLetter);
         }},
        {"--staging", "", "behave as a debug build", [&](const std::string&) { return options.staging = true; }},
        {"--token", "TEXT", "start signed in with this token; the demo server knows \"demo\"",
         [&](const std::string& token) { return !(options.token = token).empty(); }},
        {"--link", "URL", "a pending \"pikora://\" link",
         [&](const std::string& link) { return (options.link = link).starts_with("pikora://"); }},
    };
}

std::string helpLine(const std::string& term, const std::string& meaning) {
    std::string line = "  " + term;
    // The meaning starts at column 22, or two spaces after a longer term. "--help" with its indent
    // takes 8 characters and is padded to 22; a term of 30 takes 32 and is padded to 34.
    line.resize(std::max(line.size() + 2, helpColumn), ' ');
    return line + meaning + '\n';
}

std::string helpText(const Program& program, std::span<const Option> known) {
    std::string text = concat("Usage: ", program.name, " [options]");
    if (program.operand)
        text += concat(" [", program.operand->valueName, "]");
    text += concat("\n", program.summary, "\n\n");
    if (program.operand)
        text += helpLine(program.operand->valueName, program.operand->help);
    for (const Option& option : known)
        text += helpLine(concat(option.name, ' ', option.valueName), option.help);
    text += helpLine("--help", "show this text");
    return program.notes.empty() ? text : concat(text, '\n', trimmed(program.notes), '\n');
}

} // namespace

std::optional<platform::Device> deviceNamed(std::string_view name) {
    using platform::Os;
    if (name == "android")
        return {{.os = Os::Android, .model = "Android Phone", .pixelWidth = 1280, .pixelHeight = 2280}};
    if (name == "iphone")
        return {{.os = Os::Ios, .model = "iPhone", .pixelWidth = 1170, .pixelHeight = 2532}};
    if (name == "ipad")
        return {{.os = Os::Ios, .model = "iPad", .pixelWidth = 1536, .pixelHeight = 2048}};
    if (name == "simulator")
        return {{.os = Os::Ios, .model = "Simulator", .pixelWidth = 800, .pixelHeight = 1280, .isSimulator = true}};
    return std::nullopt;
}

// Help that was asked for has code 0 and goes to the standard output; complaints go to the error
// stream, out of the way of piped output.
int EarlyExit::print() const {
    std::fputs(message.c_str(), code == 0 ? stdout : stderr);
    return code;
}

// Returns nullopt when the program should carry on. Options are stored as they are met, so an
// early exit can leave some of them already changed.
std::optional<EarlyExit> parseOptions(const Program& program, std::span<const std::string> arguments,
                                      Options& options) {
    std::vector<Option> known = commonOptions(options);
    known.insert(known.end(), program.ownOptions.begin(), program.ownOptions.end());
    const auto complaint = [&](const auto&... pieces) {
        return EarlyExit{badUsage, concat(program.name, ": ", pieces..., "\nTry \"", program.name, " --help\".\n")};
    };

    bool wantsOperand = program.operand.has_value();
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string& argument = *next++;
        // Help wins over mistakes later on the line, but an earlier one has already ended the
        // walk.
        if (argument == "--help" || argument == "-h")
            return EarlyExit{0, helpText(program, known)};
        if (!argument.starts_with('-')) {
            // The exchange lets the operand be taken once: a second one finds false and is
            // refused, as is the first for a program that has none.
            if (!std::exchange(wantsOperand, false) || !program.operand || !program.operand->take(argument))
                return complaint("cannot use the argument \"", argument, '"');
            continue;
        }

        // Only the first equals sign splits, so a value may contain more of them. Without one,
        // substr takes the whole argument as the name.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const Option* option = findIf(known, [&](const Option& candidate) { return candidate.name == name; });
        if (!option)
            return complaint("unknown option ", name);

        std::string value;
        if (option->valueName.empty()) {
            if (equals != std::string::npos)
                return complaint(name, " takes no value");
        } else if (equals != std::string::npos) {
            // "--data=" gives an empty value here, which the option's own function then refuses.
            value = argument.substr(equals + 1);
        } else if (next != arguments.end() && !next->starts_with("--")) {
            // The next argument serves as the value unless it starts with two dashes: "--data
            // --staging" is a complaint about --data. Such a value can still be given after an
            // equals sign.
            value = *next++;
        } else {
            return complaint(name, " needs a value: ", option->help);
        }
        // A flag gets here too, with an empty value.
        if (!option->take(value))
            return complaint(name, " cannot be \"", value, "\": ", option->help);
    }
    return std::nullopt;
}

} // namespace pikora::desktop
