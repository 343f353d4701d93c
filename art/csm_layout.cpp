#include "art/csm_layout.h"

#include <array>

namespace art {

namespace {

constexpr int px(int pixels) {
    return pixels * kTwipsPerPixel;
}

// Sizes of the pictures these controls show: switches 32 x 32, the axis button 24 x 24, the LES
// cover 48 x 64 over its 48 x 48 button.
constexpr int kSwitch = 32;
constexpr int kLampW = 40, kLampH = 20;
// Caution lamps carry their legend on the face: two short lines.
constexpr int kCautionW = 44, kCautionH = 24;
constexpr int kDigitW = 13, kDigitH = 22, kColonW = 4;
constexpr int kGaugeW = 24, kGaugeH = 72;

// The centre screens of panel 2 all share this rectangle.
constexpr int kScreenL = 2250, kScreenT = 2070, kScreenW = 4140, kScreenH = 3150;

const PlaceRun kRuns[] = {
    // The form: the three panels, stacked.
    {0, "", "Picture1", -1, 1, 0, -30, -15, 9600, 7200},
    {0, "", "Picture2", -1, 1, 0, -105, 0, 9600, 7200},
    {0, "", "Picture3", -1, 1, 0, -75, -45, 9630, 7230},

    // ---- Panel 1: launch and flight ----
    // Instrument strip.
    {1, "", "imgCSM1mc", 0, 2, 1, px(105), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgCSM1mc", 2, 2, 1, px(70), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgCSM1mc", 4, 2, 1, px(35), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgCSM1alt", 0, 6, 1, px(221), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgCSM1vel", 0, 6, 1, px(331), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "VWarning", 0, 2, 1, px(392), px(26), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgCSM1pr", 0, 4, 1, px(436), px(26), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "imgCSM1yr", 0, 4, 1, px(504), px(26), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "imgCSM1rr", 0, 4, 1, px(572), px(26), px(kDigitW), px(kDigitH), px(13)},
    // Velocity display selectors: ASCENT TRACK, ENTRY TRACK, SLOPE WARN.
    {1, "", "imgCSM1bf", 0, 3, 2, px(28), px(111), px(kSwitch), px(kSwitch), px(66)},
    // Engine lamps: a cross of five with the centre engine in the middle.
    {1, "", "imgEngine1", -1, 1, 0, px(232), px(88), px(18), px(18)},
    {1, "", "imgEngine2", -1, 1, 0, px(272), px(88), px(18), px(18)},
    {1, "", "imgEngine5", -1, 1, 0, px(252), px(107), px(18), px(18)},
    {1, "", "imgEngine3", -1, 1, 0, px(232), px(126), px(18), px(18)},
    {1, "", "imgEngine4", -1, 1, 0, px(272), px(126), px(18), px(18)},
    {1, "", "imgEngineFail", -1, 1, 0, px(306), px(90), px(104), px(20)},
    {1, "", "imgStageIgnition", -1, 1, 0, px(306), px(118), px(104), px(20)},
    // Burn duration m:ss; cell 1 is the narrow colon.
    {1, "", "imgCSM1td", 0, 1, 1, px(438), px(94), px(kDigitW), px(kDigitH)},
    {1, "", "imgCSM1td", 1, 1, 1, px(451), px(94), px(kColonW), px(kDigitH)},
    {1, "", "imgCSM1td", 2, 2, 1, px(455), px(94), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "ThrustDuration", -1, 1, 0, px(494), px(88), px(20), px(34)},
    // Attitude ball and its axis button.
    {1, "", "imgCSM1gimble", -1, 1, 0, px(550), px(88), px(64), px(64)},
    {1, "", "gimbalButton", -1, 1, 0, px(544), px(164), px(24), px(24)},
    {1, "", "axis", -1, 1, 0, px(574), px(168), px(54), px(16)},
    // Launch trajectory plot; the dot and its altitude label ride on it.
    {1, "", "imgVelocityDisplay", -1, 1, 0, 650, 2350, px(150), px(140)},
    {1, "", "yellowDot", -1, 1, 0, 650, 2350, px(8), px(8)},
    {1, "", "lblALT", -1, 1, 0, 875, 2350, 900, 195},
    // Stage jettison: switches S-1C, S-2, S-4B under their cover (which opens downwards).
    {1, "", "csm1jett", -1, 1, 0, px(228), 3435, 2745, 855},
    {1, "", "imgCSM1bf", 1, 3, 2, px(242), px(238), px(kSwitch), px(kSwitch), px(61)},
    // Launch escape: the button lies under its cover.
    {1, "", "ECovr2", -1, 1, 0, px(558), px(230), px(48), px(64)},
    {1, "", "lesabort", -1, 1, 0, px(558), px(238), px(48), px(48)},
    // Thrust lever and its read-out (units, tens, hundreds from the right).
    {1, "", "Thrust", -1, 1, 0, px(440), px(170), px(20), px(190)},
    {1, "", "Thrustdig", 0, 3, 1, px(478), px(368), px(kDigitW), px(kDigitH), -px(13)},
    // Engine command: MASTER ARM, SATURN, AUTO SEQ / MAIN SPS, MANUAL FIRE, CSM RCS.
    {1, "", "imgCSM1bf", 8, 3, 1, px(238), px(381), px(kSwitch), px(kSwitch), px(66)},
    {1, "", "imgCSM1bf", 11, 3, 1, px(238), px(442), px(kSwitch), px(kSwitch), px(66)},
    // Propellant: S-IC, S-II, S-IVB, SPS, RCS.
    {1, "", "gCSM1", 0, 5, 1, px(20), px(384), px(kGaugeW), px(kGaugeH), px(40)},
    // Panel change: PANEL CSM-2, PANEL CSM-3.
    {1, "", "imgCSM1bf", 6, 2, 1, px(542), px(441), px(kSwitch), px(kSwitch), px(48)},

    // ---- Panel 2: systems, caution lamps, centre screens ----
    {2, "", "imgCSM2w", 0, 20, 1, px(12), px(18), px(kCautionW), px(kCautionH), px(46), px(34), 10},
    {2, "", "imgMAlarm", -1, 1, 0, px(480), px(20), px(56), px(30)},
    {2, "", "imgCSM2bf", 29, 1, 1, px(576), px(48), px(kSwitch), px(kSwitch)},
    // Spacecraft systems, two columns, rows by function.
    {2, "", "imgCSM2bf", 6, 2, 1, px(25), px(131), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 3, 2, 6, px(25), px(191), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 2, 2, 2, px(25), px(251), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 8, 2, 3, px(25), px(311), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 0, 2, 1, px(25), px(371), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 5, 2, 5, px(25), px(431), px(kSwitch), px(kSwitch), px(66)},
    // Above the screen: panel change (PANEL CSM-1, PANEL CSM-3) and the display power.
    {2, "", "imgCSM2bf", 27, 2, 6, px(156), px(100), px(kSwitch), px(kSwitch), px(82)},
    {2, "", "imgCSM2bf", 23, 1, 1, px(330), px(100), px(kSwitch), px(kSwitch)},
    // The centre screens and the camera picture, all on one rectangle.
    {2, "", "Update", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "ReentryScreen", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "spsdisplay", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "gimbalAngles", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "RadarScrn", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "ECSdisplay", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "CSD", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "GNCS", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "inputcsm", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {2, "", "radar", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    // Page selectors under the screen: pages 1 to 5, then 6 to 10.
    {2, "", "imgCSM2bf", 12, 5, 1, px(162), px(387), px(kSwitch), px(kSwitch), px(55)},
    {2, "", "imgCSM2bf", 17, 5, 1, px(162), px(444), px(kSwitch), px(kSwitch), px(55)},
    // Flight systems, three columns.
    {2, "", "imgCSM2bf", 22, 3, 6, px(452), px(131), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 35, 2, 1, px(452), px(191), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 24, 1, 1, px(584), px(191), px(kSwitch), px(kSwitch)},
    {2, "", "imgCSM2bf", 30, 2, 2, px(452), px(251), px(kSwitch), px(kSwitch), px(66)},
    {2, "", "imgCSM2bf", 39, 1, 1, px(584), px(251), px(kSwitch), px(kSwitch)},
    {2, "", "imgCSM2bf", 26, 1, 1, px(452), px(311), px(kSwitch), px(kSwitch)},
    {2, "", "imgCSM2bf", 38, 1, 1, px(551), px(311), px(kSwitch), px(kSwitch)},
    // Pyrotechnics under the safety cover: PYRO ARM, LM JETT, SPS JETT.
    {2, "", "EmergencyCover", -1, 1, 0, px(441), px(375), 2790, 1395},
    {2, "", "imgCSM2bf", 25, 3, 6, px(456), px(405), px(kSwitch), px(kSwitch), px(62)},

    // ---- Centre screen contents (places inside their page) ----
    {2, "Update", "MissStat", -1, 1, 0, px(6), px(17), px(264), px(98)},
    {2, "Update", "Remarks", -1, 1, 0, px(6), px(133), px(264), px(74)},
    // The re-entry screen draws its corridor and ellipses over x 35 to 235: the read-outs sit in
    // its four corners, the capsule and the attitude buttons in the strip on the right.
    {2, "ReentryScreen", "Glable", -1, 1, 0, px(3), px(3), px(58), px(12)},
    {2, "ReentryScreen", "Geez", -1, 1, 0, px(3), px(15), px(58), px(14)},
    {2, "ReentryScreen", "Temp", 0, 1, 1, px(214), px(3), px(58), px(12)},
    {2, "ReentryScreen", "Temp", 1, 1, 1, px(214), px(15), px(58), px(14)},
    {2, "ReentryScreen", "clable", -1, 1, 0, px(3), px(180), px(62), px(12)},
    {2, "ReentryScreen", "reentval", -1, 1, 0, px(3), px(193), px(62), px(14)},
    {2, "ReentryScreen", "reentlab", -1, 1, 0, px(214), px(172), px(60), px(36)},
    {2, "ReentryScreen", "csmtilt", -1, 1, 0, px(241), px(44), px(32), px(32)},
    {2, "ReentryScreen", "REButton", 0, 2, 1, px(241), px(96), px(32), px(24), 0, px(30), 1},
    // SPS: quantity, status and temperature columns; hydrogen has no status; the sub-tanks
    // below, each with its sign.
    {2, "spsdisplay", "spsdata", 0, 3, 1, px(96), px(22), px(46), px(16), px(52)},
    {2, "spsdisplay", "spsdata", 3, 3, 1, px(96), px(42), px(46), px(16), px(52)},
    {2, "spsdisplay", "spsdata", 6, 1, 1, px(96), px(62), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 7, 1, 1, px(200), px(62), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 8, 1, 1, px(96), px(82), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 9, 1, 1, px(200), px(82), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 10, 1, 1, px(96), px(102), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 11, 1, 1, px(200), px(102), px(46), px(16)},
    {2, "spsdisplay", "spsdata", 12, 3, 1, px(96), px(122), px(46), px(16), px(52)},
    {2, "spsdisplay", "spsdata", 15, 3, 1, px(96), px(142), px(46), px(16), px(52)},
    {2, "spsdisplay", "spsdata", 18, 3, 1, px(96), px(184), px(32), px(16), px(52)},
    {2, "spsdisplay", "spsdata", 21, 3, 1, px(128), px(184), px(16), px(16), px(52)},
    // ECS: two columns of nine, each value right of its row name.
    {2, "ECSdisplay", "EcsData", 0, 9, 1, px(86), px(6), px(50), px(16), 0, px(22), 1},
    {2, "ECSdisplay", "EcsData", 9, 9, 1, px(224), px(6), px(48), px(16), 0, px(22), 1},
    // Computer status: two columns of six; the stage row moves to the row of the stage in use.
    {2, "CSD", "CompData", 0, 6, 1, px(76), px(6), px(62), px(16), 0, px(19), 1},
    {2, "CSD", "CompData", 6, 6, 1, px(212), px(6), px(62), px(16), 0, px(19), 1},
    {2, "CSD", "CompData", 12, 4, 1, px(54), 2070, px(52), px(16), px(54)},
    {2, "gimbalAngles", "GimbAData", 0, 6, 1, px(96), px(40), px(56), px(16), px(60), px(40), 3},
    {2, "gimbalAngles", "GimbAData", 6, 2, 1, px(96), px(130), px(56), px(16), 0, px(40), 1},
    // Radar: bearing and angle above, range below; the LM mark starts under the CSM's arrow and
    // moves down the screen.
    {2, "RadarScrn", "radarData", 0, 1, 0, px(44), px(6), px(56), px(16)},
    {2, "RadarScrn", "radarData", 2, 1, 0, px(216), px(6), px(56), px(16)},
    {2, "RadarScrn", "radarData", 4, 1, 0, px(118), px(26), px(40), px(34)},
    {2, "RadarScrn", "radarData", 5, 1, 0, px(50), px(188), px(52), px(16)},
    {2, "RadarScrn", "radarData", 6, 1, 0, px(106), px(90), px(64), px(16)},
    {2, "inputcsm", "gimblerateX", -1, 1, 0, px(60), px(14), px(72), px(24)},
    {2, "inputcsm", "gimblerateY", -1, 1, 0, px(148), px(14), px(72), px(24)},
    {2, "inputcsm", "csminput", 0, 3, 1, px(48), px(56), px(40), px(32), px(46)},
    {2, "inputcsm", "csminput", 3, 4, 1, px(48), px(94), px(40), px(32), px(46)},
    {2, "inputcsm", "csminput", 7, 4, 1, px(48), px(132), px(40), px(32), px(46)},
    {2, "inputcsm", "csminput", 11, 3, 1, px(48), px(170), px(40), px(32), px(46)},

    // ---- Panel 3: power, caution lamps, radios, reply box ----
    // Fuel cells: gauge over switch (FUEL CELL-1..3).
    {3, "", "gCSM3", 0, 3, 1, px(26), px(18), px(kGaugeW), px(kGaugeH), px(56)},
    {3, "", "imgCSM3bf", 17, 3, 7, px(22), px(118), px(kSwitch), px(kSwitch), px(56)},
    // Batteries A, B, C and the inverter.
    {3, "", "gCSM3", 9, 3, 1, px(210), px(18), px(kGaugeW), px(kGaugeH), px(56)},
    {3, "", "imgCSM3bf", 18, 3, 7, px(206), px(118), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 11, 1, 1, px(374), px(118), px(kSwitch), px(kSwitch)},
    {3, "", "imgCSM3w", 0, 12, 1, px(436), px(22), px(kCautionW), px(kCautionH), px(48), px(40), 4},
    // Power buses: bus totals over A, B, C BUS; MAIN BUS over BUS TIELINE.
    {3, "", "gCSM3", 3, 3, 1, px(26), px(174), px(kGaugeW), px(kGaugeH), px(56)},
    {3, "", "imgCSM3bf", 9, 3, 7, px(22), px(274), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 3, 1, 1, px(190), px(196), px(kSwitch), px(kSwitch)},
    {3, "", "imgCSM3bf", 30, 1, 1, px(190), px(274), px(kSwitch), px(kSwitch)},
    // Cryogenics: O2, H2, oxidizer over their flows; the stirs and the heater beside.
    {3, "", "gCSM3", 6, 3, 1, px(266), px(174), px(kGaugeW), px(kGaugeH), px(56)},
    {3, "", "imgCSM3bf", 13, 3, 7, px(262), px(274), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 14, 2, 7, px(430), px(196), px(kSwitch), px(kSwitch), 0, px(78), 1},
    {3, "", "imgCSM3bf", 28, 1, 1, px(486), px(196), px(kSwitch), px(kSwitch)},
    {3, "", "imgCSM3bf", 7, 1, 1, px(486), px(274), px(kSwitch), px(kSwitch)},
    // Panel change and crew transfer: PANEL CSM-1, PANEL CSM-2, PANEL LM-1.
    {3, "", "imgCSM3bf", 12, 3, 7, px(546), px(176), px(kSwitch), px(kSwitch), 0, px(44), 1},
    // Breakers: MAIN, CSM, SPS / ENGINE, ECS.
    {3, "", "imgCSM3bf", 2, 1, 1, px(22), px(354), px(kSwitch), px(kSwitch)},
    {3, "", "imgCSM3bf", 8, 2, 7, px(78), px(354), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 22, 2, 7, px(22), px(414), px(kSwitch), px(kSwitch), px(56)},
    // Propellant flows and pumps: RCS FLOW, MAIN PUMP / FUEL FLOW.
    {3, "", "imgCSM3bf", 0, 2, 1, px(206), px(354), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 6, 1, 1, px(206), px(414), px(kSwitch), px(kSwitch)},
    // RCS quads: PORT, FWD/REV / STARB.
    {3, "", "imgCSM3bf", 4, 2, 1, px(334), px(354), px(kSwitch), px(kSwitch), px(56)},
    {3, "", "imgCSM3bf", 10, 1, 1, px(334), px(414), px(kSwitch), px(kSwitch)},
    // Radios: primary over second; frequency (the fourth digit stands apart) and channel.
    {3, "", "RadioPrime", -1, 1, 0, px(452), px(336), px(20), px(34)},
    {3, "", "imgfreq", 0, 3, 1, px(478), px(346), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "imgfreq", 3, 1, 1, px(522), px(346), px(kDigitW), px(kDigitH)},
    {3, "", "imgchan1", 0, 3, 1, px(546), px(346), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "imgCSM3Aos", -1, 1, 0, px(592), px(346), px(kLampW), px(kLampH)},
    {3, "", "RadioSecond", -1, 1, 0, px(452), px(390), px(20), px(34)},
    {3, "", "imgfreq2", 0, 3, 1, px(478), px(400), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "imgfreq2", 3, 1, 1, px(522), px(400), px(kDigitW), px(kDigitH)},
    {3, "", "imgchan2", 0, 3, 1, px(546), px(400), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "FeedBack", -1, 1, 0, px(448), px(454), 1755, 375},
    {3, "", "cmdExit", 1, 1, 1, px(572), px(454), 900, 375},
};

constexpr std::array<std::string_view, 10> kCentreScreens = {
    "Update",     "ReentryScreen", "spsdisplay", "gimbalAngles", "RadarScrn",
    "ECSdisplay", "CSD",           "GNCS",       "inputcsm",     "radar"};

} // namespace

const std::vector<ControlPlace>& csmLayout() {
    static const std::vector<ControlPlace> places = expandRuns(kRuns);
    return places;
}

const ControlPlace* findPlace(std::string_view name, int index) {
    return findPlaceIn(csmLayout(), name, index);
}

PixelRect panelPixels(int panel) {
    return panel == 3 ? PixelRect{0, 0, 642, 482} : PixelRect{0, 0, 640, 480};
}

bool isCentreScreen(std::string_view name) {
    return isOneOf(kCentreScreens, name);
}

} // namespace art
