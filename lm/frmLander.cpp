// The LM console's controls and their design values; places come from the console layout.
#include "lm/frmLander.h"

#include <array>
#include <memory>

#include "art/lm_lamps.h"
#include "art/lm_layout.h"
#include "art/lm_panels.h"
#include "frame/program.h"

namespace {

// Colours are written as alpha, red, green, blue, with alpha 0xFF for opaque: 0xFF30E860 has red
// 0x30, green 0xE8 and blue 0x60. Values in Visual Basic's own order go through plat::fromVbColor
// instead.
constexpr plat::Pixel kScreenBack = 0xFF000000u;
constexpr plat::Pixel kScreenText = 0xFF30E860u;
constexpr plat::Pixel kGaugeWell = 0xFF101214u;
constexpr plat::Pixel kKeyText = 0xFFFFFF40u; // the keypad keys: yellow on dark green
constexpr plat::Pixel kKeyBack = 0xFF0A4A1Cu;

// Both ends are included, so 0 to 8 makes nine elements. An element has to be added here before
// the code below can index it or placeControls can find it.
void addRange(auto& array, int first, int last) {
    for (int i = first; i <= last; ++i) array.add(i);
}

void screenLabel(plat::Label& l, std::string caption = {}) {
    l.setBackStyle(plat::kBackTransparent);
    l.setForeColor(kScreenText);
    l.setFontBold(true);
    l.setCaption(std::move(caption));
}

// Takes 1 to 3, not the ConsoleView codes 4 to 6 that switchBank uses. Each call draws a new
// surface, which the returned picture keeps alive.
plat::Picture panelPicture(int panel) {
    return std::make_shared<const plat::Surface>(art::drawLmPanel(panel));
}

// Indexed by the Grates index without a bounds check, so it needs one entry for each label added
// there.
constexpr std::array<const char*, 4> kGimbalRates{"0.0", "NO", "0.0", "NO"};

} // namespace

