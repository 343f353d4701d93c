// CSM panel 3: propellant flows and pumps, breakers, buses, fuel cells, batteries and the
// inverter, and the crew's way into the LM. The CSM breaker powers the whole console down and
// back up.
#include <array>
#include <string>

#include "csm/frmLunar.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

// These constants index different panels: kIntPower is read from panel 2's cells and kSaturn from
// panel 1's, the rest from panel 3's. The number 6 is INT POWER on panel 2 and the fuel flow on
// panel 3, so pairing a constant with the wrong panel compiles and reads another switch.
constexpr int16_t kIntPower = 6; // CSM panel 2
constexpr int16_t kRcsFlow = 0;
constexpr int16_t kMainPump = 1;
constexpr int16_t kFuelFlow = 6;
constexpr int16_t kInvert = 11;
constexpr int16_t kOxidFlow = 27;
constexpr int16_t kSaturn = 9; // CSM panel 1

bool on3(const MissionState& S, int16_t i) {
    return S.CSMPanel3Switches.get(i) == kSwitchOn;
}
bool intPower(const MissionState& S) {
    return S.CSMPanel2Switches.get(kIntPower) == kSwitchOn;
}
// Only -1 counts as jettisoned; zero or any other value leaves the switches that need the SM
// working.
bool smAttached(const MissionState& S) {
    return S.SPSJettisoned != -1;
}

enum class When { Always, SMAttached };

// The switches whose effect is a sound, a pad ending and a power ending.
struct Simple {
    int16_t index;
    int16_t padOnCode; // pad ending when turned on (0 none)
    const char* sound; // channel 3
    // Tested after the pad ending and for turning on only; powerOffCode applies whatever this
    // says.
    When when;
    int16_t powerOffCode; // turned off without INT POWER (0 none)
};

// Turning on tests padOnCode, then when, then plays the sound; turning off looks only at
// powerOffCode and is silent. Switch 4 turned on at the pad brings ending 58 and no sound; away
// from the pad it clicks while the SM is attached; turned off it does nothing.
constexpr std::array<Simple, 12> kSimple{{
    {3, 0, "\\abcbus.wav", When::Always, 100},
    {4, 58, "\\abcbus.wav", When::SMAttached, 0},
    {5, 58, "\\SYSON.wav", When::SMAttached, 0},
    {7, 60, "\\77SFX39.wav", When::SMAttached, 0},
    {9, 0, "\\abcbus.wav", When::Always, 102},
    {10, 58, "\\SYSON.wav", When::SMAttached, 0},
    {14, 20, "\\77SFX39.wav", When::SMAttached, 0},
    {15, 0, "\\ELECT8.wav", When::SMAttached, 105},
    {21, 20, "\\77SFX39.wav", When::SMAttached, 0},
    {23, 0, "\\abcbus.wav", When::Always, 110},
    {28, 20, "\\77SFX39.wav", When::SMAttached, 0},
    {30, 0, "\\ELECT8.wav", When::Always, 0},
}};

// The gas flows: supply cell 3600 flowing, 9999 cut.
struct Flow {
    int16_t index;
    // Index into CSMSupplies, kept apart from cells 0 to 2, which belong to the fuel cells.
    size_t supply;
    bool needsSM;
    int16_t powerOffCode;
};
constexpr std::array<Flow, 3> kFlows{{{13, 6, false, 104}, {20, 7, true, 116}, {27, 8, true, 112}}};

// The batteries: switch, state cell, power ending.
struct Battery {
    int16_t index;
    size_t cell;
    int16_t powerOffCode;
};
// Battery C has no text of its own among the endings; it shares cabin repress's.
constexpr std::array<Battery, 3> kBatteries{{{18, 0, 108}, {25, 1, 117}, {32, 2, 115}}};

// The fuel cells: switch, shut flag and supply cell, power ending.
struct FuelCell {
    int16_t index;
    // Index into FuelCellShut, which is used from 1, while supply counts from 0: switch 24 has
    // flag 2 and supply cell 1. switchOnRefused reads the same flags.
    size_t flag;
    size_t supply;
    int16_t powerOffCode;
};
constexpr std::array<FuelCell, 3> kFuelCells{{{17, 1, 0, 107}, {24, 2, 1, 111}, {31, 3, 2, 114}}};

// The result points into the table itself, so it must not outlive it; the tables here last for the
// whole run. Null means the switch has no row, and the dispatch then tries the next table.
template <class Row, size_t N> const Row* rowOf(const std::array<Row, N>& rows, int16_t index) {
    for (const Row& r : rows)
        if (r.index == index) return &r;
    return nullptr;
}

