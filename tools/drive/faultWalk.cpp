/*
 * Plays a flow once with its network sound, then once for each way of breaking each request it
 * made, and reports which runs the app does not recover from. A run hands back its findings as
 * notes, lines of text in which the played commands stand beside marked lines for requests, errors
 * and the reason for being stuck. The sound run must come first, since its request notes are what
 * the list of faults is built from. Afterwards the notes of each broken run are turned into a flow
 * that replays it.
 */
#include "drive/faultWalk.h"

#include "base/lists.h"
#include "drive/monkey.h"
#include "drive/rig/failure.h"
#include "drive/supervisor.h"

#include <iostream>

namespace pikora::drive {
namespace {

// These three marks tell findings from played commands: any other line of the notes is taken for a
// command when the replay is built.
constexpr std::string_view requestNote = "# request ";
constexpr std::string_view failedNote = "# ^ ";
constexpr std::string_view stuckNote = "# Stuck: ";
// Fixed, so that each run's search for a way out starts from the same random sequence.
constexpr std::uint64_t wayOutSeed = 1;
// The flow itself is at depth 0, so 16 nested includes are read and the 17th fails. This is what
// ends a file that includes itself.
constexpr std::size_t deepestInclude = 16;

struct Run {
    /// "GET /qna/userInfo", or empty for the sound run.
    std::string request;
    /// The command that breaks it.
    std::string fault;
};

// Cuts the query off, so that calls differing only behind the '?' count as one request and are
// broken once.
std::string bare(std::string_view url) {
    return split(pathOf(url), '?').front();
}

/// The flow's lines, with those of the files that it includes in their place. Pictures are not taken.
void readLines(const std::filesystem::path& file, std::vector<std::string>& lines, std::size_t depth = 0) {
    const auto content = platform::readWhole(file);
    if (!content || depth > deepestInclude)
        fail("cannot read ", file.string());
    for (const std::string& line : split(*content, '\n')) {
        if (!isCommand(line))
            continue;
        const Arguments arguments(line);
        // With an error code to fill, a path that cannot be examined counts as no regular file
        // instead of throwing, and its line is kept as it was written.
        std::error_code ignored;
        // An include is looked up beside the file that names it, not beside the outermost flow.
        if (arguments.command() == "include")
            readLines(file.parent_path() / arguments.text(0), lines, depth + 1);
        else if (arguments.command() == "choose-file" &&
                 std::filesystem::is_regular_file(file.parent_path() / arguments.text(0), ignored))
            // The lines run outside their file, so a file beside it is named by its whole path.
            lines.push_back(concat("choose-file ", inQuotes((file.parent_path() / arguments.text(0)).string())));
        else if (arguments.command() != "shot")
            lines.push_back(line);
    }
}

/// Each request that the app made, once, with the members of what the server answered to it.
void noteRequests(const Network& network, const NoteTaker& note) {
    // A list and not a map, so that requests keep the order in which the app first made them.
    std::vector<std::pair<std::string, std::vector<std::string>>> requests;
    for (const Exchange& exchange : network.exchanges()) {
        const std::string name = concat(exchange.request.method, ' ', bare(exchange.request.url));
        auto* known = findIf(requests, [&](const auto& request) { return request.first == name; });
        if (!known)
            known = &requests.emplace_back(name, std::vector<std::string>{});
        // Gathers the members over all replies to the same request: replies with a, b and then b,
        // c leave a, b, c.
        for (std::string& field : fieldPaths(exchange.reply)) {
            if (std::ranges::find(known->second, field) == known->second.end())
                known->second.push_back(std::move(field));
        }
    }
    for (const auto& [name, fields] : requests)
        note(concat(requestNote,
                    Json::object({{"request", name}, {"fields", Json::array({fields.begin(), fields.end()})}}).dump()));
}

// Returns 2 when the fault command is refused, 1 when the sound flow has a failing line or the app
// stays stuck, and otherwise 0. In a broken run, failing lines of the flow are noted but do not
// change the result.
int play(Driver& driver, const FaultWalk& walk, const Run& run, const NoteTaker& note) {
    const auto act = [&](const std::string& line) {
        note(line);
        const Json answer = driver.run(line);
        if (const auto error = answer["error"].text())
            note(concat(failedNote, *error));
        return !answer["error"].text();
    };
    // The sound run needs the replies kept, because the members to damage are read from them at
    // its end.
    if (run.fault.empty())
        driver.rig.network().keepReplies();
    else if (!act(run.fault))
        return 2;
    // Comes after the fault is set, so that the requests of the app's start meet it too.
    act("restart");

    std::vector<std::string> lines;
    readLines(walk.flow, lines);
    bool passed = true;
    // The line is played before `passed` is looked at; the other way round, the first failure
    // would skip the rest of the flow.
    for (const std::string& line : lines)
        passed = act(line) && passed;
    if (run.fault.empty()) {
        noteRequests(driver.rig.network(), note);
        return passed ? 0 : 1;
    }
    // The fault must be gone before the check, or the app would be blamed for a network that is
    // still broken.
    act("fault / none");
    try {
        Monkey(driver, wayOutSeed, note).checkRecovers();
    } catch (const Failure& failure) {
        // Noted here because the exit code alone cannot carry the reason to the supervising side.
        note(concat(stuckNote, failure.what()));
        return 1;
    }
    return 0;
}

// Makes five runs for the whole reply and three for each member, so a request with two members
// gives 11. The fault names only the path, the last word of "GET /qna/userInfo".
std::vector<Run> runsFor(const Json& request) {
    const std::string name = request["request"].text().value_or("");
    const std::string path = inQuotes(split(name, ' ').back());
    std::vector<Run> runs;
    for (const char* fault : {"offline", "reply 401 \"\"", "reply 500 \"{}\"", "reply 200 \"\"",
                              "reply 200 \"<html><body>Bad gateway</body></html>\""})
        runs.push_back({name, concat("fault ", path, ' ', fault)});
    for (const Json& field : request["fields"].items()) {
        for (const char* damage : {"missing", "null", "retyped"})
            runs.push_back({name, concat("fault ", path, " field ", inQuotes(field.text().value_or("")), ' ', damage)});
    }
    return runs;
}

struct Told {
    /// The flow that replays the run, failed lines left out.
    std::string replay;
    /// The first line that failed, with its error.
    std::string parting;
    // Empty when the app recovered, or when the run ended before that was found out.
    std::string stuck;
};

// Rebuilds a flow from the notes. "tap A" followed by "# ^ no A" becomes "# tap A" in the replay,
// and "tap A: no A" as the parting if it is the first to fail.
Told tell(const std::string& notes, const std::string& options) {
    Told told{.replay = concat("# options: ", options, '\n')};
    const std::vector<std::string> lines = split(notes, '\n');
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (line.starts_with(stuckNote))
            told.stuck = line.substr(stuckNote.size());
        if (line.starts_with(requestNote) || line.starts_with(failedNote) || line.starts_with(stuckNote))
            continue;
        // An error is noted straight after its command, so looking one line ahead is enough. A
        // failing command of the monkey has no such note; it stays live in the replay and can fail
        // there again.
        const bool failed = index + 1 < lines.size() && lines[index + 1].starts_with(failedNote);
        if (failed && told.parting.empty())
            told.parting = concat(line, ": ", lines[index + 1].substr(failedNote.size()));
        told.replay += concat(failed ? "# " : "", line, '\n');
    }
    return told;
}

} // namespace

