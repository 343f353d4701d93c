/*
 * Routes drawing requests to the controls of whichever console ConsoleView selects, and reads
 * values back from them. The screen is worked out from S_ on each query and not cached, so a
 * change of ConsoleView takes effect at the next call. Most methods follow one pattern: test the
 * console, find the control through a table or a small helper, check that the array cell exists,
 * then draw. The switch and panel-power methods work by panel code instead and reach a console
 * that is not in front. The forms and the state are held by reference and must outlive this
 * object.
 */
#include "frame/console_front.h"

#include <array>

#include "art/centre_pages.h"
#include "csm/frmLunar.h"
#include "frame/frmTime.h"
#include "frame/switch_bank.h"
#include "lm/frmLander.h"
#include "platform/graphics/draw.h"
#include "platform/toolkit/display.h"
#include "systems/readout_digits.h"

namespace {

// The screen of each ConsoleView.
struct ViewRow {
    // Both ends are inclusive.
    int16_t first, last;
    Console console;
};
// The ranges do not overlap, so the order of rows does not matter. A view outside them, such as 0
// or 8, ends up as Console::None.
constexpr ViewRow kViews[] = {
    {1, 3, Console::CSM},
    {4, 6, Console::LM},
    {7, 7, Console::FlightScreen},
};

// The array is named by a pointer to member, so the tables can be compile-time constants; placesOf
// joins a row to the actual form.
template <class Form> struct ReadoutRow {
    Readout readout;
    plat::ControlArray<plat::Image> Form::*places;
};

constexpr ReadoutRow<frmLunarForm> kCSMReadouts[] = {
    {Readout::Clock, &frmLunarForm::imgCSM1mc},
    {Readout::Altitude, &frmLunarForm::imgCSM1alt},
    {Readout::Velocity, &frmLunarForm::imgCSM1vel},
    {Readout::PitchRate, &frmLunarForm::imgCSM1pr},
    {Readout::YawRate, &frmLunarForm::imgCSM1yr},
    {Readout::RollRate, &frmLunarForm::imgCSM1rr},
    {Readout::BurnDuration, &frmLunarForm::imgCSM1td},
    {Readout::VWarning, &frmLunarForm::VWarning},
};

// There is no VWarning row here, so with an LM panel in front that read-out resolves to nullptr
// and its drawing calls do nothing.
constexpr ReadoutRow<frmLanderForm> kLMReadouts[] = {
    {Readout::Clock, &frmLanderForm::imgLM1mc},
    {Readout::Altitude, &frmLanderForm::imgLM1alt},
    {Readout::Velocity, &frmLanderForm::imgLM1vel},
    {Readout::PitchRate, &frmLanderForm::imgLM1pr},
    {Readout::YawRate, &frmLanderForm::imgLM1yr},
    {Readout::RollRate, &frmLanderForm::imgLM1rr},
    {Readout::BurnDuration, &frmLanderForm::imgLM1td},
};

// Scans the rows for the read-out and applies the member pointer to the form. The result points
// into the form; nullptr means that this console does not carry the read-out.
template <class Form, size_t N>
plat::ControlArray<plat::Image>* placesOf(Form& form, const ReadoutRow<Form> (&rows)[N],
                                          Readout readout) {
    for (const ReadoutRow<Form>& row : rows)
        if (row.readout == readout) return &(form.*row.places);
    return nullptr;
}

std::string joinedLines(const std::string& text, const std::string& lineBreak) {
    std::string out;
    size_t from = 0;
    while (true) {
        // An empty break would be found at every position without moving `from` forward, and the
        // loop would not end, so it counts as not found and the text comes back whole. With a
        // break of "\n", "A\nB" becomes "A / B".
        const size_t at = lineBreak.empty() ? std::string::npos : text.find(lineBreak, from);
        out += text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos) return out;
        out += " / ";
        from = at + lineBreak.size();
    }
}