// The switches a power-down leaves as they are.
bool keptByPowerDown(int16_t k) {
    constexpr std::array<int16_t, 9> kept{3, 16, 18, 20, 21, 25, 27, 28, 32};
    for (int16_t i : kept)
        if (i == k) return true;
    return false;
}

} // namespace

// A switch belongs to one table or one case, so the order of the lookups does not matter; a new
// row whose index also has a case would hide that case. The press protocol sets the cell before
// calling, so on3 already gives the new position of Index itself.
void frmLunarForm::CSMPanel3Effect(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    const auto sound = [&](const char* file, int channel = 3) {
        playSound(S, prog_.sound, S.HdAudioPath + file, channel, kPlayOnce);
    };
    // True means the mission was ended, and the caller must then stop before its sound and later
    // steps.
    const auto padRule = [&](int16_t code) {
        if (S.OnPad == 0) return false;
        endMission(S, code, Crew::Alive);
        return true;
    };
    // Reports nothing back, so the steps after a call still run once endMission returns. The
    // branches call it before their SM test; the other way round, a power ending would be lost
    // once the SM is gone.
    const auto powerRule = [&](int16_t code) {
        if (!intPower(S)) endMission(S, code, Crew::Lost);
    };

    if (const Simple* s = rowOf(kSimple, Index)) {
        if (!turnedOn) {
            if (s->powerOffCode != 0) powerRule(s->powerOffCode);
            return;
        }
        if (s->padOnCode != 0 && padRule(s->padOnCode)) return;
        if (s->when == When::SMAttached && !smAttached(S)) return;
        sound(s->sound);
        // Reached only past the pad ending and the SM test, so a press stopped by either does not
        // call tankStirred.
        if (Index == 14 || Index == 21) tankStirred(Index);
        return;
    }
    if (const Flow* f = rowOf(kFlows, Index)) {
        if (turnedOn) {
            if (f->needsSM && !smAttached(S)) return;
            sound("\\pumpon.wav");
            S.CSMSupplies[f->supply] = 3600;
            return;
        }
        powerRule(f->powerOffCode);
        if (f->needsSM && !smAttached(S)) return;
        // Without INT POWER the ending has already been raised and the supply cell keeps its
        // value; with it the flow is cut to 9999. The pump sound follows in both cases.
        if (intPower(S)) {
            prog_.systems.GasFailure();
            S.CSMSupplies[f->supply] = 9999;
        }
        sound("\\pumpon.wav");
        return;
    }
    if (const Battery* b = rowOf(kBatteries, Index)) {
        // Battery C alone depends on the SM, and its sound comes from AssetDrive instead of
        // HdAudioPath.
        const bool c = Index == 32;
        const auto batteryClick = [&] {
            if (c)
                playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\batton.wav", 3, kPlayOnce);
            else
                sound("\\batton.wav");
        };
        if (turnedOn) {
            if (c && !smAttached(S)) return;
            batteryClick();
            // State 3 is a battery on with the inverter on, 1 is on without it, and 0 is off. The
            // inverter case moves batteries between 1 and 3, so both places must agree.
            S.CSMBatteryStates[b->cell] = on3(S, kInvert) ? 3 : 1;
            return;
        }
        powerRule(b->powerOffCode);
        if (c && !smAttached(S)) return;
        batteryClick();
        S.CSMBatteryStates[b->cell] = 0;
        return;
    }
    if (rowOf(kFuelCells, Index) != nullptr) {
        fuelCell(Index, turnedOn);
        return;
    }

    switch (Index) {
    case kRcsFlow:
        if (turnedOn) {
            S.StagePropellant[4] = S.RCSFillLevel;
            sound("\\pumpon.wav");
        } else {
            sound("\\pumpon.wav");
            S.StagePropellant[4] = 0;
        }
        return;
    case kMainPump:
        if (turnedOn) {
            if (!smAttached(S)) return;
            // Filling happens in phase 0 only, and each flow has its own cells: with fuel flow on
            // and RCS flow off, cells 0 to 2 get 10500, cell 3 gets 100 and cell 4 stays as it
            // was. The pump sound plays even with neither flow on.
            if (on3(S, kFuelFlow) && S.MissionPhase == 0) {
                S.StagePropellant[0] = S.StagePropellant[1] = S.StagePropellant[2] = 10500;
                S.StagePropellant[3] = 100;
            }
            if (on3(S, kRcsFlow) && S.MissionPhase == 0) S.StagePropellant[4] = 100;
            sound("\\1satpmp.wav");
            return;
        }
        powerRule(98);
        if (!smAttached(S)) return;
        if (on3(S, kFuelFlow)) {
            sound("\\1satpmp.wav");
            prog_.systems.UpdateFuelPump();
        } else {
            sound("\\pmpnofl.wav");
        }
        return;
    case 2: // MAIN BREAKER
        if (turnedOn) {
            sound("\\ELECT7.wav");
            // forceOn sets cell and picture without running the switch's effect, so breaker 8 goes
            // on here without powerUp and this line restores no saved switches.
            for (int16_t i : {8, 15, 22, 29}) forceOn(3, i);
        } else {
            powerRule(99);
            prog_.systems.UpdateMainBreak();
        }
        // Either way the engine breaker counts as on.
        S.EngineBreakerOn = -1;
        return;
    case kFuelFlow:
        if (turnedOn) {
            sound("\\flowon1.wav");
            if (S.OnPad != 0) return;
            if (on3(S, kMainPump) && on3(S, kOxidFlow) &&
                S.CSMPanel1Switches.get(kSaturn) == kSwitchOn)
                return;
            playSound(S, prog_.sound, S.AssetDrive + "\\misscon\\noconfig.wav", 1, kPlayOnce);
            endMission(S, 59, Crew::Alive);
            return;
        }
        powerRule(101);
        sound("\\flowon1.wav");
        // Cell 4 is left alone because the RCS flow switch governs it. Turning fuel flow back on
        // does not refill cells 0 to 3; the main pump case does that.
        for (size_t c = 0; c <= 3; ++c) S.StagePropellant[c] = 0;
        return;
    case 8: // CSM BREAKER
        if (turnedOn)
            powerUp();
        else
            powerDown();
        return;
    case kInvert:
        if (turnedOn) {
            if (!smAttached(S)) return;
            S.CSMPanel2Lights[16] = 0;
            sound("\\116sfx78.wav");
            // Only batteries in state 1 move up: states 1, 0, 1 become 3, 0, 3.
            for (size_t c = 0; c <= 2; ++c)
                if (S.CSMBatteryStates[c] == 1) S.CSMBatteryStates[c] = 3;
            return;
        }
        powerRule(103);
        if (!smAttached(S)) return;
        // The switch position decides here, not the old state; a battery switched off keeps its
        // state.
        for (const Battery& b : kBatteries)
            if (on3(S, b.index)) S.CSMBatteryStates[b.cell] = 1;
        S.CSMPanel2Lights[1] = S.CSMPanel2Lights[16] = 1;
        imgMAlarm.setVisible(true);
        sound("\\cwtest.wav", 4);
        return;
    case 16: // B BUS
        if (turnedOn) {
            S.CSMBusBOn = 1;
            sound("\\abcbus.wav");
        } else {
            powerRule(106);
            S.CSMBusBOn = 0;
            sound("\\pwrdwn.wav", 1);
        }
        return;
    case 22: // ENGINE BREAKER
        if (turnedOn) {
            sound("\\ELECT7.wav");
            S.EngineBreakerOn = -1;
        } else {
            powerRule(109);
            sound("\\pumpon.wav");
            S.EngineBreakerOn = 0;
        }
        return;
    case 26: // PANEL LM-1
        if (turnedOn) crewToLM();
        return;
    case 29: // ECS BREAKER
        if (turnedOn) {
            sound("\\ELECT7.wav");
            return;
        }
        sound("\\ELECT7.wav");
        // Life support off costs the crew, power or not.
        endMission(S, 57, Crew::Lost);
        return;
    // Switches 12 and 19 end here: they are panel changes, which the press rules handle.
    default:
        return;
    }
}

