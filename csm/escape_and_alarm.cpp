// The launch-escape button, the master-alarm lamp and the service-module jettison.
#include <array>
#include <initializer_list>

#include "csm/frmLunar.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

struct ForcedOff {
    int16_t panel;
    std::initializer_list<int16_t> switches;
};

// The service module's switches, in the order they go off.
const std::array<ForcedOff, 3> kServiceModuleSwitches{{
    {1, {11, 9}},
    {2, {0, 1, 10, 13, 14, 17, 22, 25, 30, 31, 32, 35, 36}},
    {3, {1, 4, 5, 7, 10, 11, 14, 17, 15, 20, 21, 24, 27, 28, 31, 32}},
}};

} // namespace

void frmLunarForm::lesabort_Click() {
    MissionState& S = prog_.S;
    prog_.sound.FlushMixChannel(5); // the launch-escape alarm stops
    if (S.LESAbortPressed != 0) return;

    if (S.OnPad != 0) {
        endMission(S, 0, Crew::Alive);
        return;
    }
    const bool malfunction = S.ProblemActive == -1;
    // Outside the tower-jettison window with nothing wrong, the tower goes too early: fatal,
    // whatever else the press does.
    if (!malfunction && S.LESJettWindowOpen != -1) {
        endMission(S, 43, Crew::Lost);
        prog_.frmTime.PlayAVI("death\\shot12.avi", 3);
    }

    lesabort.loadPicture(S.AssetDrive + "\\PANELS\\CBUTTONS\\CSM1\\dlesabrt.BMP");
    playSound(S, prog_.sound, S.AssetDrive + "\\buttons\\csmclick.wav", 2, kPlayOnce);
    playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\123sfx85.wav", 3, kPlayOnce);
    S.LESAbortPressed = 1;

    if (S.MissionPhase == 0 && S.LESJettisonDue == -1 && !malfunction) {
        lesabort.loadPicture(S.AssetDrive + "\\panels\\CBUTTONS\\csm1\\redles.BMP");
        S.LESJettisoned = -1;
        S.LESAbortPressed = 0; // the button can be pressed again
    }
    // With a malfunction running the escape tower carries the crew away: an abort.
    if (malfunction) endMission(S, 0, Crew::Alive);
}

void frmLunarForm::imgMAlarm_Click() {
    prog_.systems.acknowledgeMasterAlarm(Systems::Vehicle::CSM);
    imgMAlarm.setVisible(false);
}

void frmLunarForm::SPSJett() {
    MissionState& S = prog_.S;
    S.SPSJettisoned = -1;
    for (const ForcedOff& group : kServiceModuleSwitches)
        for (int16_t i : group.switches) forceOff(group.panel, i);
    for (int i = 0; i <= 3; ++i) gCSM1(i).setVisible(false);
    for (int i : {0, 1, 2, 3, 4, 7, 8}) gCSM3(i).setVisible(false);
    S.LampTestOn = 1;
    prog_.systems.testWarnings();
}