std::string firstLine(const std::string& text, const std::string& lineBreak) {
    const size_t at = lineBreak.empty() ? std::string::npos : text.find(lineBreak);
    // When no break is found, `at` is npos and substr returns the whole text.
    return text.substr(0, at);
}

} // namespace

ConsoleFront::ConsoleFront(const MissionState& S, frmTimeForm& time, frmLunarForm& csm,
                           frmLanderForm& lm)
    : S_(S), time_(time), csm_(csm), lm_(lm) {}

Console ConsoleFront::console() const {
    for (const ViewRow& row : kViews)
        if (S_.ConsoleView >= row.first && S_.ConsoleView <= row.last) return row.console;
    return Console::None;
}

// The csm() test matters for panel numbers out of range: with view 4 in front, csmPanel(4) is
// false although the numbers agree.
bool ConsoleFront::csmPanel(int16_t panel) const {
    return csm() && S_.ConsoleView == panel;
}

bool ConsoleFront::lmPanel(int16_t panel) const {
    // LM panels follow the three CSM ones in ConsoleView, so LM panel 2 is view 5.
    return lm() && S_.ConsoleView == panel + 3;
}

plat::PictureBox* ConsoleFront::panel() const {
    switch (S_.ConsoleView) {
    case 1:
        return &csm_.Picture1;
    case 2:
        return &csm_.Picture2;
    case 3:
        return &csm_.Picture3;
    case 4:
        return &lm_.Picture1;
    case 5:
        return &lm_.picture2;
    case 6:
        return &lm_.Picture3;
    default:
        return nullptr;
    }
}

plat::ControlArray<plat::Image>* ConsoleFront::readoutPlaces(Readout readout) const {
    if (csm()) return placesOf(csm_, kCSMReadouts, readout);
    if (lm()) return placesOf(lm_, kLMReadouts, readout);
    return nullptr;
}

// The digit pictures come from the one store on the time form, whichever console shows them.
void ConsoleFront::showReadout(Readout readout, std::span<const int16_t> digits, BadDigit bad) {
    if (plat::ControlArray<plat::Image>* places = readoutPlaces(readout))
        showDigits(time_.imgdnum, *places, digits, bad);
}

void ConsoleFront::showReadoutPlaces(Readout readout, int first, int last, bool visible) {
    plat::ControlArray<plat::Image>* places = readoutPlaces(readout);
    if (places == nullptr) return;
    // `last` is included, and places the array lacks are passed over, so a range wider than the
    // read-out does no harm.
    for (int k = first; k <= last; ++k)
        if (places->exists(k)) (*places)(k).setVisible(visible);
}

// Each test names a different bank, so at most one assigns `gauges`. If the bank's panel is not in
// front the pointer stays null and the value is dropped; it is not kept for later.
void ConsoleFront::setGauge(GaugeBank bank, int index, double value) {
    plat::ControlArray<plat::Gauge>* gauges = nullptr;
    if (bank == GaugeBank::CSM1 && csmPanel(1)) gauges = &csm_.gCSM1;
    if (bank == GaugeBank::CSM3 && csmPanel(3)) gauges = &csm_.gCSM3;
    if (bank == GaugeBank::LM2 && S_.ConsoleView == 5) gauges = &lm_.gLM2;
    if (bank == GaugeBank::LM3 && lm()) gauges = &lm_.gLM3;
    if (gauges != nullptr && gauges->exists(index)) (*gauges)(index).setValue(value);
}

// Shared lookup of the three LM gauge methods. It asks for any LM panel rather than the gauge's
// own, which lets the models use a gauge on a panel that is not showing. A CSM bank or a missing
// index gives nullptr.
plat::Gauge* ConsoleFront::lmGaugeControl(GaugeBank bank, int index) const {
    if (!lm()) return nullptr;
    plat::ControlArray<plat::Gauge>* gauges = bank == GaugeBank::LM1   ? &lm_.gLM1
                                              : bank == GaugeBank::LM2 ? &lm_.gLM2
                                              : bank == GaugeBank::LM3 ? &lm_.gLM3
                                                                       : nullptr;
    if (gauges == nullptr || !gauges->exists(index)) return nullptr;
    return &(*gauges)(index);
}