void frmLunarForm::fuelCell(int16_t Index, bool turnedOn) {
    MissionState& S = prog_.S;
    // Index must have a row in kFuelCells, since the lookup is not checked for null.
    const FuelCell& f = *rowOf(kFuelCells, Index);
    int16_t& supply = S.CSMSupplies[f.supply];
    if (turnedOn) {
        // A supply of 9999 marks a cell already cut, which cannot be started again here: the press
        // returns silently and the supply stays at 9999.
        if (!smAttached(S) || supply > 9998) return;
        playSound(S, prog_.sound, S.HdAudioPath + "\\fcellon.wav", 3, kPlayOnce);
        supply = 100;
        return;
    }
    if (!intPower(S)) endMission(S, f.powerOffCode, Crew::Lost);
    if (!smAttached(S)) return;
    // Set even when the supply is already cut. While main power is off and only the bypass lifts
    // the lock, switchOnRefused uses this flag to keep the cell from being turned on.
    FuelCellShut[f.flag] = -1;
    // Keeps a second shut-down from repeating the sound and the UpdateBatt call.
    if (supply > 9998) return;
    playSound(S, prog_.sound, S.HdAudioPath + "\\fcellon.wav", 3, kPlayOnce);
    supply = 9999;
    prog_.systems.UpdateBatt();
}

