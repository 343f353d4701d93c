#pragma once
// The console in front: the one place that knows which screen `ConsoleView` puts in front (1..3
// the CSM panels, 4..6 the LM panels, 7 the flight screen) and what on it the systems and the
// timeline draw on: the alarm and AOS lamps, the caution lamps, the digit read-outs, the ball,
// the reply box, the remarks and checklist lines. Where the console in front has no such
// control, a call draws nothing and the caller goes on. A console that gains a control adds it
// to its table in console_front.cpp; the callers stay as they are.
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "frame/mission_state.h"
#include "frame/switch_bank.h"
#include "systems/readout_digits.h"

namespace plat {
class Gauge;
class Image;
class PictureBox;
template <class C> class ControlArray;
} // namespace plat

class frmTimeForm;
class frmLunarForm;
class frmLanderForm;

// The screen in front.
enum class Console {
    None, // a ConsoleView no screen has
    CSM,
    LM,
    FlightScreen,
};

// The digit read-outs a console may carry; each place shows one digit, place 0 the units.
enum class Readout {
    Clock,        // six places: seconds units .. tens of hours
    Altitude,     // six places
    Velocity,     // six places
    PitchRate,    // four places
    YawRate,      // four places
    RollRate,     // four places
    BurnDuration, // m:ss, place 1 the narrow colon
    VWarning,     // two places: 0 right, 1 left
};

// The captions of the CSM re-entry screen.
enum class ReentryCaption { GLoad, Corridor, Temperature };

// The banks of bar gauges the systems fill.
enum class GaugeBank { CSM1, CSM3, LM1, LM2, LM3 };

// The panels that carry caution lamps.
enum class CautionPanel { CSM2, CSM3, LM1, LM2 };

// The caution lamps of the panel in front, with the cells that light them (0 off, 1 blinking,
// 2 steady); lamps 0..last exist.
struct CautionLamps {
    CautionPanel panel;
    std::span<const int16_t> cells;
    plat::ControlArray<plat::Image>& lamps;
    int last;
};

// The CSM centre pages whose labels the systems write.
enum class CentrePage { SPS, ECS, ComputerStatus, Radar };

// The text colour of a page label: the page's green, or red for a warning.
enum class PageInk { Normal, Warning };

// The three curves of the LM trajectory plot, in the order they are drawn.
enum class PlotCurve { Reference, Nominal, Flown };

struct GimbalEntry {
    std::string x, y;
};

class ConsoleFront {
public:
    ConsoleFront(const MissionState& S, frmTimeForm& time, frmLunarForm& csm, frmLanderForm& lm);

    // --- Which screen is in front ------------------------------------------------------------
    Console console() const;
    bool csm() const { return console() == Console::CSM; }
    bool lm() const { return console() == Console::LM; }
    bool flightScreen() const { return console() == Console::FlightScreen; }
    // A panel of either console, not the flight screen.
    bool onConsole() const { return csm() || lm(); }
    // CSM panel `panel` (1..3) is in front.
    bool csmPanel(int16_t panel) const;
    // LM panel `panel` (1..3) is in front.
    bool lmPanel(int16_t panel) const;
    // The picture box of the panel in front; none for the flight screen.
    plat::PictureBox* panel() const;

