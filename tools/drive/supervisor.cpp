/*
 * Forks a child for each piece of work and reads the lines it notes from a pipe until the child's
 * end closes. start() makes the pipe and forks; the child goes into beChild(), which ends the
 * process, so only the parent comes back with a Child. readSome() gathers the notes, and once it
 * returns false, finish() reaps the child and builds the Outcome from the wait status and the last
 * line sent. supervise() does this for one child, superviseEach() for several at once with poll().
 */
#include "drive/supervisor.h"

#include "base/text.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

namespace pikora::drive {
namespace {

/// The last line that a child sends, with what its work returned. What ends it after that happened on its way out, as
/// a leak check does, and is told apart from a failure of the work. No note starts so.
constexpr std::string_view returnedNote = "\x1ereturned ";

[[noreturn]] void beChild(const std::function<int(const NoteTaker&)>& work, int pipeEnd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // SIGALRM ends a process that does not handle it, and failureOf() reads that as a hang. Each
    // note starts the count anew: one at 100 seconds moves the end from 120 to 220.
    alarm(patienceSeconds);
    const int code = work([pipeEnd](const std::string& line) {
        alarm(patienceSeconds);
        dprintf(pipeEnd, "%s\n", line.c_str());
    });
    dprintf(pipeEnd, "%s%d\n", returnedNote.data(), code);
    // A regular exit, so that the leak check runs.
    std::exit(code);
}

/// Takes the child's last line off its notes.
std::optional<int> takeReturned(std::string& notes) {
    const std::size_t start = notes.rfind(returnedNote);
    // The mark counts only at the start of a line and with a newline at the very end, so a note
    // that holds it midway, or a last line cut short, is not taken for it.
    if (start == std::string::npos || (start > 0 && notes[start - 1] != '\n') || !notes.ends_with('\n'))
        return std::nullopt;
    const std::string_view line = std::string_view(notes).substr(start + returnedNote.size());
    const auto code = parseInteger(line.substr(0, line.size() - 1));
    if (!code)
        return std::nullopt;
    notes.erase(start);
    return static_cast<int>(*code);
}

std::string failureOf(int status, std::optional<int> returned) {
    const std::string when = returned ? concat(" on its way out, after its work had returned ", *returned) : "";
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? concat("it hung", when)
                                           : concat("it crashed", when, ": ", strsignal(WTERMSIG(status)));
    // Work that returned 0 in a process that exits with 23 gives "it ended with code 23 on its way
    // out, after its work had returned 0".
    const int code = WEXITSTATUS(status);
    if (code == 0)
        return "";
    if (!returned)
        return concat("it ended with code ", code, " before its work was done");
    return *returned == code ? concat("it ended with code ", code) : concat("it ended with code ", code, when);
}

constexpr long longestLog = 6000;

// Nothing here is released by itself: finish() closes the pipe and the log and reaps the process.
struct Child {
    pid_t id = -1;
    int readEnd = -1;
    /// Where its standard error goes, if not to ours.
    FILE* log = nullptr;
    std::size_t number = 0;
    std::string notes;
};

std::optional<Child> start(const std::function<int(const NoteTaker&)>& work, std::size_t number, bool keepsLog) {
    std::array<int, 2> ends{};
    FILE* log = keepsLog ? std::tmpfile() : nullptr;
    const pid_t child = pipe2(ends.data(), O_CLOEXEC) == 0 && (log || !keepsLog) ? fork() : -1;
    if (child < 0) {
        if (log)
            std::fclose(log);
        return std::nullopt;
    }
    const auto [readEnd, writeEnd] = ends;
    // Each side keeps one end. If the parent held on to the write end, read() would never report
    // the end of the notes.
    close(child == 0 ? readEnd : writeEnd);
    if (child == 0 && log)
        dup2(fileno(log), STDERR_FILENO);
    if (child == 0)
        beChild(work, writeEnd);
    return Child{.id = child, .readEnd = readEnd, .log = log, .number = number};
}

std::string logEnd(FILE* log) {
    std::string text;
    std::array<char, BUFSIZ> piece{};
    std::fseek(log, 0, SEEK_END);
    // A log of 10000 bytes is read from 4000 on, one of 500 from its start.
    std::fseek(log, -std::min(std::ftell(log), longestLog), SEEK_END);
    for (std::size_t size = 0; (size = std::fread(piece.data(), 1, piece.size(), log)) > 0;)
        text.append(piece.data(), size);
    return text;
}

/// False once the child has closed its end.
bool readSome(Child& child) {
    std::array<char, BUFSIZ> piece{};
    const ssize_t size = read(child.readEnd, piece.data(), piece.size());
    if (size < 0 && errno == EINTR)
        return true;
    if (size > 0)
        child.notes.append(piece.data(), static_cast<std::size_t>(size));
    return size > 0;
}

Outcome finish(Child& child) {
    close(child.readEnd);
    int status = 0;
    waitpid(child.id, &status, 0);
    // This takes the last line off, so it has to come before the notes are moved into the outcome.
    const std::optional<int> returned = takeReturned(child.notes);
    Outcome outcome{.failure = failureOf(status, returned), .notes = std::move(child.notes)};
    if (WIFEXITED(status))
        outcome.exitCode = WEXITSTATUS(status);
    if (child.log && !outcome.failure.empty())
        outcome.log = logEnd(child.log);
    if (child.log)
        std::fclose(child.log);
    return outcome;
}

} // namespace

Outcome supervise(const std::function<int(const NoteTaker&)>& work) {
    auto child = start(work, 0, false);
    if (!child)
        return {.failure = concat("it could not be started: ", std::strerror(errno))};
    while (readSome(*child)) {
    }
    return finish(*child);
}

void superviseEach(std::size_t count, std::size_t jobs, const std::function<int(std::size_t, const NoteTaker&)>& work,
                   const std::function<void(std::size_t, Outcome)>& done) {
    std::vector<Child> running;
    std::size_t next = 0;
    while (next < count || !running.empty()) {
        // Zero jobs count as one, or no work would ever start.
        while (next < count && running.size() < std::max<std::size_t>(jobs, 1)) {
            const std::size_t number = next++;
            if (auto child = start([&](const NoteTaker& note) { return work(number, note); }, number, true))
                running.push_back(std::move(*child));
            else
                done(number, {.failure = concat("it could not be started: ", std::strerror(errno))});
        }
        std::vector<pollfd> ends;
        ends.reserve(running.size());
        // The entries stand in the order of running, and the loop below relies on that to pair
        // them by index.
        for (const Child& child : running)
            ends.push_back({.fd = child.readEnd, .events = POLLIN});
        if (poll(ends.data(), ends.size(), -1) < 0 && errno != EINTR)
            return;
        // Going backwards keeps the lower indexes in step with ends when a child is erased: of
        // three, erasing 1 moves 2 down to a place that comes up no more in this round.
        for (std::size_t index = running.size(); index-- > 0;) {
            if (ends[index].revents == 0 || readSome(running[index]))
                continue;
            Child ended = std::move(running[index]);
            running.erase(running.begin() + static_cast<std::ptrdiff_t>(index));
            const std::size_t number = ended.number;
            done(number, finish(ended));
        }
    }
}

} // namespace pikora::drive