void frmLunarForm::powerDown() {
    MissionState& S = prog_.S;
    // Done before the loops copy panel 3, so the saved copy holds these three as this step leaves
    // them, not as the crew had them.
    for (int16_t i : {15, 22, 29}) forceOff(3, i);
    const auto save = [this](int16_t panel, SwitchCells& saved, int16_t k, bool clear) {
        const std::optional<SwitchBank> bank = switchBank(panel);
        if (!bank) return;
        // Saved before clearing, or the copy would lose the position the switch had.
        saved.set(k, bank->cells.get(k));
        if (clear) forceOff(panel, k);
    };
    // Index 0 is not touched, so panel 3's RCS flow keeps its setting. Panel 1 is covered up to
    // 13, panel 3 up to 32 and panel 2 up to 37, hence the three loops.
    for (int16_t k = 1; k <= 13; ++k) {
        save(1, S.SavedCSMPanel1Switches, k, true);
        save(2, S.SavedCSMPanel2Switches, k, true);
        save(3, S.SavedCSMPanel3Switches, k, k != 3);
    }
    for (int16_t k = 14; k <= 32; ++k) {
        save(2, S.SavedCSMPanel2Switches, k, true);
        // A kept switch is still saved, only not forced off: 18 stays as it is, while 17 is saved
        // and then cleared.
        save(3, S.SavedCSMPanel3Switches, k, !keptByPowerDown(k));
    }
    for (int16_t k = 33; k <= 37; ++k) save(2, S.SavedCSMPanel2Switches, k, true);
}

void frmLunarForm::powerUp() {
    MissionState& S = prog_.S;
    playSound(S, prog_.sound, S.HdAudioPath + "\\basic.wav", 3, kPlayOnce);
    restoreFromPowerDown();
}

// Brings back cells and pictures only. No switch effect runs, so supplies, battery states and
// lamps stay as they are.
void frmLunarForm::restoreFromPowerDown() {
    MissionState& S = prog_.S;
    const auto restore = [this](int16_t panel, const SwitchCells& saved, int16_t last) {
        const std::optional<SwitchBank> bank = switchBank(panel);
        if (!bank) return;
        for (int16_t k = 1; k <= last; ++k) {
            // A switch turned on since the power-down stays on: the crew's fix of a power
            // failure turns on switches the saved copy has off.
            if (bank->cells.get(k) == kSwitchOn) continue;
            // An index outside the saved copy, or one the bank does not accept, is passed over
            // with its picture left alone.
            if (!saved.inRange(k) || !bank->cells.set(k, saved.get(k))) continue;
            // Switches already on were skipped above, so only one coming back on needs a new
            // picture.
            if (saved.get(k) == kSwitchOn && bank->images.exists(k))
                bank->images(k).loadPicture(bank->onPictures.get(k));
        }
    };
    restore(1, S.SavedCSMPanel1Switches, 14);
    restore(2, S.SavedCSMPanel2Switches, 37);
    restore(3, S.SavedCSMPanel3Switches, 33);
}

void frmLunarForm::crewToLM() {
    MissionState& S = prog_.S;
    // The reply box closes even when the transfer is then refused.
    if (FeedBack.Visible()) {
        FeedBack.setVisible(false);
        FeedBack.setEnabled(false);
    }
    if (S.LMTransferAllowed == 0) return;
    playSound(S, prog_.sound, S.HdAudioPath + "\\airgush1.wav", 3, kPlayOnce);
    flushWvMx(prog_.sound);
    // Phase and console numbers are set before Transfer runs. Leaving phase 0 also means the main
    // pump switch no longer fills the tanks.
    S.AmbienceLoop = 3;
    S.MissionPhase = 3;
    S.CurrentConsole = 1;
    S.NextConsole = 2;
    prog_.frmTime.Transfer();
}

// An unknown panel or a rejected index ends the call early; a switch without an image still gets
// its cell set.
void frmLunarForm::forceOn(int16_t panel, int16_t Index) {
    const std::optional<SwitchBank> bank = switchBank(panel);
    if (!bank || !bank->cells.set(Index, kSwitchOn) || !bank->images.exists(Index)) return;
    bank->images(Index).loadPicture(bank->onPictures.get(Index));
}
