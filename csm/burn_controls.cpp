// The thrust lever, the burn-duration selector, the gimbal-rate keypad and the attitude ball's
// axis button of the CSM console.
#include <array>

#include "csm/frmLunar.h"
#include "frame/program.h"

namespace {

constexpr std::array<const char*, 3> kAxisCaptions{"  X axis", "  Y axis", "  Z axis"};

} // namespace

void frmLunarForm::bindBurnControls() {
    Thrust.onChange = [this] { thrust_Change(); };
    ThrustDuration.onSpinUp = [this] { ThrustDuration_SpinUp(); };
    ThrustDuration.onSpinDown = [this] { ThrustDuration_SpinDown(); };
    csminput.onClick = [this](int Index) { csminput_Click(static_cast<int16_t>(Index)); };
    // Rates repeat digits ("2.77", "3.11"): a quick second press on a key is a press too, not a
    // double click that swallows it.
    csminput.onDblClick = [this](int Index) { csminput_Click(static_cast<int16_t>(Index)); };
    gimbalButton.onClick = [this] { gimbalButton_Click(); };
    // The rate boxes show what the keypad typed; they take no typing of their own.
    for (plat::TextBox* box : {&gimblerateX, &gimblerateY}) {
        box->setLocked(true);
        box->setMaxLength(controls::KeypadEntry::kLength);
    }
}

controls::BurnReadouts frmLunarForm::burnReadouts() {
    return {&MissionState::CSMThrottle, Thrustdig, controls::kCSMDurations, imgCSM1td};
}

void frmLunarForm::thrust_Change() {
    controls::moveThrottle(prog_, burnReadouts(), static_cast<int16_t>(Thrust.Value()));
}

void frmLunarForm::ThrustDuration_SpinUp() {
    controls::stepDuration(prog_, burnReadouts(), true);
}

void frmLunarForm::ThrustDuration_SpinDown() {
    controls::stepDuration(prog_, burnReadouts(), false);
}

void frmLunarForm::csminput_Click(int16_t Index) {
    if (!csminput.exists(Index)) return;
    controls::pressKey(prog_, controls::kCSMKeys, Keypad, Index, csminput(Index), gimblerateX,
                       gimblerateY);
}

void frmLunarForm::Enter_Gimble_Rates() {
    MissionState& S = prog_.S;
    if (S.AssignedGimbalSet == S.EnteredGimbalSet) {
        S.GimbalErrorTop = 0;
        S.GimbalErrorLeft = 0;
    } else {
        prog_.systems.gimbalError();
    }
}

void frmLunarForm::gimbalButton_Click() {
    MissionState& S = prog_.S;
    gimbalButton.loadPicture(S.EightBallButtonPictures[0]);
    S.EightBallAxis = controls::nextEightBallAxis(S.EightBallAxis);
    axis.setCaption(kAxisCaptions[static_cast<size_t>(S.EightBallAxis)]);
    auto& frames = prog_.frmTime.gimble;
    if (frames.exists(S.EightBallFrame))
        imgCSM1gimble.setPicture(frames(S.EightBallFrame).Picture());
}
