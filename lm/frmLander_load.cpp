// The LM console's load, its unload guard and the Exit button.
#include <array>

#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "lm/frmLander.h"

namespace {

// A full battery holds 35000: its gauge shows a hundredth of that as 100.
constexpr double kChargePerGaugeStep = 350.0;

// What the primary read-out shows after a load: the digits of dial position 1.
constexpr std::array<int, 4> kPrimeFrequency{1, 3, 0, 7};
constexpr std::array<int, 3> kPrimeChannel{1, 0, 5};

struct GaugeFace {
    plat::ControlArray<plat::Gauge> frmLanderForm::*gauges;
    int first, last;
    int face; // cell of frmTime.gradients
};

constexpr std::array<GaugeFace, 5> kGaugeFaces{{
    {&frmLanderForm::gLM1, 0, 2, 3}, // propellant
    {&frmLanderForm::gLM2, 0, 0, 0}, // cabin oxygen
    {&frmLanderForm::gLM2, 1, 2, 2}, // fuel and oxidizer flow
    {&frmLanderForm::gLM3, 0, 3, 5}, // battery charges
    {&frmLanderForm::gLM3, 4, 5, 1}, // remaining power
}};

} // namespace

// Each switch image shows the picture of its cell: on for 6, off for anything else.
void frmLanderForm::showSwitchCells() {
    for (int16_t panel = 4; panel <= 6; ++panel) {
        const SwitchBank b = *switchBank(panel);
        for (int i : b.images.indices())
            b.images(i).loadPicture(
                (b.cells.get(i) == kSwitchOn ? b.onPictures : b.offPictures).get(i));
    }
}

// The faces the console carries at every load: each switch as its cell stands (a return to the
// console finds the switches as the crew left them), the gauge faces, the ball and its button.
void frmLanderForm::showDesignFaces() {
    MissionState& S = prog_.S;
    showSwitchCells();
    auto& gradients = prog_.frmTime.gradients;
    for (const GaugeFace& g : kGaugeFaces)
        for (int i = g.first; i <= g.last; ++i) {
            plat::Gauge& gauge = (this->*g.gauges)(i);
            gauge.setStyle(plat::kGaugeVertical);
            if (gradients.exists(g.face)) gauge.setPicture(gradients(g.face).Picture());
        }
    if (prog_.frmTime.gimble.exists(0)) imgLM1gimble.setPicture(prog_.frmTime.gimble(0).Picture());
    gimbut2.loadPicture(S.EightBallButtonPictures[1]);
}

void frmLanderForm::Form_Load() {
    MissionState& S = prog_.S;
    auto& digits = prog_.frmTime.imgdnum;
    showDesignFaces();

    // 1
    Picture1.Move(30, -120);
    picture2.Move(-60, -60);
    Picture3.Move(-50, -30);

    // 2
    lunastrip.loadPicture(S.AssetDrive + "\\panels\\radarlm\\lowrez.bmp");

    // 3
    WindowTopMax = 500;
    WindowTopMin = 275;
    WindowLeftMin = 275;
    WindowLeftMax = 500;

    // 4: the views out of the windows, by where the mission stands.
    if (S.MissionClock > 2064) {
        RightWindow.setPicture(nullptr);
        LeftWindow.setPicture(nullptr);
    } else if (S.MissionPhase < 7) {
        RightWindow.loadPicture(S.AssetDrive + "\\landsite\\rightm.bmp");
        RightWindow.setTop(300);
        LeftWindow.loadPicture(S.AssetDrive + "\\landsite\\leftw.bmp");
        LeftWindow.setTop(-475);
        RightWindow.setVisible(true);
        LeftWindow.setVisible(false);
    } else if (S.ApproachFlown == -1) {
        RightWindow.setPicture(nullptr);
        LeftWindow.setPicture(nullptr);
    } else {
        RightWindow.loadPicture(S.AssetDrive + "\\landsite\\rightw.bmp");
        RightWindow.setTop(-150);
        LeftWindow.loadPicture(S.AssetDrive + "\\landsite\\leftw.bmp");
        LeftWindow.setTop(-475);
        RightWindow.setVisible(true);
        LeftWindow.setVisible(true);
    }

    // 5
    S.PrimeDialPosition = 0;
    S.SecondDialPosition = 0;
    raddisplay.setVisible(false);
    S.LMRadarOn = 0;

    // 6
    flushWvMx(prog_.sound);
    imgMAlarm.setVisible(false);

    // 7
    for (int i = 0; i <= 5; ++i) {
        S.VelocityDigits[i] = 0;
        S.AltitudeDigits[i] = 0;
        imgLM1vel(i).setVisible(false);
        imgLM1alt(i).setVisible(false);
    }

    // 8: a lamp that is lit keeps its visibility.
    for (int i = 0; i <= 7; ++i)
        if (S.LMPanel1Lights[i] == 0) imgLM1w(i).setVisible(false);
    for (int i = 0; i <= 11; ++i)
        if (S.LMPanel2Lights[i] == 0) imgLM2w(i).setVisible(false);

    // 9
    for (auto* readout : {&imgLM1pr, &imgLM1rr, &imgLM1yr, &imgLM1td})
        for (int i = 0; i <= 3; ++i) (*readout)(i).setVisible(false);

    // 10
    raddisplay.setScaleMode(plat::kScalePixels);
    lunastrip.setScaleMode(plat::kScalePixels);
    lunastrip.setAutoSize(true);

    // 11
    timer1.setInterval(55);

    // 12
    for (auto* gauges : {&gLM3, &gLM2, &gLM1})
        for (int i : gauges->indices()) {
            (*gauges)(i).setVisible(true);
            (*gauges)(i).setValue(0);
        }
    for (int k = 0; k <= 3; ++k) gLM3(k).setValue(S.LMBatteryCharges[k] / kChargePerGaugeStep);

    // 13
    S.AscentWindowsMoving = 0;
    timer1.setEnabled(true);

    // 14
    for (int i = 0; i < 4; ++i) imgfreq(i).setPicture(digits(kPrimeFrequency[i]).Picture());
    for (int i = 0; i < 3; ++i) imgchan1(i).setPicture(digits(kPrimeChannel[i]).Picture());

    // 15
    imgLM3AOS.setVisible(true);

    // 16
    prog_.frmTime.Center(*this);
    Show();
}

void frmLanderForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}

// Unlike the CSM console's Exit, this one stops the view tick and leaves the sound running.
void frmLanderForm::cmdExit_Click(int16_t /*Index*/) {
    endMission(prog_.S, 0, Crew::Unchanged);
    prog_.BackDrop.BackText.setVisible(true);
    timer1.setEnabled(false);
}