    // --- What the systems and the timeline draw on -------------------------------------------
    // Place k of the read-out shows `digits[k]` (0..9, 10 the colon); a value with no picture
    // leaves its place as it was, and the drawing stops there unless `bad` says skip.
    void showReadout(Readout readout, std::span<const int16_t> digits,
                     BadDigit bad = BadDigit::Stop);
    // Shows or hides whole read-outs (the inertial unit's failure and its return).
    void showReadoutPlaces(Readout readout, int first, int last, bool visible);
    // Gauge `index` of `bank`, drawn only while that gauge's panel is in front; the LM battery
    // gauges (LM3) while any LM panel is.
    void setGauge(GaugeBank bank, int index, double value);
    // The LM models keep their gauges whichever LM panel is in front: gauge `index` of the LM
    // bank `bank` takes `value`, is shown, or is read back (none without an LM panel in front).
    void setLmGauge(GaugeBank bank, int index, double value);
    void showLmGauge(GaugeBank bank, int index);
    std::optional<int> lmGauge(GaugeBank bank, int index) const;
    // The five engine lamps of CSM panel 1: lamp k is lit when `running[k]` is 1 (k = 1..5).
    void showEngineLamps(std::span<const int16_t, 6> running);
    // The launch-track marker of CSM panel 1 and the altitude label beside it (form units).
    std::optional<double> trackMarkerLeft() const;
    void showAltitudeLabel(double left, std::string caption);
    // Switch `index` of panel code `panel` (1..3 CSM, 4..6 LM) is turned off without a press:
    // its cell goes to 0 and its image to the off picture, on either console, loaded or not.
    void turnSwitchOff(int16_t panel, int index);
    // LM panel `panel` (1..3) loses its power or has it back: the LM console switches the
    // panel dark or lights it again, loaded or not.
    void setLmPanelPower(int16_t panel, bool powered);
    // Label `label` (0..9) of the LM systems page says "NORM" in green or "WARN" in red; drawn
    // only while an LM panel is in front.
    void showLmSystemState(int label, bool normal);
    // Label `label` (0..11) of the LM computer-status page says "ON" or "NO"; drawn only while
    // an LM panel is in front.
    void showLmComputerState(int label, bool on);
    // The switch cell of panel code `panel`; 0 for a switch that does not exist.
    int16_t switchCell(int16_t panel, int index) const;
    // The switches of the panel in front: cells, pictures and images; none on the flight screen.
    std::optional<SwitchBank> switchesInFront() const;
    // The re-entry screen: its captions (empty with no CSM in front), its four read-outs
    // together, and the corridor warning.
    std::string reentryCaption(ReentryCaption caption) const;
    void showReentryCaption(ReentryCaption caption, std::string text);
    void showReentryReadouts(bool visible);
    void showCorridorWarning(bool visible);
    // The marker dot of CSM panel 1, `x`, `y` pixels from the top-left corner of the trajectory
    // picture; shown only with panel 1 in front.
    void placeTrackMarker(int x, int y, bool visible);
    // Plays a clip through the master form and returns when it has ended.
    void playClip(const std::string& clip, int16_t pauseTime);
    // The attitude ball shows frame `frame` (0..11) of the ball store.
    void showBall(int16_t frame);
    void lightMasterAlarm();
    void lightStageIgnition();
    void showAos(bool lit);
    // The reply box goes dark: disabled and emptied.
    void closeReplyBox();
    std::optional<CautionLamps> cautionLamps() const;
    // Label `label` of a CSM centre page, with the CSM console in front; `ink`, when given,
    // colours its text. Labels are written whether or not their page is shown.
    void showPageLabel(CentrePage page, int label, std::string text,
                       std::optional<PageInk> ink = std::nullopt);
    void inkPageLabel(CentrePage page, int label, PageInk ink);
    void showPageLabels(CentrePage page, int first, int last, bool visible);
    // Moves the label's top to `top`, in the page's units (twips).
    void movePageLabel(CentrePage page, int label, double top);
    // The value CSM gauge `index` of `bank` holds now, with the CSM console in front whatever
    // its panel: what the gauge showed when its panel was last in front.
    std::optional<int> gaugeValue(GaugeBank bank, int index) const;
    // The camera picture of CSM centre page 10, with CSM panel 2 in front; false, leaving the
    // picture as it was, when there is none.
    bool showCameraPicture(const plat::Picture& picture);
    bool loadCameraPicture(const std::string& dosPath);
    // The LM radar display, with an LM panel in front: its drawing wiped (its picture stays), or
    // a picture loaded into it.
    void clearLMRadarDisplay();
    bool loadLMRadarDisplay(const std::string& dosPath);
    // The LM trajectory plot, with an LM panel in front: wiped, or one segment of a curve drawn
    // with pen width `width`, in pixels of the plot.
    void clearTrajectoryPlot();
    void drawPlotSegment(PlotCurve curve, int width, float x1, float y1, float x2, float y2);
    // The target labels of the CSM radar page.
    void showRadarTracking(bool tracking);
    // The gimbal rates as the console in front shows them entered, X and Y: the rate boxes of
    // the CSM keypad, the rate labels of the LM (cell 2 X, cell 0 Y). None on the flight screen.
    std::optional<GimbalEntry> gimbalEntry() const;
    // The rejected-rates text on the gimbal page, with CSM panel 2 in front.
    void showRejectedRates(const std::string& text);
    // Hides the first `count` of the CSM centre pages (all ten at most): the main breaker hides
    // the first seven, a page change all of them.
    void hideCentrePages(int count);
    static constexpr int kCentrePages = 10;
    // The status board. A change of what it shows is traced: `remarks "<lines>"` with the lines
    // joined by " / ", `checklist "<line>"` with the current (top) line.
    void showRemarks(std::string text);
    void showChecklist(std::string text);

private:
    plat::ControlArray<plat::Image>* readoutPlaces(Readout readout) const;
    plat::Gauge* lmGaugeControl(GaugeBank bank, int index) const;

    const MissionState& S_;
    frmTimeForm& time_;
    frmLunarForm& csm_;
    frmLanderForm& lm_;
};
