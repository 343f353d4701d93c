/*
 * Holds the printing of the three LM panels as constant tables and answers lookups in them. A
 * label carries no position of its own: it names its control by name and index and its group by
 * title. lmLabelBox resolves the control in the layout table and the group in the table here, then
 * hands both to placeLabel. Group frames and captions are written directly in panel pixels,
 * whereas the layout is in twips.
 */
#include "art/lm_labels.h"

namespace art {

namespace {

using enum LabelSide;

// The numbers after the title are x, y, width and height: ENGINE ARM runs from y 132 to 216, and
// ENGINE CONTROL starts four pixels lower at 220. The title is also the key that labels use, so a
// changed title must be changed in the label rows of that panel too. Titles repeat between panels,
// as PANELS does on 1 and 3, so the panel number belongs to the key.
const std::vector<PanelGroup> kGroups = {
    // Panel 1 (its top eight rows lie above the window's edge)
    {1, "MISSION CLOCK", 270, 8, 128, 40},
    {1, "ALTITUDE FT", 402, 8, 104, 40},
    {1, "VELOCITY FT/S", 510, 8, 122, 40},
    {1, "LEFT WINDOW", 8, 44, 258, 434, 0, 0, 8.25, 8.25, false},
    {1, "CAUTION & WARNING", 268, 52, 194, 76, 0, 0, 7.0, 7.0},
    {1, "ENGINE ARM", 268, 132, 194, 84, 46, 26},
    {1, "ENGINE CONTROL", 268, 220, 194, 82, 58, 26},
    {1, "PROPELLANT", 268, 306, 128, 172, 38, 13},
    {1, "PANELS", 400, 306, 62, 172, 58, 26},
    {1, "ATTITUDE", 466, 52, 166, 102},
    {1, "RATES", 464, 158, 170, 66},
    {1, "BURN DURATION", 466, 228, 166, 64},
    {1, "THRUST", 466, 296, 166, 182},
    // Panel 2
    {2, "CAUTION & WARNING", 6, 6, 368, 82, 72, 22, 7.0},
    {2, "SYSTEMS", 6, 92, 170, 224, 50, 26},
    {2, "LANDING RADAR", 180, 92, 194, 234, 44, 26},
    {2, "PROPULSION", 6, 330, 236, 148, 46, 26, 7.0},
    {2, "GAUGES", 244, 330, 130, 148, 40, 26, 7.0},
    {2, "RIGHT WINDOW", 376, 6, 262, 472},
    // Panel 3
    {3, "DISPLAY", 4, 2, 314, 248, 54, 26},
    {3, "BATTERIES & POWER", 322, 2, 314, 248, 48, 26},
    {3, "RADIOS", 4, 252, 280, 94, 60, 26, 7.0},
    {3, "BREAKERS", 288, 252, 232, 94, 54, 26},
    {3, "CAUTION", 524, 252, 112, 94, 48, 26, 7.0},
    {3, "PROPULSION & RCS", 4, 348, 192, 130, 60, 22, 7.0},
    {3, "GUIDANCE", 200, 348, 128, 130, 60, 22, 7.0},
    {3, "SYSTEMS", 332, 348, 192, 130, 60, 22, 7.0},
    {3, "PANELS", 528, 348, 108, 130, 50, 22, 7.0},
};

// Name and index must match a control in the layout table, with -1 for a control without an index,
// such as imgMAlarm. Rows cannot be reached by position, because the indices have gaps: panel 2
// goes from 17 to 19. The text is no key either, since CABIN O2 names both a switch and a gauge on
// panel 2. Moving a switch into another frame means changing its group here as well as its place
// in the layout.
const std::vector<ControlLabel> kLabels = {
    // Panel 1 switches
    {1, "imgLM1bf", 0, "ABORT ARM", "ENGINE CONTROL"},
    {1, "imgLM1bf", 1, "PANEL LM-2", "PANELS"},
    {1, "imgLM1bf", 2, "PANEL LM-3", "PANELS"},
    {1, "imgLM1bf", 3, "MASTER ARM", "ENGINE ARM"},
    {1, "imgLM1bf", 4, "DES ENG ARM", "ENGINE ARM"},
    {1, "imgLM1bf", 5, "AUTO SEQ", "ENGINE CONTROL"},
    {1, "imgLM1bf", 6, "ASC ENG ARM", "ENGINE ARM"},
    {1, "imgLM1bf", 7, "MANUAL FIRE", "ENGINE CONTROL"},
    {1, "imgLM1bf", 8, "RCS ARM", "ENGINE ARM"},
    // Panel 1 gauges
    {1, "gLM1", 0, "DES", "PROPELLANT", Below},
    {1, "gLM1", 1, "ASC", "PROPELLANT", Below},
    {1, "gLM1", 2, "RCS", "PROPELLANT", Below},

    // Panel 2 switches
    {2, "imgLM2bf", 0, "ECS", "SYSTEMS"},
    {2, "imgLM2bf", 1, "FUEL PUMP", "PROPULSION"},
    {2, "imgLM2bf", 2, "RADAR", "LANDING RADAR"},
    {2, "imgLM2bf", 3, "IMU", "SYSTEMS"},
    {2, "imgLM2bf", 4, "TANK OVRD", "PROPULSION"},
    {2, "imgLM2bf", 5, "PRIME COMP", "SYSTEMS"},
    {2, "imgLM2bf", 6, "GIMBAL MOTOR", "PROPULSION"},
    {2, "imgLM2bf", 7, "DES TANK", "PROPULSION"},
    {2, "imgLM2bf", 8, "BK-UP COMP", "SYSTEMS"},
    {2, "imgLM2bf", 9, "LAND DOCK", "PROPULSION"},
    {2, "imgLM2bf", 10, "ASC TANK", "PROPULSION"},
    {2, "imgLM2bf", 11, "ARM JOY", "PROPULSION"},
    {2, "imgLM2bf", 12, "UNDOCK", "PROPULSION"},
    {2, "imgLM2bf", 13, "RCS TANK", "PROPULSION"},
    {2, "imgLM2bf", 14, "PANEL LM-1", "SYSTEMS"},
    {2, "imgLM2bf", 15, "G/N", "SYSTEMS"},
    {2, "imgLM2bf", 16, "GEAR LOCK", "PROPULSION"},
    {2, "imgLM2bf", 17, "PANEL LM-3", "SYSTEMS"},
    {2, "imgLM2bf", 19, "CABIN O2", "SYSTEMS"},
    {2, "imgLM2bf", 20, "HI RES", "LANDING RADAR"},
    {2, "imgLM2bf", 21, "LO RES", "LANDING RADAR"},
    {2, "imgLM2bf", 22, "STRIP", "LANDING RADAR"},
    {2, "imgMAlarm", -1, "MASTER ALARM", "CAUTION & WARNING", Below},
    // Panel 2 gauges
    {2, "gLM2", 0, "CABIN O2", "GAUGES", Below},
    {2, "gLM2", 1, "FUEL FLOW", "GAUGES", Below},
    {2, "gLM2", 2, "OXID FLOW", "GAUGES", Below},

    // Panel 3 switches
    {3, "imgLM3bf", 0, "ELEC STATUS", "DISPLAY"},
    {3, "imgLM3bf", 1, "KEYPAD", "DISPLAY"},
    {3, "imgLM3bf", 2, "TRAJ PLOT", "DISPLAY"},
    {3, "imgLM3bf", 3, "GIMBAL RATES", "DISPLAY"},
    {3, "imgLM3bf", 4, "PANEL LM-1", "PANELS"},
    {3, "imgLM3bf", 5, "STATUS BOARD", "DISPLAY"},
    {3, "imgLM3bf", 6, "COMP STATUS", "DISPLAY"},
    {3, "imgLM3bf", 7, "PANEL LM-2", "PANELS"},
    {3, "imgLM3bf", 8, "AUTO PILOT", "GUIDANCE"},
    {3, "imgLM3bf", 9, "QUAD STARB", "PROPULSION & RCS"},
    {3, "imgLM3bf", 10, "C&W POWER", "CAUTION"},
    {3, "imgLM3bf", 11, "PULSE A", "SYSTEMS"},
    {3, "imgLM3bf", 12, "TO CSM", "PANELS"},
    {3, "imgLM3bf", 13, "RADIO POWER", "RADIOS", Right},
    {3, "imgLM3bf", 14, "QUAD PORT", "PROPULSION & RCS"},
    {3, "imgLM3bf", 15, "PANEL 1", "BREAKERS"},
    {3, "imgLM3bf", 16, "PULSE B", "SYSTEMS"},
    {3, "imgLM3bf", 17, "MAIN POWER", "BATTERIES & POWER"},
    {3, "imgLM3bf", 18, "QUAD FWD/REV", "PROPULSION & RCS"},
    {3, "imgLM3bf", 19, "PANEL 2", "BREAKERS"},
    {3, "imgLM3bf", 20, "LAMP TEST", "CAUTION"},
    {3, "imgLM3bf", 21, "FUEL SYS", "PROPULSION & RCS"},
    {3, "imgLM3bf", 22, "RTT SIGNAL", "SYSTEMS"},
    {3, "imgLM3bf", 23, "PANEL 3", "BREAKERS"},
    {3, "imgLM3bf", 24, "BATT 1", "BATTERIES & POWER"},
    {3, "imgLM3bf", 25, "CABIN O2", "SYSTEMS"},
    {3, "imgLM3bf", 26, "SERVO", "GUIDANCE"},
    {3, "imgLM3bf", 27, "BUS SELECT", "BATTERIES & POWER"},
    {3, "imgLM3bf", 28, "BATT 2", "BATTERIES & POWER"},
    {3, "imgLM3bf", 29, "OXID FLOW", "PROPULSION & RCS"},
    {3, "imgLM3bf", 30, "PGNS", "GUIDANCE"},
    {3, "imgLM3bf", 31, "MAIN BRKR", "BREAKERS"},
    {3, "imgLM3bf", 32, "BATT 3", "BATTERIES & POWER"},
    {3, "imgLM3bf", 33, "HYDRO FLOW", "PROPULSION & RCS"},
    {3, "imgLM3bf", 34, "SPARE", "SYSTEMS"},
    {3, "imgLM3bf", 35, "AGS", "GUIDANCE"},
    {3, "imgLM3bf", 36, "BATT 4 RESERVE", "BATTERIES & POWER"},
};

// clang-format off
const std::vector<PanelCaption> kCaptions = {
    {1, 471, 203, 48, "PITCH"},
    {1, 525, 203, 48, "YAW"},
    {1, 579, 203, 48, "ROLL"},
    {1, 476, 276, 60, "MIN  SEC"},
    {1, 520, 317, 20, "0"},
    {1, 522, 381, 20, "50"},
    {1, 524, 445, 22, "100"},
    {1, 603, 444, 16, "%"},
    {1, 62, 440, 160, "LEFT WINDOW"},
    {2, 406, 444, 200, "LUNAR MODULE", 8.25},
    {3, 338, 100, 174, "BATTERY CHARGE"},
    {3, 538, 100, 74, "POWER"},
    {3, 38, 298, 84, "PRIMARY"},
    {3, 172, 298, 84, "SECOND"},
};
// clang-format on

} // namespace

// The tables are built during program start-up, so call these accessors only after that, not from
// another source file's static initialisers. The references stay valid until exit.
const std::vector<PanelGroup>& lmGroups() {
    return kGroups;
}
const std::vector<ControlLabel>& lmLabels() {
    return kLabels;
}
// Captions are tied to no control, so they stay behind when a read-out moves. PITCH starts at x
// 471 and is 48 wide, centred on 495; the four 13-pixel digits above it start at 469 and share
// that centre.
const std::vector<PanelCaption>& lmCaptions() {
    return kCaptions;
}

// The result points into the table, so the caller must not free it.
const PanelGroup* findLmGroup(int panel, std::string_view title) {
    return findGroupIn(kGroups, panel, title);
}

const ControlLabel* findLmLabel(int panel, std::string_view control, int index) {
    return findLabelIn(kLabels, panel, control, index);
}

// For ABORT ARM the layout gives switch 0 the pixel place 290, 264, 32 x 32, and the title gives
// the ENGINE CONTROL frame 268, 220, 194 x 82. placeLabel works out the box from these two and the
// label.
PixelRect lmLabelBox(const ControlLabel& label) {
    const ControlPlace* place = findLmPlace(label.control, label.index);
    const PanelGroup* group = findLmGroup(label.panel, label.group);
    // A place on another panel is refused as well, because its coordinates would mean a different
    // spot on this one.
    if (place == nullptr || group == nullptr || place->panel != label.panel) return {};
    return placeLabel(label, toPixels(*place), *group);
}

} // namespace art
