/*
 * Checks the picture, sound and checklist tables that fillStartupTables builds from the roots
 * already held in MissionState. The fixture sets the drive and the sound folder before the fill,
 * because the expected paths begin with them. The tests then read single cells by index, mostly
 * first, last and irregular ones, along with spare cells that must read as empty text. The last
 * test starts from an unfilled state and passes hooks, which tell from the tables filled so far at
 * which point of the fill they were called.
 */
#include "frame/startup_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class StartupTables : public testing::Test {
protected:
    StartupTables() {
        S.AssetDrive = "D:";
        S.HdAudioPath = "C:\\TAUREL\\hdaudio";
        fillStartupTables(S);
    }
    MissionState S;
};

// A pointer to member names the table, so one loop can read cells from many tables of the same
// state. An empty path marks a cell that must stay unfilled.
struct Cell {
    const char* name;
    TextTable MissionState::*table;
    int index;
    const char* path;
};

// The number in a file name is the cell index plus one, and the last letter is A for off and C for
// on: CSM2 cell 39 gives CSM2_40A and CSM2_40C. Two cells break the pattern. CSM1 cell 0 has no
// number at all (CSM1_A), and LM2 cell 12 ends in B when on, while its neighbours 11 and 13 end in
// C.
TEST_F(StartupTables, SwitchPicturesSpotCells) {
    const Cell cells[] = {
        {"CSM1 0 off", &MissionState::CSMPanel1OffPictures, 0,
         "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_A.BMP"},
        {"CSM1 0 on", &MissionState::CSMPanel1OnPictures, 0,
         "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_C.BMP"},
        {"CSM1 1 on", &MissionState::CSMPanel1OnPictures, 1,
         "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_2C.BMP"},
        {"CSM1 13 off", &MissionState::CSMPanel1OffPictures, 13,
         "D:\\PANELS\\CBUTTONS\\CSM1\\CSM1_14A.BMP"},
        {"CSM1 14 spare", &MissionState::CSMPanel1OffPictures, 14, ""},
        {"CSM2 0 on", &MissionState::CSMPanel2OnPictures, 0,
         "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_1C.BMP"},
        {"CSM2 39 on", &MissionState::CSMPanel2OnPictures, 39,
         "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_40C.BMP"},
        {"CSM2 39 off", &MissionState::CSMPanel2OffPictures, 39,
         "D:\\PANELS\\CBUTTONS\\CSM2\\CSM2_40A.BMP"},
        {"CSM2 40 spare", &MissionState::CSMPanel2OnPictures, 40, ""},
        {"CSM3 0 off", &MissionState::CSMPanel3OffPictures, 0,
         "D:\\PANELS\\CBUTTONS\\CSM3\\3CSM1A.BMP"},
        {"CSM3 32 off", &MissionState::CSMPanel3OffPictures, 32,
         "D:\\PANELS\\CBUTTONS\\CSM3\\3CSM33A.BMP"},
        {"LM1 0 on", &MissionState::LMPanel1OnPictures, 0, "D:\\PANELS\\LBUTTONS\\LM1\\LM11C.BMP"},
        {"LM1 8 off", &MissionState::LMPanel1OffPictures, 8,
         "D:\\PANELS\\LBUTTONS\\LM1\\LM19A.BMP"},
        {"LM1 9 spare", &MissionState::LMPanel1OffPictures, 9, ""},
        {"LM2 11 on", &MissionState::LMPanel2OnPictures, 11,
         "D:\\PANELS\\LBUTTONS\\LM2\\LM2_12C.BMP"},
        {"LM2 12 on", &MissionState::LMPanel2OnPictures, 12,
         "D:\\PANELS\\LBUTTONS\\LM2\\LM2_13B.BMP"},
        {"LM2 12 off", &MissionState::LMPanel2OffPictures, 12,
         "D:\\PANELS\\LBUTTONS\\LM2\\LM2_13A.BMP"},
        {"LM2 13 on", &MissionState::LMPanel2OnPictures, 13,
         "D:\\PANELS\\LBUTTONS\\LM2\\LM2_14C.BMP"},
        {"LM2 22 off", &MissionState::LMPanel2OffPictures, 22,
         "D:\\PANELS\\LBUTTONS\\LM2\\LM2_23A.BMP"},
        {"LM3 0 off", &MissionState::LMPanel3OffPictures, 0,
         "D:\\PANELS\\LBUTTONS\\LM3\\LM3_1A.BMP"},
        {"LM3 36 on", &MissionState::LMPanel3OnPictures, 36,
         "D:\\PANELS\\LBUTTONS\\LM3\\LM3_37C.BMP"},
        {"LM3 37 spare", &MissionState::LMPanel3OnPictures, 37, ""},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong cell by its
    // name.
    for (const Cell& c : cells) EXPECT_EQ((S.*c.table).get(c.index), c.path) << c.name;
}

// The re-entry view and camera paths start with a backslash and carry no drive, unlike the others
// here. The comparison is case-sensitive, so camera cells 1 and 7 pin two spellings of one name.
// Chatter clips carry their number twice: cell 24 is 25mcc25.WAV.
TEST_F(StartupTables, DisplayPicturesSpotCells) {
    const Cell cells[] = {
        {"GNCS 0", &MissionState::GNCSPictures, 0, "D:\\PANELS\\RADARCSM\\GNCS\\gncslau.BMP"},
        {"GNCS 6 again", &MissionState::GNCSPictures, 6,
         "D:\\PANELS\\RADARCSM\\GNCS\\gncstran.BMP"},
        {"GNCS 7", &MissionState::GNCSPictures, 7, "D:\\PANELS\\RADARCSM\\GNCS\\gncsent.BMP"},
        {"re-entry frame 3", &MissionState::ReentryFramePictures, 3,
         "D:\\PANELS\\REENTRY\\reentry4.BMP"},
        {"re-entry view 0, no drive", &MissionState::ReentryViewPictures, 0,
         "\\PANELS\\REENTRY\\reentry1.BMP"},
        {"snow 2", &MissionState::CSMSnowPictures, 2, "D:\\PANELS\\snow\\snow3.BMP"},
        {"camera 0 unused", &MissionState::CameraPictures, 0, ""},
        {"camera 1, no drive", &MissionState::CameraPictures, 1, "\\panels\\camera\\2DAYROCK.BMP"},
        {"camera 7 other case", &MissionState::CameraPictures, 7, "\\panels\\camera\\2dayROCK.BMP"},
        {"camera 14", &MissionState::CameraPictures, 14, "\\panels\\camera\\ARM2.BMP"},
        {"camera 15 unused", &MissionState::CameraPictures, 15, ""},
        {"camera 18", &MissionState::CameraPictures, 18, "\\panels\\camera\\MOONCAM.BMP"},
        {"chatter 0", &MissionState::ChatterClips, 0, "C:\\TAUREL\\hdaudio\\1mcc1.WAV"},
        {"chatter 24", &MissionState::ChatterClips, 24, "C:\\TAUREL\\hdaudio\\25mcc25.WAV"},
        {"chatter 25 spare", &MissionState::ChatterClips, 25, ""},
    };
    for (const Cell& c : cells) EXPECT_EQ((S.*c.table).get(c.index), c.path) << c.name;
    // This table is indexed directly and not through get, so it cannot join the loop above.
    EXPECT_EQ(S.EightBallButtonPictures[0], "D:\\PANELS\\EIGHTBAL\\GX\\gimbon.BMP");
    EXPECT_EQ(S.EightBallButtonPictures[1], "D:\\PANELS\\EIGHTBAL\\GX\\gomboff.BMP");
}

// The item number does not follow from the index: cell 32 holds 066A and cell 99 holds 163. Cell 6
// uses the typographic apostrophe U+2019, not the ASCII one. Cell 123 is a blank line between
// items 187 and 188, and cell 127 lies past the last item.
TEST_F(StartupTables, ChecklistOddAndEndCells) {
    EXPECT_EQ(S.ChecklistLines.get(0), "ITEM 001    TUNE PRIMARY RADIO");
    EXPECT_EQ(S.ChecklistLines.get(6), "ITEM 007    ACTIVATE F-CELL\u2019S");
    EXPECT_EQ(S.ChecklistLines.get(32), "ITEM 066A   CABIN PRES");
    EXPECT_EQ(S.ChecklistLines.get(99), "ITEM 163    SET GIMB");
    EXPECT_EQ(S.ChecklistLines.get(100), "ITEM 164   SET THRUST DURATION");
    EXPECT_EQ(S.ChecklistLines.get(122), "ITEM 187   AUTO PILOT ON");
    EXPECT_EQ(S.ChecklistLines.get(123), "");
    EXPECT_EQ(S.ChecklistLines.get(124), "ITEM 188   CHUTES PRE-HEAT PYRO ARM");
    EXPECT_EQ(S.ChecklistLines.get(126), "ITEM 190   WATERPACK RADIO BEACON ON");
    EXPECT_EQ(S.ChecklistLines.get(127), "");
}

// The gap between the item number and the text: what a checklist line holds after "ITEM nnn",
// up to its first letter of text; "" when the line does not start "ITEM nnn".
std::string gapAfterNumber(const std::string& line) {
    // rfind with position 0 tests only the start of the line. The length check keeps the digit
    // reads at 5 to 7 and the cut at 8 inside the string.
    if (line.rfind("ITEM ", 0) != 0 || line.size() < 9) return "";
    for (int i = 5; i < 8; ++i)
        if (line[i] < '0' || line[i] > '9') return "";
    // The search starts at 9, past the place of a letter suffix, so the letter stays in the gap:
    // "ITEM 066A   CABIN PRES" has its text at 12 and gives "A   ".
    const size_t text = line.find_first_not_of(' ', 9);
    return text == std::string::npos ? "" : line.substr(8, text - 8);
}

// Every line but the empty one follows the board's column rule: up to cell 99 four blanks after
// a plain number and three after one with a letter; from cell 100 three blanks.
TEST_F(StartupTables, ChecklistLinesKeepTheirColumns) {
    int lettered = 0;
    for (int i = 0; i <= 126; ++i) {
        if (i == 123) continue;
        const std::string gap = gapAfterNumber(S.ChecklistLines.get(i));
        // Both forms put the text at column 12; from cell 100 on it starts at column 11.
        if (i <= 99)
            EXPECT_TRUE(gap == "    " || gap == "A   ") << i << ": " << S.ChecklistLines.get(i);
        else
            EXPECT_EQ(gap, "   ") << i << ": " << S.ChecklistLines.get(i);
        if (gap == "A   ") ++lettered;
    }
    // The loop accepts either form in any early cell, so this count is what catches a suffix lost
    // or added.
    EXPECT_EQ(lettered, 2);
}

TEST(StartupTablesOrder, HooksRunWhereTheStartUpYields) {
    // A fresh state, since the fixture's tables are already full before its tests begin.
    MissionState S;
    S.AssetDrive = "D:";
    std::vector<std::string> seen;
    auto filled = [&S](const TextTable& t, int i) { return !t.get(i).empty(); };
    StartupTableHooks hooks;
    // Runs while the eight-ball button pictures are still empty; a later call would record "late".
    hooks.initGimbals = [&] {
        seen.push_back(S.EightBallButtonPictures[0].empty() ? "gimbals before pictures" : "late");
    };
    hooks.yield = [&] {
        // Each branch pairs a filled cell of one table with an empty first cell of another, which
        // places the yield between the two. An earlier branch cannot match at a later yield once
        // its second table has been filled.
        if (filled(S.ReentryFramePictures, 3) && !filled(S.ReentryViewPictures, 0))
            seen.push_back("after frames");
        else if (filled(S.GNCSPictures, 7) && !filled(S.CSMPanel1OnPictures, 0))
            seen.push_back("after guidance");
        else if (filled(S.LMPanel3OffPictures, 36) && !filled(S.LMPanel3OnPictures, 0))
            seen.push_back("between LM3 off and on");
        else
            seen.push_back("elsewhere");
    };
    fillStartupTables(S, hooks);
    // Comparing the whole list checks the number of calls as well as their order: one more yield
    // would add an entry and fail.
    EXPECT_EQ(seen, (std::vector<std::string>{"gimbals before pictures", "after frames",
                                              "after guidance", "between LM3 off and on"}));
    // The fill must carry on to its end after the last yield.
    EXPECT_TRUE(filled(S.LMPanel3OnPictures, 36));
    EXPECT_TRUE(filled(S.ChecklistLines, 126));
}

} // namespace