void ConsoleFront::setLmGauge(GaugeBank bank, int index, double value) {
    if (plat::Gauge* g = lmGaugeControl(bank, index)) g->setValue(value);
}

void ConsoleFront::showLmGauge(GaugeBank bank, int index) {
    if (plat::Gauge* g = lmGaugeControl(bank, index)) g->setVisible(true);
}

std::optional<int> ConsoleFront::lmGauge(GaugeBank bank, int index) const {
    if (const plat::Gauge* g = lmGaugeControl(bank, index)) return g->Value();
    // An empty result keeps a missing gauge apart from one that stands at 0.
    return std::nullopt;
}

void ConsoleFront::showEngineLamps(std::span<const int16_t, 6> running) {
    if (!csm()) return;
    plat::Image* lamps[] = {&csm_.imgEngine1, &csm_.imgEngine2, &csm_.imgEngine3, &csm_.imgEngine4,
                            &csm_.imgEngine5};
    // running[0] is not read: the engines count from 1 while the lamp array counts from 0, so
    // running[5] drives lamps[4]. A value other than 1 puts the lamp out.
    for (size_t k = 1; k <= 5; ++k) lamps[k - 1]->setVisible(running[k] == 1);
}

std::optional<double> ConsoleFront::trackMarkerLeft() const {
    if (!csm()) return std::nullopt;
    return csm_.yellowDot.Left();
}

void ConsoleFront::showAltitudeLabel(double left, std::string caption) {
    if (!csm()) return;
    csm_.lblALT.setLeft(left);
    csm_.lblALT.setCaption(std::move(caption));
}

void ConsoleFront::showBall(int16_t frame) {
    // Checked before either console is touched, so a frame the store lacks leaves the ball showing
    // its last picture.
    if (!time_.gimble.exists(frame)) return;
    if (csm()) csm_.imgCSM1gimble.setPicture(time_.gimble(frame).Picture());
    if (lm()) lm_.imgLM1gimble.setPicture(time_.gimble(frame).Picture());
}

void ConsoleFront::lightMasterAlarm() {
    if (csm()) csm_.imgMAlarm.setVisible(true);
    if (lm()) lm_.imgMAlarm.setVisible(true);
}

void ConsoleFront::lightStageIgnition() {
    if (csm()) csm_.imgStageIgnition.setVisible(true);
}

void ConsoleFront::showAos(bool lit) {
    if (csm()) csm_.imgCSM3Aos.setVisible(lit);
    if (lm()) lm_.imgLM3AOS.setVisible(lit);
}

void ConsoleFront::closeReplyBox() {
    plat::TextBox* box = csm() ? &csm_.FeedBack : lm() ? &lm_.FeedBack2 : nullptr;
    if (box == nullptr) return;
    box->setEnabled(false);
    box->setText("");
}

// The result refers to the state's cells and the form's images rather than to a snapshot. It
// belongs to the view at the time of the call, so ask again once ConsoleView has changed. Views 1,
// 6 and 7 have no entry.
std::optional<CautionLamps> ConsoleFront::cautionLamps() const {
    switch (S_.ConsoleView) {
    case 2:
        return CautionLamps{CautionPanel::CSM2, S_.CSMPanel2Lights, csm_.imgCSM2w, 19};
    case 3:
        return CautionLamps{CautionPanel::CSM3, S_.CSMPanel3Lights, csm_.imgCSM3w, 11};
    case 4:
        return CautionLamps{CautionPanel::LM1, S_.LMPanel1Lights, lm_.imgLM1w, 7};
    case 5:
        return CautionLamps{CautionPanel::LM2, S_.LMPanel2Lights, lm_.imgLM2w, 11};
    default:
        return std::nullopt;
    }
}

