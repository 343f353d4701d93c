// Services the console handlers and the phase scripts call.
#include "frame/play_sound.h"
#include "frame/program.h"
#include "systems/systems.h"

void Systems::AscentCheck() {
    // The LM trajectory curves arrive with the LM models.
}

void Systems::testWarnings() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    if (csmInFront()) {
        for (int i = 0; i <= 19; ++i) S.CSMPanel2Lights[i] = 1;
        for (int i = 0; i <= 11; ++i) S.CSMPanel3Lights[i] = 1;
    } else {
        for (int i = 0; i <= 7; ++i) S.LMPanel1Lights[i] = 1;
        for (int i = 0; i <= 11; ++i) S.LMPanel2Lights[i] = 1;
    }
    ringbell();
}

void Systems::ringbell() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    // The master-alarm lamp of the console in front arrives with caution and warning.
    if (S.MasterAlarmSounding == -1) return;
    S.MasterAlarmSounding = -1;
    playSound(S, prog_.sound, S.HdAudioPath + "\\cwtest.wav", 4, kPlayLoop);
}

void Systems::ZeroCSD() {
    // The computer-status labels arrive with the CSM centre pages.
}

void Systems::refreshDataRadar() {
    // The centre-display pages arrive with the CSM centre pages.
}

void Systems::gimbalError() {
    MissionState& S = prog_.S;
    if (S.ConsoleView == 7) return;
    plat::Random& rnd = prog_.app.platform().random;
    const auto draw = [&] {
        rnd.Randomize(prog_.app.platform().clock.secondsSinceMidnight());
        return static_cast<int16_t>(4 - (1 + static_cast<int>(6 * rnd.Rnd())));
    };
    S.GimbalErrorTop = draw();
    S.GimbalErrorLeft = draw();
}

void Systems::GasFailure() {
    MissionState& S = prog_.S;
    if (!csmInFront()) return;
    // The master-alarm lamp arrives with caution and warning.
    playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\cwtest.wav", 4, kPlayLoop);
    S.CSMSupplies[0] = S.CSMSupplies[1] = S.CSMSupplies[2] = 9999;
    S.CSMSupplies[4] = 0;
    for (int i : {0, 9, 13, 16}) S.CSMPanel2Lights[i] = 1;
    for (int i = 4; i <= 10; ++i) S.CSMPanel3Lights[i] = 1;
}

void Systems::UpdateFuelPump() {
    // The CSM power failure after the main pump arrives with the CSM electrical model.
}

void Systems::UpdateMainBreak() {
    MissionState& S = prog_.S;
    if (!csmInFront()) return;
    // The read-out digits and the centre pages arrive with the CSM centre pages; the switch
    // pictures are left as they are on purpose.
    S.PrimeDialPosition = 0;
    for (int i = 0; i <= 13; ++i) S.CSMPanel1Switches.set(i, 0);
    for (int i = 0; i <= 39; ++i) S.CSMPanel2Switches.set(i, 0);
    for (int i = 0; i <= 29; ++i) S.CSMPanel3Switches.set(i, 0);
    for (int i = 0; i <= 19; ++i) S.CSMPanel2Lights[i] = 0;
    for (int i = 0; i <= 11; ++i) S.CSMPanel3Lights[i] = 0;
}
