/*
 * Saves and loads JSON tables in a temporary folder and checks the files that result. Failures are
 * expected as return values, and a missing file also leaves a line in the log. The last test makes
 * a real write fail partway by limiting the size of files the process may write.
 */
#include "libs/LoadSave.h"

#include "base/log.h"
#include "support/tempFolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

namespace pikora::test {
namespace {

struct LoadSaveTest : testing::Test {
    TempFolder folder;
    platform::Files files{folder.path() / "resources", folder.path()};
    std::string logged;
    Log log{[this](std::string_view line) { logged += line; }};
    LoadSave tables{files, log};
};

TEST_F(LoadSaveTest, ASavedRecordReplacesTheFileInItsFolder) {
    const Json nested = Json::parse(R"({"list": [1, [2.5, "three"], {"four": true}]})").value();
    ASSERT_TRUE(tables.saveTable(nested, "state.txt"));
    EXPECT_EQ(tables.loadTable("state.txt", Folder::Documents), std::optional(nested));

    ASSERT_TRUE(tables.saveTable(Json::object(), "state.txt"));
    // The raw file must hold just "{}": the shorter record leaves no tail of the longer one before
    // it.
    EXPECT_EQ(files.read({"state.txt", Folder::Documents}), "{}");

    tables.changeDefault(Folder::Caches);
    ASSERT_TRUE(tables.saveTable(nested, "state.txt"));
    EXPECT_TRUE(files.exists({"state.txt", Folder::Caches}));
}

TEST_F(LoadSaveTest, FailuresAreInTheResult) {
    files.write({"broken.txt", Folder::Documents}, "{\"cut");
    EXPECT_FALSE(tables.loadTable("broken.txt").has_value());
    // A file that exists but does not parse fails without a log line; only the missing one below
    // adds text.
    EXPECT_EQ(logged, "");
    EXPECT_FALSE(tables.loadTable("missing.txt").has_value());
    EXPECT_EQ(logged, "No file exists.");

    EXPECT_FALSE(tables.saveTable(Json::object(), "../outside.txt"));
    EXPECT_FALSE(tables.saveTable(Json::object(), "state.txt", Folder::Resource));
    // With the folder gone there is nowhere to write, and the save must report that too.
    std::filesystem::remove_all(folder.path() / "documents");
    EXPECT_FALSE(tables.saveTable(Json::object(), "state.txt"));
}

TEST_F(LoadSaveTest, AWriteThatFailsHalfwayLeavesTheOldContent) {
    const Json kept = Json::object({{"kept", true}});
    ASSERT_TRUE(tables.saveTable(kept, "state.txt"));

    // As on a full disk: the file cannot grow past a few bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Lowers just the soft limit; keeping the hard one allows the usual value to be restored.
    const rlimit full{.rlim_cur = 100, .rlim_max = usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    const bool saved = tables.saveTable(Json::object({{"lost", std::string(1000, 'x')}}), "state.txt");
    // Restored before the checks, so that later writes by this process are not cut off as well.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(saved);
    EXPECT_EQ(tables.loadTable("state.txt"), std::optional(kept));
    // The failed save must not leave a partial or temporary file beside the old one.
    EXPECT_EQ(files.list(Folder::Documents), std::vector<std::string>{"state.txt"});
}

} // namespace
} // namespace pikora::test
