/*
 * Turns lever moves, selector presses and keypad presses into changes of MissionState and redraws
 * the controls that show them. The lever and the duration selector write shared cells of prog.S
 * and take their digit pictures from the store in prog.frmTime, while BurnReadouts says which
 * throttle, table and image places to use. The keypad keeps its half-typed state in the caller's
 * KeypadEntry and passes just the stored texts on to prog.S.
 */
#include "frame/burn_settings.h"

#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/burn_parameters.h"

namespace controls {

namespace {

// The two overloads give text boxes and labels one name, so pressKey can be written once for both
// kinds of display.
void showText(plat::TextBox& box, const std::string& text) {
    box.setText(text);
}
void showText(plat::Label& label, const std::string& text) {
    label.setCaption(text);
}

// Place k of `places` shows digit picture `d`; a missing place or picture is skipped.
void showDigit(Program& prog, plat::ControlArray<plat::Image>& places, int k, int d) {
    auto& store = prog.frmTime.imgdnum;
    if (places.exists(k) && store.exists(d)) places(k).setPicture(store(d).Picture());
}

} // namespace

const DurationRow* durationRow(const DurationTable& table, int position) {
    if (position < 1 || position > static_cast<int>(table.rows.size())) return nullptr;
    return &table.rows[static_cast<size_t>(position - 1)];
}

// Steps in int and wraps afterwards, so the result lies in 1..10: 1 up gives 0 and wraps to 10, 10
// down gives 11 and wraps to 1, and 0 up gives -1, which also lands on 10. The length is read from
// the CSM table but fits both, since DurationTable fixes ten rows.
int16_t durationPositionAfter(int16_t position, bool up) {
    const int last = static_cast<int>(kCSMDurations.rows.size());
    int p = up ? position - 1 : position + 1;
    if (p < 1) p = last;
    if (p > last) p = 1;
    return static_cast<int16_t>(p);
}

std::array<int16_t, 3> throttleDigits(int16_t value) {
    const int u = value % 10;
    int t = (value - u) / 10;
    int hundreds = 0;
    // For 105 the units are 5 and t is 10, which becomes tens 0 and hundreds 1. Just one hundred
    // is carried, so the tens cell stays a single digit up to 199.
    if (t >= 10) {
        t -= 10;
        hundreds = 1;
    }
    return {static_cast<int16_t>(u), static_cast<int16_t>(t), static_cast<int16_t>(hundreds)};
}

void moveThrottle(Program& prog, const BurnReadouts& console, int16_t value) {
    MissionState& S = prog.S;
    S.ThrottleCheckValue = value;
    // The flag uses -1 for true, and the match is exact: one percent off gives 0.
    S.ThrustSetOK = value == S.AssignedThrustPercent ? -1 : 0;
    int16_t& throttle = S.*console.throttle;
    throttle = value;
    S.ThrottleSetting = value;

    const std::array<int16_t, 3> digits = throttleDigits(throttle);
    for (int i = 0; i < 3; ++i) {
        S.ThrottleDigits[static_cast<size_t>(i)] = digits[static_cast<size_t>(i)];
        showDigit(prog, console.throttleDigits, i, digits[static_cast<size_t>(i)]);
    }

    S.ThrottleSetting = throttle;
    timeline::ConvertUThrst(S);
}

void stepDuration(Program& prog, const BurnReadouts& console, bool up) {
    MissionState& S = prog.S;
    const int16_t position = durationPositionAfter(S.DurationPosition, up);
    const DurationRow* row = durationRow(console.durations, position);
    // The row is looked up before the shared state changes, so a failed lookup would leave
    // position, setting and read-out in step.
    if (row == nullptr) return;
    S.DurationPosition = position;
    S.DurationSetting = row->seconds;
    showDigit(prog, console.durationDigits, 0, row->minutes);
    if (console.durations.drawsSeparator) showDigit(prog, console.durationDigits, 1, 10);
    showDigit(prog, console.durationDigits, 2, row->secondsTens);
    showDigit(prog, console.durationDigits, 3, row->secondsUnits);
    S.DurationDisplayValue = row->displayValue;
    // The comparison is between m:ss numbers, not seconds: the 85-second row has displayValue 125
    // and so matches an AssignedDuration of 125.
    S.DurationSetOK = S.DurationDisplayValue == S.AssignedDuration ? -1 : 0;
}

const PadKey* padKey(std::span<const PadKey> keys, int index) {
    if (index < 0 || index >= static_cast<int>(keys.size())) return nullptr;
    return &keys[static_cast<size_t>(index)];
}

bool KeypadEntry::type(char c) {
    if (count >= kLength) return false;
    text += c;
    ++count;
    return true;
}

// Clearing text and count together keeps count equal to the length of text. The stored rates
// survive until the next store().
void KeypadEntry::select(int16_t which) {
    text.clear();
    count = 0;
    selected = which;
}

int16_t KeypadEntry::store() {
    if (selected == X) {
        storedX = text;
        return X;
    }
    storedY = text;
    return Y;
}

template <class Display>
void pressKey(Program& prog, std::span<const PadKey> keys, KeypadEntry& entry, int index,
              plat::Control& face, Display& x, Display& y) {
    const PadKey* key = padKey(keys, index);
    if (key == nullptr) return;
    MissionState& S = prog.S;

    // The key is hidden before the pump runs so that the flash can be painted; it is shown again
    // after the action.
    face.setVisible(false);
    prog.app.doEvents();
    playSound(S, prog.sound, S.AssetDrive + "\\buttons\\scnbeep.wav", 2, kPlayOnce);

    switch (key->action) {
    case KeyAction::Type:
        if (entry.type(key->character))
            showText(entry.selected == KeypadEntry::X ? x : y, entry.text);
        break;
    case KeyAction::SelectX:
    case KeyAction::SelectY: {
        const bool isX = key->action == KeyAction::SelectX;
        entry.select(isX ? KeypadEntry::X : KeypadEntry::Y);
        Display& shown = isX ? x : y;
        shown.setForeColor(kRateTyping);
        // The zeros are only a placeholder on the display. entry.text is empty, so the first typed
        // character replaces them.
        showText(shown, "0.00");
        shown.setVisible(true);
        break;
    }
    case KeyAction::Enter: {
        const bool isX = entry.store() == KeypadEntry::X;
        Display& shown = isX ? x : y;
        showText(shown, isX ? entry.storedX : entry.storedY);
        shown.setForeColor(kRateStored);
        break;
    }
    case KeyAction::Display:
        break;
    }

    face.setVisible(true);
    S.GimbalEntryX = entry.storedX;
    S.GimbalEntryY = entry.storedY;
}

// The template body is in this source file, so a further display type needs its own instantiation
// here to link.
template void pressKey<plat::TextBox>(Program&, std::span<const PadKey>, KeypadEntry&, int,
                                      plat::Control&, plat::TextBox&, plat::TextBox&);
template void pressKey<plat::Label>(Program&, std::span<const PadKey>, KeypadEntry&, int,
                                    plat::Control&, plat::Label&, plat::Label&);

int16_t nextEightBallAxis(int16_t axis) {
    // From 2 the step gives 3 and returns to 0; a negative axis also ends at 0.
    const int next = axis + 1;
    return static_cast<int16_t>(next > 2 || next < 0 ? 0 : next);
}

} // namespace controls
