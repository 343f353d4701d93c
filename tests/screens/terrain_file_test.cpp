// The terrain file is outside input: good, short, huge and garbage files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "screens/terrain_file.h"
#include "tests/support/temp_folder.h"

namespace {

// A whole file in the format the asset drive holds: row r, column c has height (r + c) % 20.
std::string wellFormedFile() {
    std::string text;
    for (int r = 0; r < kTerrainRows; ++r) {
        for (int c = 0; c < kTerrainColumns; ++c) {
            if (c) text += ',';
            text += std::to_string((r + c) % 20);
        }
        text += "\r\n";
    }
    return text;
}

TEST(TerrainFile, AWellFormedFileFillsTheGridInRowOrderAndMarksTheSite) {
    testing_support::TempFolder folder;
    TerrainGrid grid;
    const int read = loadTerrainFile(folder.file("terrain.dat", wellFormedFile()), grid);
    EXPECT_EQ(read, kTerrainValues);
    for (auto [r, c] : {std::pair{0, 0}, {0, 299}, {1, 0}, {93, 133}, {399, 299}, {250, 17}})
        EXPECT_EQ(grid.height(r, c), (r + c) % 20) << r << "," << c;
    // The row and column past the file's, and everything outside the grid, read 0.
    EXPECT_EQ(grid.height(400, 5), 0);
    EXPECT_EQ(grid.height(5, 300), 0);
    EXPECT_EQ(grid.height(-1, 0), 0);
    EXPECT_EQ(grid.height(0, 301), 0);
    EXPECT_EQ(grid.mark(kSiteRow, kSiteColumn), -1);
    EXPECT_EQ(grid.mark(kSiteRow, kSiteColumn + 1), 0);
}

TEST(TerrainFile, SeparatorsAndBadTokensAsATable) {
    struct Case {
        const char* text;
        std::vector<int16_t> first; // the first cells of row 0
    };
    const Case cases[] = {
        {"1,2,3", {1, 2, 3}},
        {"1 2\t3\n4\r\n5", {1, 2, 3, 4, 5}},
        {"1 , 2 ,3", {1, 2, 3}},
        {"1,,2", {1, 0, 2}},
        {"-5,+6,-32768,32767", {-5, 6, -32768, 32767}},
        {"32768,-32769,99999999999999999999,7", {0, 0, 0, 7}},
        {"1.5,abc,1e3,--2,-,8", {0, 0, 0, 0, 0, 8}},
        {"12x,\x01\xff,9", {0, 0, 9}},
    };
    for (const Case& c : cases) {
        TerrainGrid grid;
        parseTerrain(c.text, grid);
        for (size_t i = 0; i < c.first.size(); ++i)
            EXPECT_EQ(grid.height(0, static_cast<int>(i)), c.first[i]) << c.text << " @" << i;
        EXPECT_EQ(grid.height(0, static_cast<int>(c.first.size())), 0) << c.text;
        EXPECT_EQ(grid.mark(kSiteRow, kSiteColumn), -1);
    }
}

TEST(TerrainFile, AMissingOrShortFileLeavesZerosAndALoadClearsTheLastTerrain) {
    testing_support::TempFolder folder;
    TerrainGrid grid;
    loadTerrainFile(folder.file("full.dat", wellFormedFile()), grid);
    ASSERT_EQ(grid.height(399, 298), (399 + 298) % 20);

    EXPECT_EQ(loadTerrainFile(folder.file("short.dat", "7,8\r\n9"), grid), 3);
    EXPECT_EQ(grid.height(0, 2), 9);
    EXPECT_EQ(grid.height(0, 3), 0);
    EXPECT_EQ(grid.height(399, 298), 0);

    EXPECT_EQ(loadTerrainFile(std::nullopt, grid), 0);
    EXPECT_EQ(loadTerrainFile(folder.path().string() + "/none.dat", grid), 0);
    EXPECT_EQ(loadTerrainFile(folder.path().string(), grid), 0); // a folder, not a file
    const std::string fifo = folder.path().string() + "/fifo.dat";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(loadTerrainFile(fifo, grid), 0); // at once, though no writer ever comes
    EXPECT_EQ(grid.height(0, 0), 0);
    EXPECT_EQ(grid.mark(kSiteRow, kSiteColumn), -1);
}

TEST(TerrainFile, AHugeFileIsReadOnlyAsFarAsTheGridAndTheByteLimit) {
    testing_support::TempFolder folder;
    TerrainGrid grid;
    // Twice the values a grid holds: the second half is not read.
    std::string twice = wellFormedFile();
    std::string extra;
    for (int i = 0; i < kTerrainValues; ++i) extra += "5,";
    EXPECT_EQ(loadTerrainFile(folder.file("twice.dat", twice + extra), grid), kTerrainValues);
    EXPECT_EQ(grid.height(399, 299), (399 + 299) % 20);

    // Blanks past the byte limit hide the values behind them.
    std::string padded(kMaxTerrainBytes, ' ');
    padded += "4,4,4";
    EXPECT_EQ(loadTerrainFile(folder.file("padded.dat", "3," + padded), grid), 1);
    EXPECT_EQ(grid.height(0, 0), 3);
    EXPECT_EQ(grid.height(0, 1), 0);

    // One endless token is one bad value.
    EXPECT_EQ(loadTerrainFile(folder.file("long.dat", std::string(1 << 20, '9') + ",6"), grid), 2);
    EXPECT_EQ(grid.height(0, 0), 0);
    EXPECT_EQ(grid.height(0, 1), 6);
}

TEST(TerrainFile, ATokenSplitAcrossPiecesReadsAsOne) {
    TerrainGrid grid;
    TerrainReader reader(grid);
    for (std::string_view piece : {"1", "2", ",-", "3", "4 ", ",5"}) reader.feed(piece);
    reader.finish();
    EXPECT_EQ(reader.values(), 3);
    EXPECT_EQ(grid.height(0, 0), 12);
    EXPECT_EQ(grid.height(0, 1), -34);
    EXPECT_EQ(grid.height(0, 2), 5);
}

} // namespace
