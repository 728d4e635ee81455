/*
 * Runs the commands of a flow against a rig and answers each with JSON. A line is split into
 * arguments, matched to a command by the first word of its usage, checked for its number of
 * arguments and run; the rig then settles. A Failure on the way becomes an answer with an error.
 * Flows are files of such lines, and the `include` command runs one from within another, so run()
 * and runFlow() call each other and keep the open files on a stack.
 */
#include "drive/driver.h"

#include "base/lists.h"
#include "core/app.h"
#include "core/navigation.h"
#include "drive/rig/failure.h"

#include <cmath>

namespace pikora::drive {
namespace {

// Also ends a flow that includes itself, which would otherwise recurse until the stack overflows.
constexpr std::size_t deepestInclude = 16;

void include(Driver& driver, const Arguments& arguments) {
    std::string error;
    // Called for each line that ran, and each call overwrites the last. As a flow stops at its
    // first failure, what remains is the failing line; through nested includes the places are
    // chained, outermost first.
    const auto noteError = [&](const std::string& place, const std::string& line, const Json& answer) {
        error = concat(place, ": ", line, ": ", answer["error"].text().value_or(""));
    };
    if (!driver.runFlow(driver.flowFolder() / arguments.text(0), noteError))
        fail(error);
    // The included lines went through run() and replaced the answer, so without this the include
    // would return that of its last line.
    driver.answer = Json::object({{"ok", true}});
}

// Reads the limits off the usage: "drag X1 Y1 X2 Y2 [MS]" has five blanks and one bracket, so four
// or five arguments fit. An ending of "...]" lifts the upper limit.
bool fits(std::string_view usage, std::size_t count) {
    const auto most = static_cast<std::size_t>(std::ranges::count(usage, ' '));
    const auto least = most - static_cast<std::size_t>(std::ranges::count(usage, '['));
    return count >= least && (count <= most || usage.ends_with("...]"));
}

Json listed(const std::vector<Sighting>& sightings, const char* labelName) {
    Json list = Json::array();
    for (const auto& [kind, label, frame, object] : sightings) {
        list.push(Json::object({{labelName, label},
                                {"x", std::lround(frame.x)},
                                {"y", std::lround(frame.y)},
                                {"w", std::lround(frame.width)},
                                {"h", std::lround(frame.height)}}));
    }
    return list;
}

Json listed(const auto& texts) {
    return Json::array({texts.begin(), texts.end()});
}

Json described(const Alert* alert) {
    if (!alert)
        return {};
    return Json::object({{"title", alert->title}, {"message", alert->message}, {"buttons", listed(alert->buttons)}});
}

Json nameOrNull(ScreenName screen) {
    return screen ? Json(screen.name) : Json();
}

} // namespace

Driver::Driver(Rig& drivenRig, std::filesystem::path shots)
    : rig(drivenRig), shotFolder(std::move(shots)), commands_{{"include FILE", include}} {
    for (const auto& group : {actionCommands(), screenCommands(), trafficCommands()})
        commands_.insert(commands_.end(), group.begin(), group.end());
    // Everything that leaves the app goes into both lists, so that either can be emptied without
    // touching the other. The callback holds `this`, so the driver must stay where it is while
    // subscribed.
    rig.leftApp.subscribe({lifetime_, [this](const std::string& name, const Json::Array& arguments) {
                               outsideSinceDump.push_back({name, arguments});
                               outsideSinceMark.push_back({name, arguments});
                           }});
}

Json Driver::run(std::string_view line) {
    try {
        const Arguments arguments(line);
        // Set before the command runs, so that a command with something to tell can add to the
        // answer or replace it.
        answer = Json::object({{"ok", true}});
        commandFor(arguments).run(*this, arguments);
        // Inside the try, so that a Failure raised while settling is also reported as this
        // command's.
        rig.settle();
        return answer;
    } catch (const Failure& failure) {
        return Json::object({{"ok", false}, {"error", failure.what()}});
    }
}

const Command& Driver::commandFor(const Arguments& arguments) const {
    const Command* command = findIf(commands_, [&](const Command& known) {
        // A usage without a blank, such as "enter", is compared whole.
        return known.usage.substr(0, known.usage.find(' ')) == arguments.command();
    });
    if (!command)
        fail("no such command: ", arguments.command());
    if (!fits(command->usage, arguments.size()))
        fail("usage: ", command->usage, " (a text with blanks goes in double quotes)");
    return *command;
}

// Stops at the first failing line and returns false; the listener hears of each line that ran, the
// failing one included. A flow without commands passes. Nesting too deep or an unreadable file is
// a Failure instead, raised before the file goes on the stack.
bool Driver::runFlow(const std::filesystem::path& file, const Listener& listener) {
    if (flows_.size() == deepestInclude)
        fail("includes are nested too deeply");
    const auto content = platform::readWhole(file);
    if (!content)
        fail("cannot read ", file.string());

    // While the file is on the stack, flowFolder() is its folder, which is what makes names in its
    // lines relative to it.
    flows_.push_back(file);
    bool passed = true;
    const auto lines = split(*content, '\n');
    for (std::size_t index = 0; passed && index < lines.size(); ++index) {
        if (!isCommand(lines[index]))
            continue;
        const Json result = run(lines[index]);
        passed = result["ok"].isTrue();
        listener(concat(file.string(), ':', index + 1), lines[index], result);
    }
    flows_.pop_back();
    return passed;
}

std::filesystem::path Driver::flowFolder() const {
    // Empty outside a flow; a name appended to it is then relative to the working directory.
    return flows_.empty() ? std::filesystem::path() : flows_.back().parent_path();
}

// A snapshot as JSON, with null for a scene, overlay or alert that is not there. describeScreen()
// reads it by these keys, so the two must change together.
Json Driver::state() const {
    const Navigation& navigation = rig.app().navigation;
    return Json::object({{"scene", nameOrNull(navigation.currentScene())},
                         {"overlay", nameOrNull(navigation.currentOverlay())},
                         {"busy", rig.host().isBusy()},
                         {"alert", described(rig.host().alert())},
                         {"texts", listed(rig.onScreen(Sighting::Kind::Text), "text")},
                         {"images", listed(rig.onScreen(Sighting::Kind::Picture), "name")},
                         {"fields", listed(rig.onScreen(Sighting::Kind::Field), "text")},
                         {"missingArt", listed(rig.missingArt())}});
}

std::string Driver::describeScreen() const {
    const Json shown = state();
    std::string lines = "On screen:\n";
    // Values are printed as JSON, so that blanks and line breaks within a text stay recognisable
    // and a text can be copied into a command as it stands.
    for (const char* name : {"scene", "overlay", "busy", "alert"})
        lines += concat("  ", name, ": ", shown[name].dump(), '\n');
    for (const auto& [name, labelName] : {std::pair("texts", "text"), {"fields", "text"}, {"images", "name"}}) {
        lines += concat("  ", name, ':');
        for (const Json& item : shown[name].items())
            lines += concat(' ', item[labelName].dump());
        lines += '\n';
    }
    return lines;
}

} // namespace pikora::drive
