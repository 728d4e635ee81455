/*
 * Unpacks small archives made in memory and checks what reaches the disk. The fixture gives each
 * test a fresh root, writes the archive to the temporary folder and unpacks it into the documents,
 * so a stray file shows up in a folder listing.
 */
#include "platform/zip.h"

#include "base/text.h"
#include "support/tempFolder.h"
#include "support/zipArchive.h"

#include <gtest/gtest.h>

namespace pikora::test {
namespace {

using Names = std::vector<std::string>;

struct Unzip : testing::Test {
    bool unpack(const std::string& content) const {
        const File archive("pack.zip", Folder::Temporary);
        // The limits are tiny so that a few members reach them. A failed write also gives false.
        return files.write(archive, content) &&
               platform::unzip(files, archive, Folder::Documents, {.unpackedBytes = 100, .members = 6});
    }

    TempFolder root;
    platform::Files files{root.path(), root.path()};
};

TEST_F(Unzip, WritesOnlyPlainFilesAndOnlyIntoTheFolder) {
    // Six members just meet the limit. The five unwanted ones are skipped without failing the
    // archive.
    EXPECT_TRUE(unpack(zipArchive({{"../escaped", "x"},
                                   {root.path() / "absolute", "x"},
                                   {"..\\escaped", "x"},
                                   {"folder/", ""},
                                   {"link", "../escaped", true},
                                   {"tile.png", "picture"}})));
    EXPECT_EQ(files.list(Folder::Documents), Names{"tile.png"});
    EXPECT_EQ(files.read({"tile.png", Folder::Documents}), "picture");
    // Anything that climbed one level out of the documents would be listed here.
    EXPECT_EQ(files.list(Folder::Resource), (Names{"caches", "documents", "temporary"}));
}

TEST_F(Unzip, RefusesADamagedOrOversizedArchiveWhole) {
    EXPECT_FALSE(unpack("<html>Not found</html>"));
    // The altered text has the same length, so sizes and offsets still hold and just the content
    // is wrong. The intact first member must not be left behind either.
    EXPECT_FALSE(unpack(replaced(zipArchive({{"a", "first"}, {"b", "second"}}), "second", "sec0nd")));
    EXPECT_FALSE(unpack(zipArchive(std::vector<ZipMember>(7, {"a"}))));
    // Each member fits alone, but 50 + 51 is one byte over the 100.
    EXPECT_FALSE(unpack(zipArchive({{"a", std::string(50, 'x')}, {"b", std::string(51, 'x')}})));
    EXPECT_EQ(files.list(Folder::Documents), Names{});
}

} // namespace
} // namespace pikora::test
