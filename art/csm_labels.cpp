/*
 * Holds the printed matter of the three panels as constant tables and works out where a control's
 * label goes. A label row stores no position of its own: it names a control, whose place comes
 * from the panel layout, and a group, whose row comes from the group table. labelBox joins the two
 * and hands them to placeLabel, so a label follows its control when the layout changes. Group
 * frames and captions have fixed coordinates and must be moved by hand. The joins are by text, so
 * a misspelt name shows up as an empty box, not as a build error.
 */
#include "art/csm_labels.h"

namespace art {

namespace {

using enum LabelSide;

// After the panel and title come left, top, width and height in panel pixels; shorter rows leave
// the remaining members at their defaults. The frames must go on enclosing the controls placed in
// csm_layout.cpp: ENGINE COMMAND runs from 340 to 340 + 138 = 478, and its lower switches end at
// 442 + 32 = 474. Titles may repeat between panels, as PANELS and PROPELLANT do, but not within
// one, because panel and title together are the key.
const std::vector<PanelGroup> kGroups = {
    // Panel 1
    {1, "MISSION CLOCK", 8, 2, 130, 64},
    {1, "ALTITUDE", 144, 2, 104, 64},
    {1, "VELOCITY", 254, 2, 104, 64},
    {1, "V-WARN", 364, 2, 58, 64},
    {1, "RATES", 426, 2, 206, 64},
    {1, "VELOCITY DISPLAY", 8, 70, 204, 78, 62, 26},
    {1, "ENGINES", 218, 70, 202, 78},
    {1, "BURN DURATION", 426, 70, 100, 78},
    {1, "ATTITUDE", 532, 70, 100, 134},
    {1, "THRUST", 426, 152, 100, 248},
    {1, "STAGE JETTISON", 218, 186, 202, 150, 61, 26},
    {1, "LES ABORT", 532, 208, 100, 112},
    {1, "ENGINE COMMAND", 218, 340, 202, 138, 62, 26},
    {1, "PROPELLANT", 8, 352, 204, 126, 40, 13},
    {1, "PANELS", 532, 400, 100, 78, 46, 26},
    // Panel 2
    {2, "CAUTION & WARNING", 4, 2, 632, 86, 46, 11, 7.0},
    {2, "SPACECRAFT SYSTEMS", 4, 90, 142, 382, 62, 26},
    {2, "PANELS", 150, 88, 170, 48, 42, 26, 8.25, 8.25, false},
    {2, "DISPLAY", 324, 88, 104, 48, 62, 26, 8.25, 8.25, false},
    {2, "DISPLAY SELECT", 148, 352, 280, 126, 53, 22, 7.0, 7.0},
    {2, "FLIGHT SYSTEMS", 432, 90, 204, 386, 62, 26},
    // Panel 3: denser, so its labels are one size smaller.
    {3, "FUEL CELLS", 4, 2, 180, 152, 54, 22, 7.0},
    {3, "BATTERIES & INVERTER", 188, 2, 236, 152, 54, 22, 7.0},
    {3, "CAUTION", 428, 2, 208, 152, 48, 11, 7.0},
    {3, "POWER BUSES", 4, 158, 236, 152, 54, 22, 7.0},
    {3, "CRYOGENICS", 244, 158, 292, 152, 54, 22, 7.0},
    {3, "PANELS", 540, 158, 96, 152, 52, 22, 7.0},
    {3, "BREAKERS", 4, 314, 180, 136, 54, 22, 7.0},
    {3, "PROPELLANT", 188, 314, 124, 136, 54, 22, 7.0},
    {3, "RCS QUADS", 316, 314, 124, 136, 54, 22, 7.0},
    {3, "RADIOS", 444, 314, 192, 136, 54, 22, 7.0},
};

// Panel, control name and index identify a row; the text cannot, since PANEL CSM-3 is printed on
// two panels. Index -1 marks a control that stands alone, such as imgMAlarm. The fifth member must
// match a title in kGroups on the same panel letter for letter. Every imgCSM1bf, imgCSM2bf and
// imgCSM3bf switch in the layout has a row here, so a new switch needs one as well. Rows may stand
// in a different order from the layout's, because they are joined by key and not by position.
const std::vector<ControlLabel> kLabels = {
    // Panel 1 switches
    {1, "imgCSM1bf", 0, "ASCENT TRACK", "VELOCITY DISPLAY"},
    {1, "imgCSM1bf", 2, "ENTRY TRACK", "VELOCITY DISPLAY"},
    {1, "imgCSM1bf", 4, "SLOPE WARN", "VELOCITY DISPLAY"},
    {1, "imgCSM1bf", 1, "S-1C JETT", "STAGE JETTISON", Above, 56, 0, 12},
    {1, "imgCSM1bf", 3, "S-2 JETT", "STAGE JETTISON", Above, 56, 0, 12},
    {1, "imgCSM1bf", 5, "S-4B JETT", "STAGE JETTISON", Above, 56, 0, 12},
    {1, "imgCSM1bf", 6, "PANEL CSM-2", "PANELS"},
    {1, "imgCSM1bf", 7, "PANEL CSM-3", "PANELS"},
    {1, "imgCSM1bf", 8, "MASTER ARM", "ENGINE COMMAND"},
    {1, "imgCSM1bf", 9, "SATURN S1 SII S4", "ENGINE COMMAND"},
    {1, "imgCSM1bf", 10, "AUTO SEQ", "ENGINE COMMAND"},
    {1, "imgCSM1bf", 11, "MAIN SPS", "ENGINE COMMAND"},
    {1, "imgCSM1bf", 12, "MANUAL FIRE", "ENGINE COMMAND"},
    {1, "imgCSM1bf", 13, "CSM RCS", "ENGINE COMMAND"},
    // Panel 1 gauges
    {1, "gCSM1", 0, "S-IC", "PROPELLANT"},
    {1, "gCSM1", 1, "S-II", "PROPELLANT"},
    {1, "gCSM1", 2, "S-IVB", "PROPELLANT"},
    {1, "gCSM1", 3, "SPS", "PROPELLANT"},
    {1, "gCSM1", 4, "RCS", "PROPELLANT"},

    // Panel 2 switches
    {2, "imgCSM2bf", 0, "ALIGN SIGHT", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 1, "SET GIMBAL", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 2, "GNCS", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 3, "PRIME COMP", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 4, "IMU", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 5, "CABIN REPRES", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 6, "INT POWER", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 7, "CSM SYSTEM", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 8, "SCS", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 9, "BK-UP COMP", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 10, "ENGINE HEATER", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 11, "AUTO PILOT", "SPACECRAFT SYSTEMS"},
    {2, "imgCSM2bf", 12, "RADAR", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 13, "GIMBAL RATES", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 14, "SPS DATA", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 15, "GNCS RATES", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 16, "ECS RATES", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 17, "INPUT", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 18, "REENTRY", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 19, "COMP STATUS", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 20, "UPDATE", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 21, "EXT CAM", "DISPLAY SELECT"},
    {2, "imgCSM2bf", 22, "RADAR SYSTEMS", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 23, "DATA DISPLAY", "DISPLAY", Right},
    {2, "imgCSM2bf", 24, "BK-UP BATT", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 25, "PYRO ARM", "FLIGHT SYSTEMS", Above, 0, 0, 34},
    {2, "imgCSM2bf", 26, "CHUTES DEPLOY", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 27, "PANEL CSM-1", "PANELS", Right},
    {2, "imgCSM2bf", 28, "RADIO SYSTEMS", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 29, "CAUTION WARNING", "CAUTION & WARNING", Above, 62, 26},
    {2, "imgCSM2bf", 30, "STAR FINDER", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 31, "LM JETT", "FLIGHT SYSTEMS", Above, 0, 0, 34},
    {2, "imgCSM2bf", 32, "DOCK", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 33, "PANEL CSM-3", "PANELS", Right},
    {2, "imgCSM2bf", 34, "ECS SYSTEM", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 35, "ANT. MAST OMNI", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 36, "ANT. MAST BRAVO", "FLIGHT SYSTEMS"},
    {2, "imgCSM2bf", 37, "SPS JETT", "FLIGHT SYSTEMS", Above, 0, 0, 34},
    {2, "imgCSM2bf", 38, "WATER PACK BEACON", "FLIGHT SYSTEMS", Above, 124, 26},
    {2, "imgCSM2bf", 39, "ARM JOYSTICK", "FLIGHT SYSTEMS"},
    {2, "imgMAlarm", -1, "MASTER ALARM", "CAUTION & WARNING", Below, 76, 22},

    // Panel 3 switches
    {3, "imgCSM3bf", 0, "RCS FLOW", "PROPELLANT"},
    {3, "imgCSM3bf", 1, "MAIN PUMP", "PROPELLANT"},
    {3, "imgCSM3bf", 2, "MAIN BREAKER", "BREAKERS"},
    {3, "imgCSM3bf", 3, "MAIN BUS", "POWER BUSES"},
    {3, "imgCSM3bf", 4, "QUAD PORT", "RCS QUADS"},
    {3, "imgCSM3bf", 5, "QUAD FWD/REV", "RCS QUADS"},
    {3, "imgCSM3bf", 6, "FUEL FLOW", "PROPELLANT"},
    {3, "imgCSM3bf", 7, "TANK HEATER", "CRYOGENICS"},
    {3, "imgCSM3bf", 8, "CSM BREAKER", "BREAKERS"},
    {3, "imgCSM3bf", 9, "A BUS", "POWER BUSES"},
    {3, "imgCSM3bf", 10, "QUAD STARB", "RCS QUADS"},
    {3, "imgCSM3bf", 11, "INVERT", "BATTERIES & INVERTER"},
    {3, "imgCSM3bf", 12, "PANEL CSM-1", "PANELS", Right},
    {3, "imgCSM3bf", 13, "O-2 FLOW", "CRYOGENICS"},
    {3, "imgCSM3bf", 14, "TANK-A STIR", "CRYOGENICS"},
    {3, "imgCSM3bf", 15, "SPS BREAKER", "BREAKERS"},
    {3, "imgCSM3bf", 16, "B BUS", "POWER BUSES"},
    {3, "imgCSM3bf", 17, "FUEL CELL-1", "FUEL CELLS"},
    {3, "imgCSM3bf", 18, "BATT A", "BATTERIES & INVERTER"},
    {3, "imgCSM3bf", 19, "PANEL CSM-2", "PANELS", Right},
    {3, "imgCSM3bf", 20, "HYDRO FLOW", "CRYOGENICS"},
    {3, "imgCSM3bf", 21, "TANK-B STIR", "CRYOGENICS"},
    {3, "imgCSM3bf", 22, "ENGINE BREAKER", "BREAKERS"},
    {3, "imgCSM3bf", 23, "C BUS", "POWER BUSES"},
    {3, "imgCSM3bf", 24, "FUEL CELL-2", "FUEL CELLS"},
    {3, "imgCSM3bf", 25, "BATT B", "BATTERIES & INVERTER"},
    {3, "imgCSM3bf", 26, "PANEL LM-1", "PANELS", Right},
    {3, "imgCSM3bf", 27, "OXID FLOW", "CRYOGENICS"},
    {3, "imgCSM3bf", 28, "H2O STIR", "CRYOGENICS"},
    {3, "imgCSM3bf", 29, "ECS BREAKER", "BREAKERS"},
    {3, "imgCSM3bf", 30, "BUS TIELINE", "POWER BUSES"},
    {3, "imgCSM3bf", 31, "FUEL CELL-3", "FUEL CELLS"},
    {3, "imgCSM3bf", 32, "BATT C", "BATTERIES & INVERTER"},
    // The radio link.
    {3, "imgCSM3Aos", -1, "AOS", "RADIOS", Below, 40, 11},
};

// clang-format off
const std::vector<PanelCaption> kCaptions = {
    {1, 22, 50, 26, "HR"},
    {1, 57, 50, 26, "MIN"},
    {1, 92, 50, 26, "SEC"},
    {1, 156, 50, 78, "FT"},
    {1, 266, 50, 78, "FT/S"},
    {1, 436, 50, 52, "PITCH"},
    {1, 504, 50, 52, "YAW"},
    {1, 572, 50, 52, "ROLL"},
    {1, 430, 120, 60, "MIN  SEC"},
    {1, 43, 303, 150, "TRAJECTORY"},
    {1, 474, 173, 20, "0"},
    {1, 476, 257, 20, "50"},
    {1, 478, 341, 22, "100"},
    {1, 497, 374, 16, "%"},
    {3, 478, 332, 57, "PRIMARY"},
    {3, 546, 332, 39, "CHAN"},
    {3, 478, 386, 57, "SECOND"},
    {3, 546, 386, 39, "CHAN"},
    {3, 398, 461, 44, "REPLY"},
};
// clang-format on

} // namespace

// The tables are filled during static initialisation, so another file's static initialisers must
// not rely on them; the same holds for the labels and captions.
const std::vector<PanelGroup>& csmGroups() {
    return kGroups;
}
const std::vector<ControlLabel>& csmLabels() {
    return kLabels;
}
// Captions name no control or group, so the lookups below don't reach them and they need moving
// together with their read-outs. HR, for example, starts at 22 and is 26 wide, which spans the two
// 13-pixel hour digits at 22 and 35.
const std::vector<PanelCaption>& csmCaptions() {
    return kCaptions;
}

// The panel is part of the search because the title PANELS alone would fit a group on each of the
// three panels.
const PanelGroup* findGroup(int panel, std::string_view title) {
    return findGroupIn(kGroups, panel, title);
}

// The index must be given even for a control that stands alone: the master alarm is found with -1,
// not 0.
const ControlLabel* findLabel(int panel, std::string_view control, int index) {
    return findLabelIn(kLabels, panel, control, index);
}

// Works from the row passed in and doesn't look it up in kLabels. For S-2 JETT, imgCSM1bf index 3
// is the second switch of its run, at x 242 + 61 = 303 and y 238; that 32 x 32 box and the STAGE
// JETTISON group go to placeLabel.
PixelRect labelBox(const ControlLabel& label) {
    const ControlPlace* place = findPlace(label.control, label.index);
    const PanelGroup* group = findGroup(label.panel, label.group);
    // findPlace searches by name and index without a panel, so a row with the wrong panel could
    // still find a control. The panel comparison stops such a label from being placed with another
    // panel's coordinates, and it must come after the null test because it reads through place.
    if (place == nullptr || group == nullptr || place->panel != label.panel) return {};
    return placeLabel(label, toPixels(*place), *group);
}

} // namespace art
