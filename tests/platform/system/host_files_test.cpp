/*
 * Checks the file readers that accept regular files only. RegularFile and readRegularFile are
 * tried on plain files, links, a folder, a device and a FIFO, and parentFolder on a few paths.
 */
#include "platform/system/host_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/support/temp_folder.h"

namespace {

using testing_support::TempFolder;

TEST(HostFiles, ReadsARegularFileUpToItsCap) {
    TempFolder dir;
    const std::string path = dir.file("a.ini", "c:\\game\\\r\nrest");
    EXPECT_EQ(plat::readRegularFile(path, 100), "c:\\game\\\r\nrest");
    // A longer file is cut at the cap, not refused.
    EXPECT_EQ(plat::readRegularFile(path, 3), "c:\\");
    // An empty file is found and gives an empty string, which differs from the missing result
    // below.
    EXPECT_EQ(plat::readRegularFile(dir.file("empty", ""), 10), "");

    const plat::RegularFile file(path);
    ASSERT_TRUE(file.ok());
    EXPECT_EQ(file.size(), 14u);
    char bytes[8] = {};
    // Asks for 8 bytes at offset 10 of 14, so only the last 4 are there and the count says so.
    EXPECT_EQ(file.readAt(10, bytes, sizeof bytes), 4u);
    EXPECT_EQ(std::string(bytes, 4), "rest");
}

// Whatever is not a regular file is not found, and nothing waits: a FIFO with no writer would
// block an ordinary open for ever.
TEST(HostFiles, AnythingButARegularFileIsNotFound) {
    TempFolder dir;
    const std::string fifo = (dir.path() / "fifo.bmp").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (dir.path() / "link.bmp").string();
    ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
    // The type that counts is that of the link's target, so the link to the FIFO is refused too.
    // /dev/zero opens without trouble but has no end.
    for (const std::string& path : {fifo, link, dir.path().string(), std::string("/dev/zero"),
                                    (dir.path() / "missing").string()}) {
        EXPECT_FALSE(plat::RegularFile(path).ok()) << path;
        EXPECT_FALSE(plat::readRegularFile(path, 10)) << path;
    }
    // A link to a regular file is followed.
    const std::string target = dir.file("real.bmp", "BM");
    const std::string good = (dir.path() / "good.bmp").string();
    ASSERT_EQ(symlink(target.c_str(), good.c_str()), 0);
    EXPECT_EQ(plat::readRegularFile(good, 10), "BM");
}

TEST(HostFiles, ParentFolder) {
    EXPECT_EQ(plat::parentFolder("/a/b/c.exe"), "/a/b");
    // The root keeps its slash, while a bare name gives an empty string.
    EXPECT_EQ(plat::parentFolder("/c.exe"), "/");
    EXPECT_EQ(plat::parentFolder("c.exe"), "");
    EXPECT_EQ(plat::parentFolder("a/c.exe"), "a");
}

} // namespace