int walkFaults(const FaultWalk& walk, const Launcher& launch) {
    Outcome sound;
    const auto playAsItIs = [&](std::size_t, const NoteTaker& note) {
        return launch([&](Driver& driver) { return play(driver, walk, {}, note); });
    };
    superviseEach(1, 1, playAsItIs, [&](std::size_t, Outcome outcome) { sound = std::move(outcome); });
    // Without a flow that passes there is nothing to compare with, so no fault is tried.
    if (!sound.failure.empty()) {
        std::cerr << "The flow fails as it is (" << sound.failure << "):\n"
                  << tell(sound.notes, walk.options).replay << sound.log;
        return 1;
    }

    std::vector<Run> runs;
    std::vector<std::string> requests;
    for (const std::string& line : split(sound.notes, '\n')) {
        const auto request =
            line.starts_with(requestNote) ? Json::parse(line.substr(requestNote.size())) : std::nullopt;
        const std::string name = request ? (*request)["request"].text().value_or("") : "";
        // The space ties the match to the start of the path: in "GET /qna/userInfo", "/qna/" is
        // found but "/userInfo" is not.
        const auto isWanted = [&](const std::string& path) { return contains(name, concat(' ', path)); };
        if (!request || name.empty() || !(walk.onlyPaths.empty() || std::ranges::any_of(walk.onlyPaths, isWanted)))
            continue;
        requests.push_back(name);
        std::ranges::move(runsFor(*request), std::back_inserter(runs));
    }

    std::size_t failures = 0;
    superviseEach(
        runs.size(), walk.jobs,
        [&](std::size_t number, const NoteTaker& note) {
            return launch([&](Driver& driver) { return play(driver, walk, runs[number], note); });
        },
        [&](std::size_t number, const Outcome& outcome) {
            const Told told = tell(outcome.notes, walk.options);
            // Printed for passing runs too. A stuck reason takes the place of the general failure,
            // and "parts" is empty if no line failed.
            std::cout << Json::object({{"request", runs[number].request},
                                       {"fault", runs[number].fault},
                                       {"failure", told.stuck.empty() ? outcome.failure : told.stuck},
                                       {"parts", firstBytes(told.parting, 300)}})
                             .dump()
                      << std::endl;
            // The replay and the log go to standard error, which keeps standard output at one JSON
            // object a line.
            if (outcome.failure.empty())
                return;
            ++failures;
            std::cerr << "# " << runs[number].request << ", " << runs[number].fault << ": " << outcome.failure << ' '
                      << told.stuck << '\n'
                      << told.replay << "# The end of its log:\n"
                      << outcome.log << '\n';
        });
    std::cout << Json::object({{"ok", failures == 0},
                               {"runs", runs.size()},
                               {"failed", failures},
                               {"requests", Json::array({requests.begin(), requests.end()})}})
                     .dump()
              << std::endl;
    return failures == 0 ? 0 : 1;
}

} // namespace pikora::drive
