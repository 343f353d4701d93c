// The thrust lever and the burn-duration selector of panel 1, the attitude ball's axis button
// beside them, and the gimbal-rate keypad screen of panel 3.
#include "frame/program.h"
#include "lm/frmLander.h"

void frmLanderForm::bindBurnControls() {
    Thrust.onChange = [this] { thrust_Change(); };
    ThrustDuration.onSpinUp = [this] { ThrustDuration_SpinUp(); };
    ThrustDuration.onSpinDown = [this] { ThrustDuration_SpinDown(); };
    gimbut2.onClick = [this] { gimbut2_Click(); };
    inputdigs.onClick = [this](int Index) { inputdigs_Click(static_cast<int16_t>(Index)); };
    // Rates repeat digits ("2.77", "3.11"): a quick second press on a key is a press too, not a
    // double click that swallows it.
    inputdigs.onDblClick = [this](int Index) { inputdigs_Click(static_cast<int16_t>(Index)); };
}

controls::BurnReadouts frmLanderForm::burnReadouts() {
    return {&MissionState::LMThrottle, Thrustdig, controls::kLMDurations, imgLM1td};
}

void frmLanderForm::thrust_Change() {
    controls::moveThrottle(prog_, burnReadouts(), static_cast<int16_t>(Thrust.Value()));
}

void frmLanderForm::ThrustDuration_SpinUp() {
    controls::stepDuration(prog_, burnReadouts(), true);
}

void frmLanderForm::ThrustDuration_SpinDown() {
    controls::stepDuration(prog_, burnReadouts(), false);
}

// The pressed face is never seen: nothing yields between the two pictures.
void frmLanderForm::gimbut2_Click() {
    MissionState& S = prog_.S;
    gimbut2.loadPicture(S.EightBallButtonPictures[0]);
    S.EightBallAxis = controls::nextEightBallAxis(S.EightBallAxis);
    auto& frames = prog_.frmTime.gimble;
    if (frames.exists(S.EightBallFrame))
        imgLM1gimble.setPicture(frames(S.EightBallFrame).Picture());
    gimbut2.loadPicture(S.EightBallButtonPictures[1]);
}

void frmLanderForm::inputdigs_Click(int16_t Index) {
    if (!inputdigs.exists(Index)) return;
    controls::pressKey(prog_, controls::kLMKeys, Keypad, Index, inputdigs(Index), inputdigs(14),
                       inputdigs(15));
}