// Members are built in the order the header declares them, whatever the order here, so a box must
// be declared before the controls it contains: LMUpdate before MissStat, for instance. prog_ is
// declared last, which is why the base class is given prog.app from the parameter.
frmLanderForm::frmLanderForm(Program& prog)
    : plat::Form(prog.app, "frmLander"), Picture1(*this, "Picture1"), picture2(*this, "picture2"),
      Picture3(*this, "Picture3"),
      // Panel 1
      leftWin(Picture1, "leftWin"), LeftWindow(leftWin, "LeftWindow"),
      imgLM1bf(Picture1, "imgLM1bf"), imgLM1w(Picture1, "imgLM1w"), gLM1(Picture1, "gLM1"),
      Thrust(Picture1, "Thrust"), Thrustdig(Picture1, "Thrustdig"),
      ThrustDuration(Picture1, "ThrustDuration"), imgLM1td(Picture1, "imgLM1td"),
      imgLM1gimble(Picture1, "imgLM1gimble"), gimbut2(Picture1, "gimbut2"),
      axis2(Picture1, "axis2"), imgLM1mc(Picture1, "imgLM1mc"), imgLM1pr(Picture1, "imgLM1pr"),
      imgLM1yr(Picture1, "imgLM1yr"), imgLM1rr(Picture1, "imgLM1rr"),
      imgLM1alt(Picture1, "imgLM1alt"), imgLM1vel(Picture1, "imgLM1vel"),
      // Panel 2
      RightWin(picture2, "RightWin"), RightWindow(RightWin, "RightWindow"),
      raddisplay(picture2, "raddisplay"), AscentPics(picture2, "AscentPics"),
      imgLM2bf(picture2, "imgLM2bf"), imgLM2w(picture2, "imgLM2w"),
      imgMAlarm(picture2, "imgMAlarm"), gLM2(picture2, "gLM2"),
      // Panel 3
      imgLM3bf(Picture3, "imgLM3bf"), gLM3(Picture3, "gLM3"), RadioPrime(Picture3, "RadioPrime"),
      RadioSecond(Picture3, "RadioSecond"), imgfreq(Picture3, "imgfreq"),
      imgchan1(Picture3, "imgchan1"), imgfreq2(Picture3, "imgfreq2"),
      imgchan2(Picture3, "imgchan2"), imgLM3AOS(Picture3, "imgLM3AOS"),
      FeedBack2(Picture3, "FeedBack2"), cmdExit(Picture3, "cmdExit"),
      LMUpdate(Picture3, "LMUpdate"), MissStat(LMUpdate, "MissStat"), Remarks(LMUpdate, "Remarks"),
      CurveBox(Picture3, "CurveBox"), gimbledisplay(Picture3, "gimbledisplay"),
      Grates(gimbledisplay, "Grates"), lmdata(Picture3, "lmdata"), LMD(lmdata, "LMD"),
      CompStatus(Picture3, "CompStatus"), LMCS(CompStatus, "LMCS"), inputLM(Picture3, "inputLM"),
      inputdigs(inputLM, "inputdigs"),
      // Off the panels
      lunastrip(*this, "lunastrip"), timer1(*this, "timer1"), prog_(prog) {
    setCaption("Taurel 9 Mission Simulation");
    setWidth(9540);
    setHeight(7155);
    setBackColor(plat::fromVbColor(0x000000));

    // The panel in front is the one ConsoleView names, panel 3 at every entry; the panel
    // changes show one surface and hide the other two.
    Picture1.setPicture(panelPicture(1));
    picture2.setPicture(panelPicture(2));
    Picture3.setPicture(panelPicture(3));
    Picture1.setVisible(false);
    picture2.setVisible(false);

    // Panel 1
    leftWin.setBackColor(kScreenBack);
    // Form_Load decides later whether this view appears: before mission phase 7 it shows the right
    // window and keeps this one hidden.
    LeftWindow.setVisible(false);
    addRange(imgLM1bf, 0, 8);
    addRange(imgLM1w, 0, 7);
    addRange(gLM1, 0, 2);
    // The limits are set while the lever has no change handler; bindBurnControls attaches it near
    // the end, so design values cannot move the throttle.
    Thrust.setMax(105);
    Thrust.setLargeChange(10);
    addRange(Thrustdig, 0, 2);
    addRange(imgLM1td, 0, 3);
    axis2.setCaption("  Z axis");
    axis2.setForeColor(kScreenText);
    axis2.setBackColor(kScreenBack);
    axis2.setFontBold(true);
    // Form_Load and ResetPanelsLM walk the read-outs with fixed bounds, 0 to 5 for altitude and
    // velocity and 0 to 3 for the rates, so those loops must change together with these ranges.
    for (auto* readout : {&imgLM1mc, &imgLM1alt, &imgLM1vel}) addRange(*readout, 0, 5);
    for (auto* readout : {&imgLM1pr, &imgLM1yr, &imgLM1rr}) addRange(*readout, 0, 3);

    // Panel 2
    RightWin.setBackColor(kScreenBack);
    RightWindow.setVisible(false);
    raddisplay.setBackColor(kScreenBack);
    // The same unit as lunastrip, from which copyStripRows brings rows into this display.
    raddisplay.setScaleMode(plat::kScalePixels);
    raddisplay.setVisible(false);
    AscentPics.setVisible(false);
    addRange(imgLM2bf, 0, 22);
    // The element is hidden rather than left out, so the indices run unbroken from 0 to 22 and
    // showSwitchCells still gives it a picture.
    imgLM2bf(18).setVisible(false);
    addRange(imgLM2w, 0, 11);
    imgMAlarm.setVisible(false);
    addRange(gLM2, 0, 2);

    // Panel 3
    addRange(imgLM3bf, 0, 36);
    // CommitToMemoryLM and ResetPanelsLM store the gauges by position, 3 + 3 + 6 = 12 cells, so a
    // change of range must also be made in kKeptGauges.
    addRange(gLM3, 0, 5);
    // Form_Load fills these four cells with 1, 3, 0, 7 and the three of imgchan1 with 1, 0, 5.
    addRange(imgfreq, 0, 3);
    addRange(imgchan1, 0, 2);
    addRange(imgfreq2, 0, 3);
    addRange(imgchan2, 0, 2);
    imgLM3AOS.setVisible(false);
    FeedBack2.setBackColor(plat::fromVbColor(0x404040));
    FeedBack2.setForeColor(0xFFFFFFFFu);
    FeedBack2.setFontBold(true);
    FeedBack2.setVisible(false);
    FeedBack2.setEnabled(false);
    cmdExit.add(0).setCaption("Exit");
    cmdExit(0).setFontBold(true);
    cmdExit.onClick = [this](int Index) { cmdExit_Click(static_cast<int16_t>(Index)); };
    imgMAlarm.onClick = [this] { imgMAlarm_Click(); };
    bindSwitchPresses();

    for (plat::PictureBox* screen : {&LMUpdate, &CurveBox, &gimbledisplay, &lmdata, &CompStatus})
        screen->setBackColor(kScreenBack);
    inputLM.setBackColor(kScreenBack);
    screenLabel(MissStat, "MISSSTAT");
    screenLabel(Remarks, "REMARKS");
    CurveBox.setScaleMode(plat::kScalePixels);
    addRange(Grates, 0, 3);
    for (int i : Grates.indices()) screenLabel(Grates(i), kGimbalRates[i]);
    addRange(LMD, 0, 9);
    for (int i : LMD.indices()) screenLabel(LMD(i), "NORM");
    addRange(LMCS, 0, 11);
    for (int i : LMCS.indices()) screenLabel(LMCS(i), "ON");
    addRange(inputdigs, 0, 15);
    for (int i : inputdigs.indices()) {
        plat::Label& key = inputdigs(i);
        // The label's index is also its place in kLMKeys, the table inputdigs_Click hands to
        // pressKey, so legend and key action stay in step.
        key.setCaption(controls::kLMKeys[static_cast<size_t>(i)].legend);
        key.setFontBold(true);
        key.setAlignment(plat::kAlignCenter);
        // Cells 14 and 15 are displays that pressKey is given along with the pressed key, so they
        // take the screen colours.
        key.setForeColor(i >= 14 ? kScreenText : kKeyText);
        key.setBackColor(i >= 14 ? kScreenBack : kKeyBack);
    }
    for (plat::Control* hidden :
         std::initializer_list<plat::Control*>{&LMUpdate, &lmdata, &CompStatus, &inputLM})
        hidden->setVisible(false);

    // Off the panels
    lunastrip.setVisible(false);
    lunastrip.setScaleMode(plat::kScalePixels);
    lunastrip.setAutoSize(true);
    // Form_Load starts the tick once the window pictures, sway bounds and interval are set;
    // cmdExit_Click stops it.
    timer1.setEnabled(false);
    timer1.onTimer = [this] { Timer1_Timer(); };

    for (auto* gauges : {&gLM1, &gLM2, &gLM3})
        for (int i : gauges->indices()) {
            (*gauges)(i).setStyle(plat::kGaugeVertical);
            (*gauges)(i).setBackColor(kGaugeWell);
        }

    // Each lamp carries its lit face; the systems light it by showing it.
    for (const art::ControlPlace& p : art::lmLayout()) {
        if (!art::isLmLamp(p.name)) continue;
        // The cast gives null both when no control has this name and index and when the control is
        // not an Image, so the one test below covers both.
        auto* lamp = dynamic_cast<plat::Image*>(findControl(std::string(p.name), p.index));
        if (lamp != nullptr)
            lamp->setPicture(
                std::make_shared<const plat::Surface>(art::drawLmLamp(p.name, p.index)));
    }

    bindBurnControls();
    bindRadiosAndReplies();
    // Must follow the addRange and setScaleMode calls: it finds array elements by index and reads
    // each container's scale.
    placeControls();
    endDesign();
}

// Every control at its place in the console layout; a control inside a box drawn in pixels
// takes its place in pixels.
void frmLanderForm::placeControls() {
    for (const art::ControlPlace& p : art::lmLayout()) {
        plat::Control* c = findControl(std::string(p.name), p.index);
        if (c == nullptr) continue;
        // The layout is in twips. A left of 300 stays 300 in an ordinary box and becomes 300 /
        // kTwipsPerPixel in a pixel box; dividing as double keeps any fraction.
        const double unit = c->container().ScaleMode() == plat::kScalePixels
                                ? static_cast<double>(art::kTwipsPerPixel)
                                : 1.0;
        // Places are relative to the container, so the controls stay in position on their panel
        // when Form_Load moves the three panels afterwards.
        c->Move(p.left / unit, p.top / unit, p.width / unit, p.height / unit);
    }
}
