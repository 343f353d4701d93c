// Changing the screen in front: save and unload the one left, load and restore the next, and
// restart the sound and the master clock around the change.
#include <array>

#include "frame/end_mission.h"
#include "frame/frmTime.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr const char* kStandBy = "Please Stand by...";

// The ambience of the screen in front after a change.
struct Ambience {
    Console console;
    const char* file; // under HdAudioPath
    int16_t loop;     // AmbienceLoop; 0 leaves it as it was
};

constexpr std::array<Ambience, 3> kAmbience{{
    {Console::CSM, "\\csm10sec.wav", 1},
    {Console::LM, "\\lm10sec.wav", 3},
    {Console::FlightScreen, "\\landspy.wav", 0},
}};

// Unloads a form the program itself closes: the guards let exactly this unload through.
void unloadAllowed(MissionState& S, plat::Form& f) {
    S.UnloadAllowed = -1;
    f.unload();
    S.UnloadAllowed = 0;
}

} // namespace

void frmTimeForm::leaveScreen(int16_t code) {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    switch (code) {
    case 1: {
        frmLunarForm& f = prog_.frmLunar;
        f.CommitToMemoryCSM();
        f.Hide();
        app.doEvents();
        TopperOff(3);
        app.doEvents();
        unloadAllowed(S, f);
        break;
    }
    case 2: {
        frmLanderForm& f = prog_.frmLander;
        f.CommitToMemoryLM();
        f.Hide();
        app.doEvents();
        f.timer1.setEnabled(false);
        TopperOff(4);
        app.doEvents();
        unloadAllowed(S, f);
        break;
    }
    case 3: {
        dockingForm& f = prog_.docking;
        f.Hide();
        app.doEvents();
        f.Timer1.setEnabled(false);
        f.Timer2.setEnabled(false);
        f.Timer3.setEnabled(false);
        TopperOff(5);
        app.doEvents();
        unloadAllowed(S, f);
        break;
    }
    default:
        break;
    }
}

void frmTimeForm::enterScreen(int16_t code) {
    MissionState& S = prog_.S;
    switch (code) {
    case 1: {
        frmLunarForm& f = prog_.frmLunar;
        S.ConsoleView = 3;
        f.load();
        TopperOff(3);
        f.ResetPanelsCSM();
        f.Show();
        f.SetFocus();
        f.Picture1.ZOrder(0);
        TopperOn(3);
        break;
    }
    case 2: {
        frmLanderForm& f = prog_.frmLander;
        S.ConsoleView = 6;
        f.load();
        TopperOff(4);
        if (S.MissionPhase > 5) f.ResetPanelsLM();
        f.timer1.setEnabled(true);
        // The panel in front is the one ConsoleView names: panel 3.
        f.Picture3.SetFocus();
        f.Picture3.ZOrder(0);
        f.Show();
        TopperOn(4);
        break;
    }
    case 3: {
        dockingForm& f = prog_.docking;
        S.ConsoleView = 7;
        f.load();
        f.picWorkBG.SetFocus();
        f.picWorkBG.ZOrder(0);
        f.Show();
        TopperOn(5);
        break;
    }
    case 999:
        endMission(S, S.EndReason, Crew::Lost);
        break;
    default:
        break;
    }
}

void frmTimeForm::Transfer() {
    MissionState& S = prog_.S;
    BackDropForm& back = prog_.BackDrop;
    plat::Platform& platform = prog_.app.platform();

    // 1
    S.TransferRequested = 0;
    masterTimer.setEnabled(false);
    // 2
    flushWvMx(prog_.sound);
    prog_.sound.CloseMixer();
    // 3
    back.BackText.setVisible(true);
    back.BackText.setCaption(kStandBy);
    TopperOn(1);
    // 4
    leaveScreen(S.CurrentConsole);
    // 5
    back.BackText.setVisible(true);
    back.BackText.setCaption(kStandBy);
    TopperOn(1);
    // 6
    enterScreen(S.NextConsole);
    // 7
    back.BackText.setVisible(true);
    back.BackText.setCaption(kStandBy);
    // 8
    if (!openMixerOrExplain(prog_.sound, platform.messageBoxes, kMixerReopenFailure))
        prog_.app.end(plat::kExitFailure);
    // 9
    for (const Ambience& a : kAmbience) {
        if (prog_.front.console() != a.console) continue;
        playSound(S, prog_.sound, S.HdAudioPath + a.file, 0, kPlayLoop);
        if (a.loop != 0) S.AmbienceLoop = a.loop;
    }
    // 10: a star sighting keeps the clock off until the star lock changes the screen back.
    if (S.StarSightingPending == 0)
        masterTimer.setEnabled(true);
    else
        playSound(S, prog_.sound, S.HdAudioPath + "\\landspy.wav", 1, kPlayLoop);
    // 11
    if (S.CallAfterTransfer != 0) {
        S.CallAfterTransfer = 0;
        playSound(S, prog_.sound, S.HdAudioPath + "\\x133y93.wav", 1, kPlayOnce);
    }
}
