/*
 * Kills a process in the midst of its writes and checks that a reader finds one complete version
 * and that a later start removes leftovers. The child and the parent share just the folder on
 * disk, so what the parent reads is what a restarted app would find.
 */
#include "platform/files.h"
#include "platform/preferences.h"

#include "support/tempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace pikora::test {
namespace {

constexpr std::size_t versionSize = std::size_t{4} * 1024 * 1024;

// A version is one letter repeated, so a mix of two writes shows as a second letter.
std::string version(int number) {
    // Braces would read the size as a character.
    return std::string(versionSize, static_cast<char>('a' + number % 26)); // NOLINT(modernize-return-braced-init-list)
}

bool isWholeVersion(const std::optional<std::string>& content) {
    // The size is checked first because front() must not be called on an empty string.
    return content && content->size() == versionSize &&
           content->find_first_not_of(content->front()) == std::string::npos;
}

// The writes are large, so that most kills land in the middle of one.
TEST(Files, AKillAtAnyMomentLeavesTheOldContentOrTheNewAndTheNextStartClearsTheDraft) {
    const TempFolder root;
    const std::filesystem::path path = root.path() / "documents" / "state.txt";
    const platform::Files firstStart(root.path(), root.path());
    ASSERT_TRUE(platform::writeAtomically(path, version(0)));

    std::mt19937 moments(7);
    for (int round = 0; round < 25; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child never leaves this loop, so it cannot run the rest of the test a second time.
        // The kill is its only way out.
        if (writer == 0) {
            for (int number = 1;; ++number)
                platform::writeAtomically(path, version(number));
        }
        // The fixed seed repeats the same delays, between 1 and 40 milliseconds, on every run.
        usleep(std::uniform_int_distribution(1'000, 40'000)(moments));
        kill(writer, SIGKILL);
        // Waiting makes sure that the writer is gone before the file is read, and leaves no zombie
        // behind.
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(isWholeVersion(platform::readWhole(path))) << "after kill " << round;
    }

    // A second Files on the same root plays the next start of the app.
    const platform::Files files(root.path(), root.path());
    EXPECT_EQ(files.list(Folder::Documents), std::vector<std::string>{"state.txt"});
}

TEST(Preferences, AStartClearsTheDraftOfAWriteThatACrashCutShort) {
    const TempFolder root;
    const std::filesystem::path path = root.path() / "credentials.json";
    ASSERT_TRUE(platform::writeAtomically(path, R"({"token":"t1"})"));
    // This plants half a document under the draft's name, as a write cut short would leave it.
    ASSERT_TRUE(platform::writeAtomically(path.string() + ".partial", R"({"tok)"));
    const platform::Preferences stored(path);
    EXPECT_EQ(stored.get("token").text(), "t1");
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".partial"));
}

} // namespace
} // namespace pikora::test
