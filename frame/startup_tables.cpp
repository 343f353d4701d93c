/*
 * Fills the mission state's tables of picture paths, sound clip paths and checklist texts from the
 * constant tables below. One entry function calls the small fill routines in a fixed order and
 * lets the caller's hooks run at set points between them. Most picture paths get AssetDrive in
 * front as they are stored, a few are stored without it, and the chatter clips start from
 * HdAudioPath, so both roots must be set before the fill. The fill routines only join text and
 * open no file, so a wrong path goes unnoticed here.
 */
#include "frame/startup_tables.h"

#include <array>
#include <string>

namespace {

// --- Switch pictures -------------------------------------------------------------------------
// Cell i shows folder + prefix + (i + 1) + "A.BMP" when off and "C.BMP" when on, apart from the
// odd cells listed below.

using Table = TextTable MissionState::*;

// Describes one on or off table of one panel. The member pointer says which MissionState table to
// write, so a single routine serves all the panels. lastCell is inclusive: 13 means cells 0 to 13,
// which is fourteen pictures.
struct SwitchPictureTable {
    Table table;
    const char* folder;
    const char* prefix;
    int lastCell;
    const char* ending; // "A.BMP" off, "C.BMP" on
};

constexpr const char* kOff = "A.BMP";
constexpr const char* kOn = "C.BMP";
constexpr const char* kCSM1 = "\\PANELS\\CBUTTONS\\CSM1\\";
constexpr const char* kCSM2 = "\\PANELS\\CBUTTONS\\CSM2\\";
constexpr const char* kCSM3 = "\\PANELS\\CBUTTONS\\CSM3\\";
constexpr const char* kLM1 = "\\PANELS\\LBUTTONS\\LM1\\";
constexpr const char* kLM2 = "\\PANELS\\LBUTTONS\\LM2\\";
constexpr const char* kLM3 = "\\PANELS\\LBUTTONS\\LM3\\";

// In fill order; the start-up yields between the last two.
constexpr std::array<SwitchPictureTable, 12> kSwitchTables{{
    {&MissionState::CSMPanel1OnPictures, kCSM1, "CSM1_", 13, kOn},
    {&MissionState::CSMPanel1OffPictures, kCSM1, "CSM1_", 13, kOff},
    {&MissionState::CSMPanel2OnPictures, kCSM2, "CSM2_", 39, kOn},
    {&MissionState::CSMPanel2OffPictures, kCSM2, "CSM2_", 39, kOff},
    {&MissionState::CSMPanel3OffPictures, kCSM3, "3CSM", 32, kOff},
    {&MissionState::CSMPanel3OnPictures, kCSM3, "3CSM", 32, kOn},
    {&MissionState::LMPanel1OnPictures, kLM1, "LM1", 8, kOn},
    {&MissionState::LMPanel1OffPictures, kLM1, "LM1", 8, kOff},
    {&MissionState::LMPanel2OnPictures, kLM2, "LM2_", 22, kOn},
    {&MissionState::LMPanel2OffPictures, kLM2, "LM2_", 22, kOff},
    {&MissionState::LMPanel3OffPictures, kLM3, "LM3_", 36, kOff},
    {&MissionState::LMPanel3OnPictures, kLM3, "LM3_", 36, kOn},
}};

// A cell whose file name breaks the numbering rule. The path runs from the folder to the ending
// but has no drive, since fillSwitchTable puts the drive in front of regular and odd cells alike.
struct OddCell {
    Table table;
    int cell;
    const char* path;
};

// The first two names carry no number: cell 0 of the first CSM panel is CSM1_A.BMP where the rule
// would give CSM1_1A.BMP. The third ends in B where the rule would give LM2_13C.BMP, and the off
// picture of that same cell still follows the rule as LM2_13A.BMP.
constexpr std::array<OddCell, 3> kOddSwitchCells{{
    {&MissionState::CSMPanel1OffPictures, 0, "\\PANELS\\CBUTTONS\\CSM1\\CSM1_A.BMP"},
    {&MissionState::CSMPanel1OnPictures, 0, "\\PANELS\\CBUTTONS\\CSM1\\CSM1_C.BMP"},
    {&MissionState::LMPanel2OnPictures, 12, "\\PANELS\\LBUTTONS\\LM2\\LM2_13B.BMP"},
}};

// Tries the exceptions first and needs both the table and the cell to match, so cell 12 of any
// table but LMPanel2OnPictures keeps its regular name. For example, cell 34 of CSMPanel2OnPictures
// is no exception and becomes \PANELS\CBUTTONS\CSM2\CSM2_35C.BMP.
std::string switchPicture(const SwitchPictureTable& t, int cell) {
    for (const OddCell& odd : kOddSwitchCells)
        if (odd.table == t.table && odd.cell == cell) return odd.path;
    // The folder is made a std::string first, because two plain character pointers cannot be
    // joined with a plus sign.
    return std::string(t.folder) + t.prefix + std::to_string(cell + 1) + t.ending;
}

void fillSwitchTable(MissionState& S, const SwitchPictureTable& t) {
    // The bound includes lastCell; with a plain less-than the last switch of each panel would get
    // no picture.
    for (int cell = 0; cell <= t.lastCell; ++cell)
        (S.*t.table).set(cell, S.AssetDrive + switchPicture(t, cell));
}

// --- Display pictures ------------------------------------------------------------------------

constexpr std::array<const char*, 4> kReentryFrames{
    "\\PANELS\\REENTRY\\reentry1.BMP",
    "\\PANELS\\REENTRY\\reentry2.BMP",
    "\\PANELS\\REENTRY\\reentry3.BMP",
    "\\PANELS\\REENTRY\\reentry4.BMP",
};

constexpr std::array<const char*, 3> kSnowFrames{
    "\\PANELS\\snow\\snow1.BMP",
    "\\PANELS\\snow\\snow2.BMP",
    "\\PANELS\\snow\\snow3.BMP",
};

constexpr const char* kGNCSFolder = "\\PANELS\\RADARCSM\\GNCS\\";
// The position in this array is the cell number. gncstran.BMP stands at cells 2 and 6 on purpose
// of position: dropping the repeat would move gncsent.BMP from cell 7 to cell 6.
constexpr std::array<const char*, 8> kGNCSFiles{
    "gncslau.BMP", "gncstli.BMP", "gncstran.BMP", "gncsloi.BMP",
    "gncslif.BMP", "gncstei.BMP", "gncstran.BMP", "gncsent.BMP",
};

// Stored without the drive: the camera display puts it in front. Cells 0 and 15 stay empty.
struct CameraCell {
    // The cell number is written out because the numbering has a gap: the fifteenth row is cell
    // 16, so a position in the array could not stand for it.
    int cell;
    const char* path;
};
// Cells 1 and 7, 2 and 8, 3 and 13, and 6 and 12 name the same file in different letter case,
// which DOS paths treat as one name.
constexpr std::array<CameraCell, 17> kCameraPictures{{
    {1, "\\panels\\camera\\2DAYROCK.BMP"},
    {2, "\\panels\\camera\\8whiteot.BMP"},
    {3, "\\panels\\camera\\arm4.BMP"},
    {4, "\\panels\\camera\\5WHITERM.BMP"},
    {5, "\\panels\\camera\\6DAYROCK.BMP"},
    {6, "\\panels\\camera\\arm1.BMP"},
    {7, "\\panels\\camera\\2dayROCK.BMP"},
    {8, "\\panels\\camera\\8WHITEOT.BMP"},
    {9, "\\panels\\camera\\9S4BPAD.BMP"},
    {10, "\\panels\\camera\\ARM5.BMP"},
    {11, "\\panels\\camera\\9HOLDOWN.BMP"},
    {12, "\\panels\\camera\\ARM1.BMP"},
    {13, "\\panels\\camera\\ARM4.BMP"},
    {14, "\\panels\\camera\\ARM2.BMP"},
    {16, "\\panels\\camera\\EARTHCAM.BMP"},
    {17, "\\panels\\camera\\STARCAM.BMP"},
    {18, "\\panels\\camera\\MOONCAM.BMP"},
}};

// --- Checklist -------------------------------------------------------------------------------
// Cell 6 holds a right single quotation mark (UTF-8), not an ASCII apostrophe.
constexpr std::array<const char*, 127> kChecklist{
    "ITEM 001    TUNE PRIMARY RADIO",           // 0
    "ITEM 002    TUNE SECONDARY RADIO",         // 1
    "ITEM 003    ACTIVATE CSM",                 // 2
    "ITEM 004    ACTIVATE IMU",                 // 3
    "ITEM 005    ACTIVATE PRIME COMPUTER",      // 4
    "ITEM 006    ACTIVATE GNCS",                // 5
    "ITEM 007    ACTIVATE F-CELL\xE2\x80\x99S", // 6
    "ITEM 008    ACTIVATE FUEL FLOW",           // 7
    "ITEM 009    ACTIVATE OXIDIZER FLOW",       // 8
    "ITEM 010    ACTIVATE MAIN PUMP",           // 9
    "ITEM 011    ACTIVATE HYDROGEN FLOW",       // 10
    "ITEM 012    ACTIVATE INVERTER",            // 11
    "ITEM 013    ACTIVATE BATTERIES",           // 12
    "ITEM 014    ACTIVATE OXYGEN FLOW",         // 13
    "ITEM 015    ACTIVATE BK COMPUTER",         // 14
    "ITEM 016    ACTIVATE ALL BUSES",           // 15
    "ITEM 020    SET GIMBALS",                  // 16
    "ITEM 021    MAIN BREAKER CLOSE",           // 17
    "ITEM 022    SWITCH TO INTERNAL POWER",     // 18
    "ITEM 023    ACTIVATE CAUTION & WARNING",   // 19
    "ITEM 024    ACTIVATE SATURN ENGINES",      // 20
    "ITEM 025    ACTIVATE MASTER ARM",          // 21
    "ITEM 026    ARM LES",                      // 22
    "ITEM 027    ACTIVATE AUTO SEQUENCE",       // 23
    "ITEM 028    S1-C JETT",                    // 24
    "ITEM 029    LES JETT",                     // 25
    "ITEM 030    S-2 JETT",                     // 26
    "ITEM 031    SWITCH TO OMNI",               // 27
    "ITEM 062    SWITCH TO LM",                 // 28
    "ITEM 064    SET PRIME RADIO",              // 29
    "ITEM 065    SET 2ND RADIO",                // 30
    "ITEM 065    ACTIVATE LM SYS",              // 31
    "ITEM 066A   CABIN PRES",                   // 32
    "ITEM 066    PRIME & BK-UP COMPS",          // 33
    "ITEM 067    MAIN BREAKER CLOSED",          // 34
    "ITEM 068    ECS ON",                       // 35
    "ITEM 069    IMU ON",                       // 36
    "ITEM 070    CAUTION & WARNING",            // 37
    "ITEM 071    G/N ON",                       // 38
    "ITEM 082    ALL BATTS ON",                 // 39
    "ITEM 083    LM FUEL SYS ON",               // 40
    "ITEM 084    OXID FLOW",                    // 41
    "ITEM 084A   HYDRO FLOW",                   // 42
    "ITEM 085    DESCENT & RCS TANKS",          // 43
    "ITEM 086    LM BUSES ON",                  // 44
    "ITEM 093    RADAR ON",                     // 45
    "ITEM 094    FUEL PUMP",                    // 46
    "ITEM 095    ARM RCS",                      // 47
    "ITEM 096    ARM DESCENT ENG",              // 48
    "ITEM 097    MASTER ARM",                   // 49
    "ITEM 098    AUTO SECQ",                    // 50
    "ITEM 099    ENGINE BREAKER",               // 51
    "ITEM 100    ARM JOYS",                     // 52
    "ITEM 102    QUAD PORT/STARB",              // 53
    "ITEM 103    QUAD FWD/REV",                 // 54
    "ITEM 104    GEAR LOCK ON",                 // 55
    "ITEM 105    ABORT ARM",                    // 56
    "ITEM 106    PGNS",                         // 57
    "ITEM 107    HIGH BAND ON",                 // 58
    "ITEM 108    AGS ON",                       // 59
    "ITEM 109    MASTER ARM RCS OFF",           // 60
    "ITEM 125    ASCENT TANK OPEN",             // 61
    "ITEM 126    FUEL PUMP ON",                 // 62
    "ITEM 127    ASCENT ENG RCS ON",            // 63
    "ITEM 128    ENTER GIMB RATES",             // 64
    "ITEM 129    SET GIMB MOTOR",               // 65
    "ITEM 130    ARM JOY",                      // 66
    "ITEM 131    QUAD PORT ON",                 // 67
    "ITEM 132    QUAD STARB ON",                // 68
    "ITEM 133    QUAD FWD/REV",                 // 69
    "ITEM 134    OXID FLOW ON",                 // 70
    "ITEM 135    HYDRO FLOW ON",                // 71
    "ITEM 136    SET THRUST TIME",              // 72
    "ITEM 137    SET ENG PERCENT",              // 73
    "ITEM 138    MASTER ARM ON",                // 74
    "ITEM 139    AUTO SEQ START",               // 75
    "ITEM 140    PGNS ON",                      // 76
    "ITEM 141    RADAR ON",                     // 77
    "ITEM 142    ASCENT TRACK",                 // 78
    "ITEM 143    LOW BAND RADAR",               // 79
    "ITEM 144    AUTO PILOT ON",                // 80
    "ITEM 145    ALIGN SIGHT ON",               // 81
    "ITEM 146    SET LM PRESS",                 // 82
    "ITEM 147    SWITCH TO CSM",                // 83
    "ITEM 148    ADJUST CSM PRESS",             // 84
    "ITEM 149    PYRO ARM LM JETT",             // 85
    "ITEM 150    ENTER GIMB RATES",             // 86
    "ITEM 151    SET GIMB",                     // 87
    "ITEM 152    ARM SPS ENG",                  // 88
    "ITEM 153    ARM CSM RCS",                  // 89
    "ITEM 154    MAIN PUMP ON",                 // 90
    "ITEM 155    MASTER ARM",                   // 91
    "ITEM 156    SET THRUST DUR",               // 92
    "ITEM 157    SET ENGINE PERCENT",           // 93
    "ITEM 158    TEI AUTO SEQ",                 // 94
    "ITEM 159    LM JETT",                      // 95
    "ITEM 160    STIR A&B TK",                  // 96
    "ITEM 161    H2O STIR",                     // 97
    "ITEM 162    GIMB RATES",                   // 98
    "ITEM 163    SET GIMB",                     // 99
    "ITEM 164   SET THRUST DURATION",           // 100
    "ITEM 165   SET ENGINE PERCENT",            // 101
    "ITEM 166   MASTER ARM",                    // 102
    "ITEM 167   ARM SPS ENGINE",                // 103
    "ITEM 168   ARM CSM RCS",                   // 104
    "ITEM 169   AUTO SEQ START",                // 105
    "ITEM 170   ENTER GIMBAL RATES",            // 106
    "ITEM 172   SET GIMBAL",                    // 107
    "ITEM 173   SET THRUST DURATION",           // 108
    "ITEM 174   SET ENGINE PRECENTAGE",         // 109
    "ITEM 175   SET THRUST DURATION",           // 110
    "ITEM 176   ARM SPS & CSM RCS",             // 111
    "ITEM 177   AUTO SEQ START",                // 112
    "ITEM 178   REENTRY CSM BUS TIE-LINE",      // 113
    "ITEM 179   BATT A-B-C ON",                 // 114
    "ITEM 180   CSM BUSS SYSTEMS ON",           // 115
    "ITEM 181   SPS JETT PYRO ARM",             // 116
    "ITEM 182   SPS JETT",                      // 117
    "ITEM 183   MASTER ARM ON",                 // 118
    "ITEM 184   ARM CSM RCS",                   // 119
    "ITEM 185   ARM RCS JOYSTICK",              // 120
    "ITEM 186   ENTRY TRACK ON",                // 121
    "ITEM 187   AUTO PILOT ON",                 // 122
    "",                                         // 123 stays empty
    "ITEM 188   CHUTES PRE-HEAT PYRO ARM",      // 124
    "ITEM 189   CHUTES DEPLOY 50K",             // 125
    "ITEM 190   WATERPACK RADIO BEACON ON",     // 126
};

// Cells count from 0 and clip files from 1, so cells 0 to 24 hold clips 1 to 25.
constexpr int kChatterClips = 25;

void fillEightBallButtonPictures(MissionState& S) {
    S.EightBallButtonPictures[0] = S.AssetDrive + "\\PANELS\\EIGHTBAL\\GX\\gimbon.BMP";
    S.EightBallButtonPictures[1] = S.AssetDrive + "\\PANELS\\EIGHTBAL\\GX\\gomboff.BMP";
}

void fillReentryFramePictures(MissionState& S) {
    for (int i = 0; i < static_cast<int>(kReentryFrames.size()); ++i)
        S.ReentryFramePictures.set(i, S.AssetDrive + kReentryFrames[i]);
}

void fillDisplayPictures(MissionState& S) {
    // These are the same four frames as in ReentryFramePictures, but without the drive. With "D:"
    // as the drive, cell 0 is \PANELS\REENTRY\reentry1.BMP here and D:\PANELS\REENTRY\reentry1.BMP
    // there, so the two tables cannot be swapped for each other.
    for (int i = 0; i < static_cast<int>(kReentryFrames.size()); ++i)
        S.ReentryViewPictures.set(i, kReentryFrames[i]);
    for (int i = 0; i < static_cast<int>(kSnowFrames.size()); ++i)
        S.CSMSnowPictures.set(i, S.AssetDrive + kSnowFrames[i]);
    for (int i = 0; i < static_cast<int>(kGNCSFiles.size()); ++i)
        S.GNCSPictures.set(i, S.AssetDrive + kGNCSFolder + kGNCSFiles[i]);
}

// Writes by the row's own cell number, so the order of the rows does not matter and the skipped
// cells are left as they were.
void fillCameraPictures(MissionState& S) {
    for (const CameraCell& c : kCameraPictures) S.CameraPictures.set(c.cell, c.path);
}

void fillChatterClips(MissionState& S) {
    for (int k = 0; k < kChatterClips; ++k) {
        const std::string n = std::to_string(k + 1);
        // HdAudioPath ends in "hdaudio" without a separator, so the backslash is added here. The
        // clip number appears twice in the name: with a path of just "hdaudio", cell 0 becomes
        // hdaudio\1mcc1.WAV and cell 24 becomes hdaudio\25mcc25.WAV.
        S.ChatterClips.set(k, S.HdAudioPath + "\\" + n + "mcc" + n + ".WAV");
    }
}

// The cell is the row's position, not the ITEM number in its text: cell 16 is ITEM 020, cell 28 is
// ITEM 062, and ITEM 065 appears at both 30 and 31. Adding or removing a row shifts the cells
// after it, which is why the empty row 123 has to stay. The declared size must follow the rows
// too, as too few would leave null pointers at the end.
void fillChecklistLines(MissionState& S) {
    for (int i = 0; i < static_cast<int>(kChecklist.size()); ++i)
        S.ChecklistLines.set(i, kChecklist[i]);
}

// Calling an empty std::function throws, so a hook the caller left unset is skipped.
void call(const std::function<void()>& hook) {
    if (hook) hook();
}

} // namespace

void fillStartupTables(MissionState& S, const StartupTableHooks& hooks) {
    call(hooks.initGimbals);
    fillEightBallButtonPictures(S);
    fillReentryFramePictures(S);
    // Code run by a yield sees a partly filled state. At this point only the eight-ball buttons
    // and the drive-prefixed reentry frames are in place; the switch, camera, chatter and
    // checklist tables are still to come.
    call(hooks.yield);
    fillDisplayPictures(S);
    call(hooks.yield);
    for (size_t i = 0; i < kSwitchTables.size(); ++i) {
        // With twelve tables this holds only at i = 11, so the yield falls after
        // LMPanel3OffPictures is filled and before LMPanel3OnPictures. Testing against the size
        // keeps it before the last table if rows are added.
        if (i + 1 == kSwitchTables.size()) call(hooks.yield);
        fillSwitchTable(S, kSwitchTables[i]);
    }
    // No yield follows from here on, so these last three tables are filled without handing control
    // back to the caller.
    fillCameraPictures(S);
    fillChatterClips(S);
    fillChecklistLines(S);
}