namespace {

// Radar leaves the switch and shares the final return, which also gives the function a result on
// every path.
plat::ControlArray<plat::Label>& pageLabels(frmLunarForm& csm, CentrePage page) {
    switch (page) {
    case CentrePage::SPS:
        return csm.spsdata;
    case CentrePage::ECS:
        return csm.EcsData;
    case CentrePage::ComputerStatus:
        return csm.CompData;
    case CentrePage::Radar:
        break;
    }
    return csm.radarData;
}

// The colours of the plot's curves: dark cyan, dark yellow, dark green of the 16 colours.
constexpr int kPlotColours[] = {3, 6, 2};

} // namespace

void ConsoleFront::showPageLabel(CentrePage page, int label, std::string text,
                                 std::optional<PageInk> ink) {
    // Choosing the array before the console test only binds a reference; no label is touched until
    // both tests below have passed.
    plat::ControlArray<plat::Label>& labels = pageLabels(csm_, page);
    if (!csm() || !labels.exists(label)) return;
    labels(label).setCaption(std::move(text));
    // Without an ink the label keeps the colour it had, so a warning colour stays until a call
    // sets another.
    if (ink) inkPageLabel(page, label, *ink);
}

void ConsoleFront::inkPageLabel(CentrePage page, int label, PageInk ink) {
    plat::ControlArray<plat::Label>& labels = pageLabels(csm_, page);
    if (csm() && labels.exists(label))
        labels(label).setForeColor(ink == PageInk::Warning ? art::kPageWarning : art::kPageValue);
}

void ConsoleFront::showPageLabels(CentrePage page, int first, int last, bool visible) {
    plat::ControlArray<plat::Label>& labels = pageLabels(csm_, page);
    if (!csm()) return;
    for (int k = first; k <= last; ++k)
        if (labels.exists(k)) labels(k).setVisible(visible);
}

void ConsoleFront::movePageLabel(CentrePage page, int label, double top) {
    plat::ControlArray<plat::Label>& labels = pageLabels(csm_, page);
    if (csm() && labels.exists(label)) labels(label).setTop(top);
}

std::optional<int> ConsoleFront::gaugeValue(GaugeBank bank, int index) const {
    if (!csm() || bank == GaugeBank::LM2) return std::nullopt;
    plat::ControlArray<plat::Gauge>& gauges = bank == GaugeBank::CSM1 ? csm_.gCSM1 : csm_.gCSM3;
    if (!gauges.exists(index)) return std::nullopt;
    return gauges(index).Value();
}

bool ConsoleFront::showCameraPicture(const plat::Picture& picture) {
    // A null picture is refused here, so the picture already on the screen stays and the caller
    // learns of it from the false.
    if (!csmPanel(2) || picture == nullptr) return false;
    csm_.radar.setPicture(picture);
    return true;
}

bool ConsoleFront::loadCameraPicture(const std::string& dosPath) {
    // The && means that no load is attempted unless CSM panel 2 is in front, so false can mean
    // either the wrong panel or a failed load.
    return csmPanel(2) && csm_.radar.loadPicture(dosPath);
}

void ConsoleFront::clearLMRadarDisplay() {
    if (lm()) lm_.raddisplay.Cls();
}

bool ConsoleFront::loadLMRadarDisplay(const std::string& dosPath) {
    return lm() && lm_.raddisplay.loadPicture(dosPath);
}

void ConsoleFront::clearTrajectoryPlot() {
    if (lm()) lm_.CurveBox.Cls();
}

void ConsoleFront::drawPlotSegment(PlotCurve curve, int width, float x1, float y1, float x2,
                                   float y2) {
    if (!lm()) return;
    lm_.CurveBox.setDrawWidth(width);
    // The curve's enum value is the index into kPlotColours, so the two must keep the same order:
    // Reference takes colour 3, Nominal 6 and Flown 2.
    lm_.CurveBox.Line(x1, y1, x2, y2, plat::qbColor(kPlotColours[static_cast<int>(curve)]));
}

