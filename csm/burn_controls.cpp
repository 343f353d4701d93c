// The thrust lever, the burn-duration selector, the gimbal-rate keypad and the attitude ball's
// axis button of the CSM console.
#include <array>

#include "csm/frmLunar.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/burn_parameters.h"

namespace {

// An entry being typed shows green; a stored one yellow.
constexpr plat::Pixel kTyping = 0xFF00FF00u;
constexpr plat::Pixel kStored = 0xFFFFFF00u;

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
        box->setMaxLength(csm::KeypadEntry::kLength);
    }
}

void frmLunarForm::thrust_Change() {
    MissionState& S = prog_.S;
    const auto value = static_cast<int16_t>(Thrust.Value());
    S.ThrottleCheckValue = value;
    S.ThrustSetOK = value == S.AssignedThrustPercent ? -1 : 0;
    S.CSMThrottle = value;
    S.ThrottleSetting = value;

    const std::array<int16_t, 3> digits = csm::throttleDigits(S.CSMThrottle);
    auto& store = prog_.frmTime.imgdnum;
    for (int i = 0; i < 3; ++i) {
        S.ThrottleDigits[static_cast<size_t>(i)] = digits[static_cast<size_t>(i)];
        Thrustdig(i).setPicture(store(digits[static_cast<size_t>(i)]).Picture());
    }

    S.ThrottleSetting = S.CSMThrottle;
    timeline::ConvertUThrst(S);
}

void frmLunarForm::ThrustDuration_SpinUp() {
    showDuration(csm::durationPositionAfter(prog_.S.DurationPosition, true));
}

void frmLunarForm::ThrustDuration_SpinDown() {
    showDuration(csm::durationPositionAfter(prog_.S.DurationPosition, false));
}

void frmLunarForm::showDuration(int16_t position) {
    MissionState& S = prog_.S;
    const csm::DurationRow* row = csm::durationRow(position);
    if (row == nullptr) return;
    S.DurationPosition = position;
    S.DurationSetting = row->seconds;
    auto& store = prog_.frmTime.imgdnum;
    imgCSM1td(0).setPicture(store(row->minutes).Picture());
    imgCSM1td(2).setPicture(store(row->secondsTens).Picture());
    imgCSM1td(3).setPicture(store(row->secondsUnits).Picture());
    S.DurationDisplayValue = row->displayValue;
    S.DurationSetOK = S.DurationDisplayValue == S.AssignedDuration ? -1 : 0;
}

void frmLunarForm::csminput_Click(int16_t Index) {
    const csm::PadKey* key = csm::padKey(Index);
    if (key == nullptr) return;
    MissionState& S = prog_.S;
    plat::Image& face = csminput(Index);

    // The key flashes: gone for one pass of the pump, back after its action.
    face.setVisible(false);
    prog_.app.doEvents();
    playSound(S, prog_.sound, S.AssetDrive + "\\buttons\\scnbeep.wav", 2, kPlayOnce);

    switch (key->action) {
    case csm::KeyAction::Type:
        if (Keypad.type(key->character))
            (Keypad.selected == csm::KeypadEntry::X ? gimblerateX : gimblerateY)
                .setText(Keypad.text);
        break;
    case csm::KeyAction::SelectX:
    case csm::KeyAction::SelectY: {
        const bool x = key->action == csm::KeyAction::SelectX;
        Keypad.select(x ? csm::KeypadEntry::X : csm::KeypadEntry::Y);
        plat::TextBox& box = x ? gimblerateX : gimblerateY;
        box.setForeColor(kTyping);
        box.setText("0.00");
        box.setVisible(true);
        break;
    }
    case csm::KeyAction::Enter: {
        const bool x = Keypad.store() == csm::KeypadEntry::X;
        plat::TextBox& box = x ? gimblerateX : gimblerateY;
        box.setText(x ? Keypad.storedX : Keypad.storedY);
        box.setForeColor(kStored);
        break;
    }
    }

    face.setVisible(true);
    S.GimbalEntryX = Keypad.storedX;
    S.GimbalEntryY = Keypad.storedY;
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
    S.EightBallAxis = static_cast<int16_t>(S.EightBallAxis + 1);
    if (S.EightBallAxis > 2 || S.EightBallAxis < 0) S.EightBallAxis = 0;
    axis.setCaption(kAxisCaptions[static_cast<size_t>(S.EightBallAxis)]);
    auto& frames = prog_.frmTime.gimble;
    if (frames.exists(S.EightBallFrame))
        imgCSM1gimble.setPicture(frames(S.EightBallFrame).Picture());
}
