#include "drive/supervisor.h"

#include "base/text.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace pikora::drive {
namespace {

constexpr unsigned patienceSeconds = 120;

[[noreturn]] void beChild(const std::function<int(const NoteTaker&)>& work, int pipeEnd) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(patienceSeconds);
    // A regular exit, so that the leak check runs.
    std::exit(work([pipeEnd](const std::string& line) {
        alarm(patienceSeconds);
        dprintf(pipeEnd, "%s\n", line.c_str());
    }));
}

std::string readToEnd(int pipeEnd) {
    std::string text;
    std::array<char, BUFSIZ> piece{};
    for (ssize_t size = 0; (size = read(pipeEnd, piece.data(), piece.size())) > 0;)
        text.append(piece.data(), static_cast<std::size_t>(size));
    return text;
}

std::string failureOf(int status) {
    if (WIFSIGNALED(status))
        return WTERMSIG(status) == SIGALRM ? "it hung" : concat("it crashed: ", strsignal(WTERMSIG(status)));
    return WEXITSTATUS(status) == 0 ? "" : concat("it ended with code ", WEXITSTATUS(status));
}

} // namespace

Outcome supervise(const std::function<int(const NoteTaker&)>& work) {
    std::array<int, 2> ends{};
    const pid_t child = pipe2(ends.data(), O_CLOEXEC) == 0 ? fork() : -1;
    if (child < 0)
        return {.failure = concat("it could not be started: ", std::strerror(errno))};
    const auto [readEnd, writeEnd] = ends;
    close(child == 0 ? readEnd : writeEnd);
    if (child == 0)
        beChild(work, writeEnd);

    std::string notes = readToEnd(readEnd);
    close(readEnd);
    int status = 0;
    waitpid(child, &status, 0);
    return {.failure = failureOf(status), .notes = std::move(notes)};
}

} // namespace pikora::drive