void ConsoleFront::showRadarTracking(bool tracking) {
    if (!csm()) return;
    csm_.radarData(4).setVisible(tracking);
    csm_.radarData(6).setVisible(tracking);
}

// Reads the texts off the controls and not the gimbal cells of MissionState, so a rate that is on
// display but not yet stored with Enter is returned too.
std::optional<GimbalEntry> ConsoleFront::gimbalEntry() const {
    if (csm()) return GimbalEntry{csm_.gimblerateX.Text(), csm_.gimblerateY.Text()};
    if (lm()) return GimbalEntry{lm_.Grates(2).Caption(), lm_.Grates(0).Caption()};
    return std::nullopt;
}

void ConsoleFront::showRejectedRates(const std::string& text) {
    if (!csmPanel(2)) return;
    csm_.GimbAData(2).setCaption(text);
    csm_.GimbAData(5).setCaption(text);
}

void ConsoleFront::hideCentrePages(int count) {
    if (!csm()) return;
    // The order carries meaning because `count` takes pages from the front: 7 hides inputcsm to
    // spsdisplay and leaves ReentryScreen, Update and radar alone. The list must hold kCentrePages
    // entries; a shorter one still compiles but ends in null pointers that the loop would follow.
    const std::array<plat::Control*, kCentrePages> pages{
        &csm_.inputcsm,  &csm_.GNCS,         &csm_.CSD,        &csm_.ECSdisplay,
        &csm_.RadarScrn, &csm_.gimbalAngles, &csm_.spsdisplay, &csm_.ReentryScreen,
        &csm_.Update,    &csm_.radar};
    for (int p = 0; p < count && p < kCentrePages; ++p)
        pages[static_cast<size_t>(p)]->setVisible(false);
}

void ConsoleFront::showRemarks(std::string text) {
    plat::Label* board = csm() ? &csm_.Remarks : lm() ? &lm_.Remarks : nullptr;
    if (board == nullptr) return;
    // Compared before the caption is replaced, since afterwards the two would be equal and no
    // change would be traced. The trace also has to read `text` before it is moved from.
    if (board->Caption() != text) S_.trace("remarks \"" + joinedLines(text, S_.LineBreak) + "\"");
    board->setCaption(std::move(text));
}

void ConsoleFront::showChecklist(std::string text) {
    plat::Label* board = csm() ? &csm_.MissStat : lm() ? &lm_.MissStat : nullptr;
    if (board == nullptr) return;
    // The whole text decides whether there is a change, though only its first line is traced, so
    // the same line can appear twice in a row when something below it changed.
    if (board->Caption() != text) S_.trace("checklist \"" + firstLine(text, S_.LineBreak) + "\"");
    board->setCaption(std::move(text));
}

namespace {

// The CSM form is asked first and the LM form only if it has no bank for the code. An empty result
// means that neither form knows the panel.
std::optional<SwitchBank> bankOf(frmLunarForm& csm, frmLanderForm& lm, int16_t panel) {
    if (std::optional<SwitchBank> bank = csm.switchBank(panel)) return bank;
    return lm.switchBank(panel);
}

} // namespace

void ConsoleFront::turnSwitchOff(int16_t panel, int index) {
    const std::optional<SwitchBank> bank = bankOf(csm_, lm_, panel);
    // The cell is set first, and a refused index ends the call before an image is loaded. A switch
    // without an image still has its cell turned off.
    if (!bank || !bank->cells.set(index, kSwitchOff)) return;
    if (bank->images.exists(index)) bank->images(index).loadPicture(bank->offPictures.get(index));
}

void ConsoleFront::setLmPanelPower(int16_t panel, bool powered) {
    using Procedure = void (frmLanderForm::*)();
    // Both tables are indexed by panel - 1 and must list the panels in the same order. The range
    // test below comes before the lookup, so panel 0 or 4 does nothing.
    constexpr Procedure kKill[] = {&frmLanderForm::killPan1, &frmLanderForm::killPan2,
                                   &frmLanderForm::killPan3};
    constexpr Procedure kLite[] = {&frmLanderForm::litePan1, &frmLanderForm::litePan2,
                                   &frmLanderForm::litePan3};
    if (panel < 1 || panel > 3) return;
    (lm_.*(powered ? kLite : kKill)[panel - 1])();
}

