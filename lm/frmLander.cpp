#include "lm/frmLander.h"

#include "frame/program.h"

namespace {

void addRange(auto& array, int first, int last) {
    for (int i = first; i <= last; ++i) array.add(i);
}

} // namespace

frmLanderForm::frmLanderForm(Program& prog)
    : plat::Form(prog.app, "frmLander"), Picture1(*this, "Picture1"), picture2(*this, "picture2"),
      Picture3(*this, "Picture3"), timer1(*this, "timer1"), imgLM1bf(Picture1, "imgLM1bf"),
      imgLM2bf(picture2, "imgLM2bf"), imgLM3bf(Picture3, "imgLM3bf"),
      imgLM1alt(Picture1, "imgLM1alt"), imgLM1pr(Picture1, "imgLM1pr"),
      imgLM1yr(Picture1, "imgLM1yr"), imgLM1rr(Picture1, "imgLM1rr"), gLM1(Picture1, "gLM1"),
      RightWindow(Picture1, "RightWindow"), LeftWindow(Picture1, "LeftWindow"),
      AscentPics(Picture1, "AscentPics"), lunastrip(picture2, "lunastrip"),
      raddisplay(picture2, "raddisplay"), Grates(picture2, "Grates"),
      imgMAlarm(picture2, "imgMAlarm"), MissStat(picture2, "MissStat"),
      Remarks(picture2, "Remarks"), RadioPrime(Picture3, "RadioPrime"),
      RadioSecond(Picture3, "RadioSecond"), ThrustDuration(Picture1, "ThrustDuration"),
      thrust(Picture1, "thrust"), imgLM3AOS(Picture3, "imgLM3AOS"),
      FeedBack2(Picture3, "FeedBack2"), prog_(prog) {
    setCaption("Taurel 9 Mission Simulation");
    setWidth(9510);
    setHeight(7155);
    setBackColor(plat::fromVbColor(0x000000));
    for (plat::PictureBox* panel : {&Picture1, &picture2, &Picture3}) {
        panel->setWidth(9600);
        panel->setHeight(7200);
        panel->setBackColor(plat::fromVbColor(0x404040));
    }
    // The panel in front matches ConsoleView, which is 6 whenever the console loads.
    Picture1.setVisible(false);
    picture2.setVisible(false);

    timer1.setInterval(100);
    timer1.setEnabled(false);
    addRange(imgLM1bf, 0, 8);
    addRange(imgLM2bf, 0, 22);
    addRange(imgLM3bf, 0, 36);
    addRange(imgLM1alt, 0, 5);
    addRange(imgLM1pr, 0, 3);
    addRange(imgLM1yr, 0, 3);
    addRange(imgLM1rr, 0, 3);
    addRange(gLM1, 0, 1);
    addRange(Grates, 0, 3);
    AscentPics.setVisible(false);
    imgMAlarm.setVisible(false);
    imgLM3AOS.setVisible(false);
    FeedBack2.setVisible(false);
    FeedBack2.setEnabled(false);
    endDesign();
}

void frmLanderForm::Form_Load() {
    // The rest places of the panel shake.
    Picture1.Move(30, -120);
    picture2.Move(-60, -60);
    Picture3.Move(-50, -30);
    prog_.S.PrimeDialPosition = 0;
    prog_.S.SecondDialPosition = 0;
    prog_.frmTime.Center(*this);
    // The LM's own look and its switch faces arrive with the LM console.
}

void frmLanderForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}

void frmLanderForm::CommitToMemoryLM() {
    MissionState& S = prog_.S;
    S.SavedLMPrimeStation = S.PrimeStation;
    S.SavedLMSecondStation = S.SecondStation;
    S.SavedLMPrimeStationRequired = S.PrimeStationRequired;
    S.SavedLMSecondStationRequired = S.SecondStationRequired;
    // The gauge values (SavedLMGauges) are saved once the LM gauges exist, with the LM console.
}

void frmLanderForm::ResetPanelsLM() {
    MissionState& S = prog_.S;
    for (int16_t panel = 4; panel <= 6; ++panel) {
        const SwitchBank b = *switchBank(panel);
        for (int i : b.images.indices())
            b.images(i).loadPicture(
                (b.cells.get(i) == kSwitchOn ? b.onPictures : b.offPictures).get(i));
    }
    S.PrimeStation = S.SavedLMPrimeStation;
    S.SecondStation = S.SavedLMSecondStation;
    S.PrimeStationRequired = S.SavedLMPrimeStationRequired;
    S.SecondStationRequired = S.SavedLMSecondStationRequired;
    // Lifts the power checks of both consoles; nothing clears it afterwards.
    S.PowerLockBypassed = -1;
    // Gauges, tank values and read-outs are restored with the LM console.
}
