#include "art/lm_layout.h"

#include <array>

namespace art {

namespace {

constexpr int px(int pixels) {
    return pixels * kTwipsPerPixel;
}

constexpr int kSwitch = 32;
constexpr int kLampW = 44, kLampH = 24; // caution lamps, legend on the face
constexpr int kDigitW = 13, kDigitH = 22, kColonW = 4;
constexpr int kGaugeW = 24, kGaugeH = 72;

// The six screens of panel 3 share this place.
constexpr int kScreenL = 510, kScreenT = 645, kScreenW = 2400, kScreenH = 2175;

const PlaceRun kRuns[] = {
    // The form: the three panels, stacked; the strip box lies outside the visible area.
    {0, "", "Picture1", -1, 1, 0, 30, -120, 9600, 7200},
    {0, "", "picture2", -1, 1, 0, -60, -60, 9600, 7200},
    {0, "", "Picture3", -1, 1, 0, -50, -30, 9600, 7200},
    {0, "", "lunastrip", -1, 1, 0, 12885, 105, px(120), px(600)},

    // ---- Panel 1: descent and ascent engines, flight read-outs, the left window ----
    {1, "", "leftWin", -1, 1, 0, 255, 660, 3690, 5895},
    {1, "leftWin", "LeftWindow", -1, 1, 0, -270, -150, 4230, 6450},
    // Read-out strip along the top, clear of the window view: clock (hours left), altitude,
    // velocity.
    {1, "", "imgLM1mc", 0, 2, 1, px(367), px(22), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgLM1mc", 2, 2, 1, px(332), px(22), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgLM1mc", 4, 2, 1, px(297), px(22), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgLM1alt", 0, 6, 1, px(480), px(22), px(kDigitW), px(kDigitH), -px(13)},
    {1, "", "imgLM1vel", 0, 6, 1, px(588), px(22), px(kDigitW), px(kDigitH), -px(13)},
    // Caution lamps, two rows of four.
    {1, "", "imgLM1w", 0, 8, 1, px(274), px(68), px(kLampW), px(kLampH), px(47), px(30), 4},
    // Engine arming: MASTER ARM, DESCENT ENG ARM, ASCENT ENG ARM, RCS ARM.
    {1, "", "imgLM1bf", 3, 2, 1, px(280), px(178), px(kSwitch), px(kSwitch), px(47)},
    {1, "", "imgLM1bf", 6, 1, 1, px(374), px(178), px(kSwitch), px(kSwitch)},
    {1, "", "imgLM1bf", 8, 1, 1, px(421), px(178), px(kSwitch), px(kSwitch)},
    // Engine control: ABORT ARM, AUTO SEQ, MANUAL FIRE.
    {1, "", "imgLM1bf", 0, 1, 1, px(290), px(264), px(kSwitch), px(kSwitch)},
    {1, "", "imgLM1bf", 5, 1, 1, px(350), px(264), px(kSwitch), px(kSwitch)},
    {1, "", "imgLM1bf", 7, 1, 1, px(410), px(264), px(kSwitch), px(kSwitch)},
    // Propellant: descent, ascent, RCS tanks.
    {1, "", "gLM1", 0, 3, 1, px(284), px(326), px(kGaugeW), px(kGaugeH), px(38)},
    // Panel change: PANEL LM-2, PANEL LM-3.
    {1, "", "imgLM1bf", 1, 2, 1, px(415), px(350), px(kSwitch), px(kSwitch), 0, px(64), 1},
    // Attitude ball, its axis button and label; the rates under it.
    {1, "", "imgLM1gimble", -1, 1, 0, px(478), px(72), px(64), px(64)},
    {1, "", "gimbut2", -1, 1, 0, px(556), px(76), px(24), px(24)},
    {1, "", "axis2", -1, 1, 0, px(552), px(106), px(72), px(16)},
    {1, "", "imgLM1pr", 0, 4, 1, px(469), px(178), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "imgLM1yr", 0, 4, 1, px(523), px(178), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "imgLM1rr", 0, 4, 1, px(577), px(178), px(kDigitW), px(kDigitH), px(13)},
    // Burn duration m:ss and its selector.
    {1, "", "imgLM1td", 0, 1, 1, px(484), px(252), px(kDigitW), px(kDigitH)},
    {1, "", "imgLM1td", 1, 1, 1, px(497), px(252), px(kColonW), px(kDigitH)},
    {1, "", "imgLM1td", 2, 2, 1, px(501), px(252), px(kDigitW), px(kDigitH), px(13)},
    {1, "", "ThrustDuration", -1, 1, 0, px(548), px(246), px(20), px(34)},
    // Throttle lever and its read-out (units, tens, hundreds from the right).
    {1, "", "Thrust", -1, 1, 0, px(490), px(314), px(20), px(150)},
    {1, "", "Thrustdig", 0, 3, 1, px(586), px(440), px(kDigitW), px(kDigitH), -px(13)},

    // ---- Panel 2: systems, landing radar, propulsion, the right window ----
    {2, "", "imgLM2w", 0, 12, 1, px(14), px(22), px(kLampW), px(kLampH), px(47), px(32), 6},
    {2, "", "imgMAlarm", -1, 1, 0, px(308), px(24), px(56), px(30)},
    {2, "", "RightWin", -1, 1, 0, 5700, 570, 3630, 5925},
    {2, "RightWin", "RightWindow", -1, 1, 0, -315, -150, 4230, 6450},
    // Systems: ECS, IMU, G/N / PRIME COMP, BK-UP COMP, CABIN O2 / PANEL LM-1, PANEL LM-3.
    {2, "", "imgLM2bf", 0, 1, 1, px(18), px(136), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 3, 1, 1, px(74), px(136), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 15, 1, 1, px(130), px(136), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 5, 1, 1, px(18), px(206), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 8, 1, 1, px(74), px(206), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 19, 1, 1, px(130), px(206), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 14, 1, 1, px(18), px(276), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 17, 1, 1, px(74), px(276), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 18, 1, 1, px(130), px(276), px(kSwitch), px(kSwitch)},
    // Landing radar: the display (the ascent pictures lie over it) and RADAR, HI RES,
    // LO RES, STRIP.
    {2, "", "raddisplay", -1, 1, 0, 2820, 2070, 2310, 1665},
    {2, "", "AscentPics", -1, 1, 0, 2760, 2040, px(160), px(120)},
    {2, "", "imgLM2bf", 2, 1, 1, px(190), px(288), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 20, 3, 1, px(236), px(288), px(kSwitch), px(kSwitch), px(46)},
    // Propulsion: DESCENT TANK, ASCENT TANK, RCS TANK, TANK OVERRIDE, FUEL PUMP /
    // GIMBAL MOTOR, ARM JOYSTICK, UNDOCK, GEAR LOCK, LAND / DOCK.
    {2, "", "imgLM2bf", 7, 1, 1, px(15), px(374), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 10, 1, 1, px(61), px(374), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 13, 1, 1, px(107), px(374), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 4, 1, 1, px(153), px(374), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 1, 1, 1, px(199), px(374), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 6, 1, 1, px(15), px(440), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 11, 2, 1, px(61), px(440), px(kSwitch), px(kSwitch), px(46)},
    {2, "", "imgLM2bf", 16, 1, 1, px(153), px(440), px(kSwitch), px(kSwitch)},
    {2, "", "imgLM2bf", 9, 1, 1, px(199), px(440), px(kSwitch), px(kSwitch)},
    // Gauges: cabin oxygen, fuel flow, oxidizer flow.
    {2, "", "gLM2", 0, 3, 1, px(256), px(352), px(kGaugeW), px(kGaugeH), px(41)},

    // ---- Panel 3: power, screens, radios, breakers, systems ----
    // The six screens and what they hold.
    {3, "", "LMUpdate", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "", "CurveBox", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "", "gimbledisplay", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "", "lmdata", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "", "CompStatus", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "", "inputLM", -1, 1, 0, kScreenL, kScreenT, kScreenW, kScreenH},
    {3, "LMUpdate", "MissStat", -1, 1, 0, px(4), px(4), px(152), px(70)},
    {3, "LMUpdate", "Remarks", -1, 1, 0, px(4), px(78), px(152), px(62)},
    {3, "gimbledisplay", "Grates", 0, 2, 1, px(84), px(30), px(64), px(16), 0, px(24), 1},
    {3, "gimbledisplay", "Grates", 2, 2, 1, px(84), px(90), px(64), px(16), 0, px(24), 1},
    {3, "lmdata", "LMD", 0, 5, 1, px(34), px(6), px(40), px(14), 0, px(27), 1},
    {3, "lmdata", "LMD", 5, 5, 1, px(114), px(6), px(40), px(14), 0, px(27), 1},
    {3, "CompStatus", "LMCS", 0, 6, 1, px(40), px(6), px(36), px(14), 0, px(23), 1},
    {3, "CompStatus", "LMCS", 6, 6, 1, px(120), px(6), px(36), px(14), 0, px(23), 1},
    // The keypad: 7 8 9 Y / 4 5 6 Enter / 1 2 3 / . 0 X, under the X and Y registers.
    {3, "inputLM", "inputdigs", 3, 4, 1, px(6), px(32), px(34), px(22), px(37)},
    {3, "inputLM", "inputdigs", 7, 4, 1, px(6), px(58), px(34), px(22), px(37)},
    {3, "inputLM", "inputdigs", 11, 3, 1, px(6), px(84), px(34), px(22), px(37)},
    {3, "inputLM", "inputdigs", 0, 3, 1, px(6), px(110), px(34), px(22), px(37)},
    {3, "inputLM", "inputdigs", 14, 2, 1, px(6), px(4), px(70), px(22), px(78)},
    // Screen selectors: ELEC STATUS, KEYPAD, TRAJECTORY / GIMBAL RATES, STATUS BOARD,
    // COMP STATUS.
    {3, "", "imgLM3bf", 0, 3, 1, px(208), px(58), px(kSwitch), px(kSwitch), 0, px(70), 1},
    {3, "", "imgLM3bf", 3, 1, 1, px(268), px(58), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 5, 2, 1, px(268), px(128), px(kSwitch), px(kSwitch), 0, px(70), 1},
    // Batteries and power: the six gauges over BATT 1..4, BUS SELECT, LM MAIN POWER.
    {3, "", "gLM3", 0, 6, 1, px(338), px(24), px(kGaugeW), px(kGaugeH), px(50)},
    {3, "", "imgLM3bf", 24, 1, 1, px(334), px(154), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 28, 1, 1, px(384), px(154), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 32, 1, 1, px(434), px(154), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 36, 1, 1, px(484), px(154), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 27, 1, 1, px(534), px(154), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 17, 1, 1, px(584), px(154), px(kSwitch), px(kSwitch)},
    // Radios: primary and second dial with frequency and channel; the reply box, AOS lamp
    // and radio power.
    {3, "", "RadioPrime", -1, 1, 0, px(12), px(268), px(20), px(34)},
    {3, "", "imgfreq", 0, 4, 1, px(38), px(274), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "imgchan1", 0, 3, 1, px(96), px(274), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "RadioSecond", -1, 1, 0, px(146), px(268), px(20), px(34)},
    {3, "", "imgfreq2", 0, 4, 1, px(172), px(274), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "imgchan2", 0, 3, 1, px(230), px(274), px(kDigitW), px(kDigitH), px(13)},
    {3, "", "FeedBack2", -1, 1, 0, 360, 4725, 1200, 375},
    {3, "", "imgLM3AOS", -1, 1, 0, px(110), px(317), px(40), px(20)},
    {3, "", "imgLM3bf", 13, 1, 1, px(160), px(306), px(kSwitch), px(kSwitch)},
    // Breakers: MAIN, PANEL 1, PANEL 2, PANEL 3; caution: C&W POWER, LAMP TEST.
    {3, "", "imgLM3bf", 31, 1, 1, px(301), px(298), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 15, 1, 1, px(359), px(298), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 19, 1, 1, px(417), px(298), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 23, 1, 1, px(475), px(298), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 10, 1, 1, px(540), px(298), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 20, 1, 1, px(594), px(298), px(kSwitch), px(kSwitch)},
    // Propulsion and RCS: FUEL SYS, OXID FLOW, HYDRO FLOW / QUAD STARB, QUAD PORT,
    // QUAD FWD/REV.
    {3, "", "imgLM3bf", 21, 1, 1, px(20), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 29, 1, 1, px(84), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 33, 1, 1, px(148), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 9, 1, 1, px(20), px(444), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 14, 1, 1, px(84), px(444), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 18, 1, 1, px(148), px(444), px(kSwitch), px(kSwitch)},
    // Guidance: PGNS, AGS / AUTO PILOT, SERVO.
    {3, "", "imgLM3bf", 30, 1, 1, px(216), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 35, 1, 1, px(280), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 8, 1, 1, px(216), px(444), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 26, 1, 1, px(280), px(444), px(kSwitch), px(kSwitch)},
    // Systems: CABIN O2, RTT SIGNAL, SPARE / PULSE A, PULSE B.
    {3, "", "imgLM3bf", 25, 1, 1, px(348), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 22, 1, 1, px(412), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 34, 1, 1, px(476), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 11, 1, 1, px(348), px(444), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 16, 1, 1, px(412), px(444), px(kSwitch), px(kSwitch)},
    // Panel change and crew transfer: PANEL LM-1, PANEL LM-2 / TO CSM; the exit.
    {3, "", "imgLM3bf", 4, 1, 1, px(540), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 7, 1, 1, px(592), px(386), px(kSwitch), px(kSwitch)},
    {3, "", "imgLM3bf", 12, 1, 1, px(540), px(444), px(kSwitch), px(kSwitch)},
    {3, "", "cmdExit", 0, 1, 1, px(584), px(448), px(50), px(25)},
};

constexpr std::array<std::string_view, 6> kScreens = {"LMUpdate", "CurveBox",   "gimbledisplay",
                                                      "lmdata",   "CompStatus", "inputLM"};

} // namespace

const std::vector<ControlPlace>& lmLayout() {
    static const std::vector<ControlPlace> places = expandRuns(kRuns);
    return places;
}

const ControlPlace* findLmPlace(std::string_view name, int index) {
    return findPlaceIn(lmLayout(), name, index);
}

PixelRect lmPanelPixels() {
    return {0, 0, 640, 480};
}

bool isLmScreen(std::string_view name) {
    return isOneOf(kScreens, name);
}

} // namespace art