void ConsoleFront::showLmSystemState(int label, bool normal) {
    constexpr plat::Pixel kNormal = 0xFF30E860u; // the screen's own green
    constexpr plat::Pixel kWarning = 0xFFFF3030u;
    if (!lm() || !lm_.LMD.exists(label)) return;
    lm_.LMD(label).setCaption(normal ? "NORM" : "WARN");
    lm_.LMD(label).setForeColor(normal ? kNormal : kWarning);
}

void ConsoleFront::showLmComputerState(int label, bool on) {
    if (!lm() || !lm_.LMCS.exists(label)) return;
    lm_.LMCS(label).setCaption(on ? "ON" : "NO");
}

// The 0 for an unknown panel is the same value as a switch that is off, so callers cannot tell the
// two apart.
int16_t ConsoleFront::switchCell(int16_t panel, int index) const {
    const std::optional<SwitchBank> bank = bankOf(csm_, lm_, panel);
    return bank ? bank->cells.get(index) : int16_t{0};
}

std::optional<SwitchBank> ConsoleFront::switchesInFront() const {
    if (!onConsole()) return std::nullopt;
    // ConsoleView can serve as the panel code because both number the CSM panels 1..3 and the LM
    // panels 4..6. The test above keeps the flight screen's 7 out.
    return bankOf(csm_, lm_, S_.ConsoleView);
}

void ConsoleFront::playClip(const std::string& clip, int16_t pauseTime) {
    time_.PlayAVI(clip, pauseTime);
}

namespace {

// Temperature takes the return after the switch, so its caption is cell 1 of the Temp array.
plat::Label& reentryLabel(frmLunarForm& csm, ReentryCaption caption) {
    switch (caption) {
    case ReentryCaption::GLoad:
        return csm.Geez;
    case ReentryCaption::Corridor:
        return csm.reentval;
    case ReentryCaption::Temperature:
        break;
    }
    return csm.Temp(1);
}

} // namespace

std::string ConsoleFront::reentryCaption(ReentryCaption caption) const {
    if (!csm()) return {};
    return reentryLabel(csm_, caption).Caption();
}

void ConsoleFront::showReentryCaption(ReentryCaption caption, std::string text) {
    if (csm()) reentryLabel(csm_, caption).setCaption(std::move(text));
}

void ConsoleFront::showReentryReadouts(bool visible) {
    if (!csm()) return;
    // The controls are cast to their common base because a braced list in a range-for needs one
    // element type. csmtilt has no ReentryCaption of its own and is only shown or hidden here.
    for (plat::Control* c :
         {static_cast<plat::Control*>(&csm_.Geez), static_cast<plat::Control*>(&csm_.reentval),
          static_cast<plat::Control*>(&csm_.Temp(1)), static_cast<plat::Control*>(&csm_.csmtilt)})
        c->setVisible(visible);
}

void ConsoleFront::showCorridorWarning(bool visible) {
    if (csm()) csm_.reentlab.setVisible(visible);
}

void ConsoleFront::placeTrackMarker(int x, int y, bool visible) {
    if (!csm()) return;
    // On CSM panels 2 and 3 the dot is hidden but still moved below, so trackMarkerLeft gives the
    // current place on those panels too.
    csm_.yellowDot.setVisible(visible && S_.ConsoleView == 1);
    // x and y are pixels while Left and Top are in twips, hence the factor. Adding the picture's
    // own corner puts pixel 0, 0 on its top-left point.
    csm_.yellowDot.setLeft(csm_.imgVelocityDisplay.Left() + x * plat::kTwipsPerPixel);
    csm_.yellowDot.setTop(csm_.imgVelocityDisplay.Top() + y * plat::kTwipsPerPixel);
}
