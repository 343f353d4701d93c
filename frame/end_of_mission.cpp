// The one way a mission ends: the verdict, the death clip, the consoles and the mixer put away,
// the product's main program started, and the program ended.
#include <string_view>

#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

// The verdict button: the first row that applies.
struct ButtonCaption {
    bool (*applies)(const MissionState&);
    std::string_view caption;
};
constexpr ButtonCaption kButtonCaptions[] = {
    {[](const MissionState& S) { return S.CrewLost != 0; }, "goodbye, cruel world"},
    {[](const MissionState& S) { return S.EndReason == 0; }, "Abort"},
    {[](const MissionState& S) { return S.MissionClock > 2980; }, "I actually made it!"},
    {[](const MissionState&) { return true; }, "goodbye, cruel world"},
};

std::string_view buttonCaption(const MissionState& S) {
    for (const ButtonCaption& row : kButtonCaptions)
        if (row.applies(S)) return row.caption;
    return {};
}

// The console the crew was in, by the mission phase.
plat::Form* consoleOfPhase(Program& prog) {
    const int16_t phase = prog.S.MissionPhase;
    if ((phase >= 0 && phase <= 2) || (phase >= 9 && phase <= 12)) return &prog.frmLunar;
    if (phase >= 3 && phase <= 8) return &prog.frmLander;
    return nullptr;
}

} // namespace

void frmTimeForm::endOfMission() {
    MissionState& S = prog_.S;
    BackDropForm& back = prog_.BackDrop;

    TopperOn(1);
    S.MissionOver = -1;
    flushWvMx(prog_.sound);
    if (prog_.front.lm()) prog_.frmLander.timer1.setEnabled(false);

    back.OK.setCaption(std::string(buttonCaption(S)));
    back.OK.setVisible(true);
    back.FinishUp(S.EndReason);

    if (S.CrewLost != 0) {
        PlayAVI("general\\tau09.avi", 3);
        S.AmbienceLoop = 999;
    }
    flushWvMx(prog_.sound);
    S.ReentryActive = 0;
    S.ReentryBuffeting = 0;
    S.ClockDisplayOn = 0;
    S.AmbienceLoop = 999;
    TopperOn(1);

    // A console the crew already left (the LM in phases 3 to 8 after going back to the CSM) is
    // not loaded: there is nothing to put away.
    if (plat::Form* console = consoleOfPhase(prog_); console && console->isLoaded()) {
        console->Hide();
        S.UnloadAllowed = -1;
        console->unload();
        S.UnloadAllowed = 0;
    }

    masterTimer.setEnabled(false);
    flushWvMx(prog_.sound);
    prog_.sound.CloseMixer();

    startMainProgram();

    S.UnloadAllowed = -1;
    back.unload();
    unload();
    prog_.app.end();
}

// "taurel9.exe nosim" in the program's own folder; a program that is not there is skipped.
void frmTimeForm::startMainProgram() {
    plat::Platform& platform = prog_.app.platform();
    const auto program = platform.drives.resolve("taurel9.exe");
    if (!program) return;
    platform.processes.start(*program, {"nosim"}, platform.drives.programFolder());
}
