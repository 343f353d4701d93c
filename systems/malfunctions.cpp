// The malfunction manager: the draw of an armed window, the problem's strike, its reminder, the
// fix check and the death when the crew does not fix it in time.
#include <string>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/sound_mixer.h"
#include "frame/switch_bank.h"
#include "platform/platform.h"
#include "systems/malfunction_table.h"
#include "systems/systems.h"

namespace {

// One draw in this many strikes.
constexpr int kDrawOdds = 17;
constexpr int kReminderSecond = 10;
// Both offsets are added to the row's allowance. The check must stay below the death, or the crew
// would lose its last verdict.
constexpr int kCheckAfterAllowance = 25;
constexpr int kDeathAfterAllowance = 30;
constexpr int16_t kNoProblem = 999;
constexpr int kVoiceChannel = 5;
constexpr int kMissionControlChannel = 1;
constexpr int16_t kDeathClipPause = 3;
// Problems from here on fail one second sooner for every failed check.
constexpr int16_t kFirstHastenedProblem = 11;
// Chooses the voice file prefix by number alone, so it has to agree with the vehicle column of the
// table, where the LM rows begin at 14.
constexpr int16_t kFirstLMProblem = 14;

// The HD files lie directly in their folder, the others in a subfolder of the asset drive.
std::string problemVoice(const MissionState& S, const std::string& name) {
    if (S.UseHdAudio != 0) return S.HdAudioPath + "\\" + name;
    return S.AssetDrive + "\\misscon\\problems\\" + name;
}

// Number 4 with form 'a' gives "pbcsm4a.wav", number 14 with form 'b' gives "pblm14b.wav".
std::string voiceName(int16_t number, char form) {
    const char* craft = number < kFirstLMProblem ? "pbcsm" : "pblm";
    return craft + std::to_string(number) + form + ".wav";
}

// The pointer leads into the mission state itself, so writing through it changes the lamp at once.
int16_t* lampCell(MissionState& S, ProblemLamp lamp) {
    switch (lamp.panel) {
    case LampPanel::CSM2:
        return &S.CSMPanel2Lights.at(static_cast<size_t>(lamp.index));
    case LampPanel::CSM3:
        return &S.CSMPanel3Lights.at(static_cast<size_t>(lamp.index));
    case LampPanel::LM1:
        return &S.LMPanel1Lights.at(static_cast<size_t>(lamp.index));
    case LampPanel::LM2:
        return &S.LMPanel2Lights.at(static_cast<size_t>(lamp.index));
    }
    return nullptr;
}

void setLamps(MissionState& S, std::span<const ProblemLamp> lamps, int16_t value) {
    for (ProblemLamp lamp : lamps)
        if (int16_t* cell = lampCell(S, lamp)) *cell = value;
}

// A condition outside the enum counts as not met, which makes the strike close the window.
bool startHolds(const MissionState& S, StartCondition condition) {
    switch (condition) {
    case StartCondition::None:
        return true;
    case StartCondition::EngineFailure:
        return S.OnPad == 0 && S.LESJettisoned == 0 && S.EngineBurning != 0;
    case StartCondition::EngineBurning:
        return S.EngineBurning != 0;
    case StartCondition::Coasting:
        return S.EngineBurning == 0 && S.OnPad == 0;
    case StartCondition::OffThePad:
        return S.OnPad != -1;
    }
    return false;
}

// The read-outs the inertial unit feeds: places 0..3 of each go dark with it.
constexpr Readout kIMUReadouts[] = {Readout::PitchRate,    Readout::RollRate, Readout::YawRate,
                                    Readout::BurnDuration, Readout::Velocity, Readout::Altitude};

// The CSM switches the total power loss leaves, by panel; the main-power switch of panel 3
// (index 3) is saved but stays.
bool sweepSpares(int16_t panel, int index) {
    if (panel == 3 && index == 3) return true;
    // Panels 1 and 2 are swept whole, and so is panel 3 below index 14 apart from the main-power
    // switch. Of the rest of panel 3, index 15 goes off, for example, while 16 stays.
    if (panel != 3 || index < 14) return false;
    for (int spared : {16, 18, 20, 21, 25, 27, 28, 32})
        if (index == spared) return true;
    return false;
}

} // namespace

// Each call counts as one second. While the flag isn't -1 the call is a draw for the armed
// problem; at -1 the problem is running and the call moves its clock. The flag is the caller's own
// variable, and strikeProblem writes the outcome back into it.
void Systems::WhatProblem(int16_t& Waiting_To_Clear) {
    MissionState& S = S_;
    if (Waiting_To_Clear != -1) {
        strikeProblem(Waiting_To_Clear);
        return;
    }
    const ProblemRow* row = problemRow(S.ProblemNumber);
    // The cap keeps the 16-bit counter from overflowing.
    S.ProblemSeconds =
        static_cast<int16_t>(S.ProblemSeconds < 30000 ? S.ProblemSeconds + 1 : 30000);
    // This second returns early, so a reply given now stays set and is judged on the next call.
    if (S.ProblemSeconds == kReminderSecond) {
        if (!problemReminder_.empty())
            playSound(S, sound_, problemVoice(S, problemReminder_), kVoiceChannel, kPlayOnce);
        // The second step of the engine failure: the strike stopped engine 2, and engine 1 follows
        // at the reminder.
        if (S.ProblemNumber == 2) S.EnginesRunning[1] = 0;
        return;
    }
    // This check comes whether or not the crew has replied.
    if (S.ProblemSeconds == S.ProblemAllowance + kCheckAfterAllowance) {
        WhatProblemCheck();
        return;
    }
    // The comparison can't be an equality, because a failed check may push the clock past the
    // limit. With allowance 15, a failed reply at 44 makes it 45, and the next call already counts
    // 46.
    if (S.ProblemSeconds >= S.ProblemAllowance + kDeathAfterAllowance) {
        // The verdict's code is set once the clip has played, as the crew is already lost.
        S.RunState = 0;
        S.CrewLost = -1;
        // Without a row the run still stops with the crew lost, but there is no clip or end code
        // to use.
        if (row != nullptr) {
            front_.playClip(row->deathClip, kDeathClipPause);
            endMission(S, row->endCode, Crew::Lost);
        }
        return;
    }
    if (S.ProblemReplied != 0) WhatProblemCheck();
}

void Systems::strikeProblem(int16_t& Waiting_To_Clear) {
    MissionState& S = S_;
    const auto close = [&] {
        Waiting_To_Clear = 0;
        S.ProblemNumber = kNoProblem;
    };
    // The truncated product is 1 only for a random number from 1/17 up to just below 2/17, so the
    // other draws close the window.
    const int draw = static_cast<int>(kDrawOdds * platform_.random.Rnd());
    if (draw != 1) {
        close();
        return;
    }
    Waiting_To_Clear = -1;
    S.ProblemSeconds = 0;
    // A winning draw right after one that got past this point is let go. The flag is set before
    // the vehicle and condition are tested, so a problem refused below also costs the next winning
    // draw.
    if (S.ProblemRollSkip != 0) {
        S.ProblemRollSkip = 0;
        close();
        return;
    }
    S.ProblemRollSkip = -1;
    sound_.FlushMixChannel(kMissionControlChannel);
    const ProblemRow* row = problemRow(S.ProblemNumber);
    const bool vehicleInFront =
        row != nullptr && (row->vehicle == ProblemVehicle::CSM ? front_.csm() : front_.lm());
    // The vehicle test comes first because it is false for a missing row, which keeps the
    // condition from being read through null.
    if (!vehicleInFront || !startHolds(S, row->condition)) {
        close();
        return;
    }
    // Problem 11 strikes unannounced.
    if (row->number != 11) {
        playSound(S, sound_, problemVoice(S, voiceName(row->number, 'a')), kVoiceChannel,
                  kPlayOnce);
        problemReminder_ = voiceName(row->number, 'b');
    } else {
        // Otherwise WhatProblem would play the reminder of an earlier problem at second 10.
        problemReminder_.clear();
    }
    // The row's switches go off before the effect runs, so the power loss saves its panels after
    // these have been turned.
    for (ProblemSwitch sw : row->off) front_.turnSwitchOff(sw.panel, sw.index);
    setLamps(S, row->lamps, kLampBlinking);
    applyProblemEffect(static_cast<int>(row->effect));
    S.ProblemAllowance = row->allowance;
}

void Systems::applyProblemEffect(int effect) {
    MissionState& S = S_;
    switch (static_cast<ProblemEffect>(effect)) {
    case ProblemEffect::None:
        return;
    case ProblemEffect::FuelPump:
        // UpdateFuelPump runs with switch 1 turned off and 13 not yet touched, so these three
        // lines must keep their order.
        front_.turnSwitchOff(3, 1);
        UpdateFuelPump();
        front_.turnSwitchOff(3, 13);
        if (S.CSMPanel2Switches.get(6) == kSwitchOn) {
            GasFailure();
            // Written after GasFailure so that this value is the one that stands.
            S.CSMSupplies[6] = 9999;
        }
        return;
    case ProblemEffect::HalfSecondStage:
        // Int halves downwards, negatives too.
        for (std::array<int16_t, 6>* cells : {&S.StagePropellantShown, &S.StagePropellant}) {
            // 7 becomes 3 and -7 becomes -4, where plain division would give -3.
            const int16_t v = (*cells)[1];
            (*cells)[1] = static_cast<int16_t>(v >= 0 ? v / 2 : -((-v + 1) / 2));
        }
        return;
    case ProblemEffect::EngineOut:
        S.EnginesRunning[2] = 0;
        return;
    case ProblemEffect::IMUFailure:
        for (Readout r : kIMUReadouts) front_.showReadoutPlaces(r, 0, 3, false);
        S.IMUOn = 0;
        // Velocity and altitude keep places 4 and 5 lit while their places 0 to 3 are dark.
        front_.showReadoutPlaces(Readout::Velocity, 4, 5, true);
        front_.showReadoutPlaces(Readout::Altitude, 4, 5, true);
        return;
    case ProblemEffect::GasFailure:
        if (S.CSMPanel2Switches.get(6) == kSwitchOn) {
            GasFailure();
            S.CSMSupplies[7] = 9999;
        }
        return;
    case ProblemEffect::PowerLoss: {
        S.CSMMainPowerOn = 0;
        // The empty first entry lets the panel code 1 to 3 serve as the index.
        SwitchCells* live[] = {nullptr, &S.CSMPanel1Switches, &S.CSMPanel2Switches,
                               &S.CSMPanel3Switches};
        SwitchCells* saved[] = {nullptr, &S.SavedCSMPanel1Switches, &S.SavedCSMPanel2Switches,
                                &S.SavedCSMPanel3Switches};
        // Panel 1 reaches index 13, panel 3 index 32 and panel 2 index 37.
        const int lastIndex[] = {0, 13, 37, 32};
        for (int index = 1; index <= 37; ++index)
            for (int16_t panel = 1; panel <= 3; ++panel) {
                if (index > lastIndex[panel]) continue;
                // The state is saved before the switch is turned, or the copy would hold only
                // "off". At index 20, panel 1 is skipped, panel 2 is saved and turned off, and
                // panel 3 is saved but spared.
                saved[panel]->set(index, live[panel]->get(index));
                if (!sweepSpares(panel, index)) front_.turnSwitchOff(panel, index);
            }
        return;
    }
    case ProblemEffect::Batteries: {
        // Position in this list is the battery's cell: switch 18 marks cell 0, 25 cell 1 and 32
        // cell 2. A battery whose switch isn't on keeps its state.
        constexpr int kBatterySwitches[] = {18, 25, 32};
        for (int b = 0; b < 3; ++b)
            if (S.CSMPanel3Switches.get(kBatterySwitches[b]) == kSwitchOn)
                S.CSMBatteryStates[static_cast<size_t>(b)] = 1;
        return;
    }
    case ProblemEffect::BusB:
        S.CSMBusBOn = 0;
        // Channel 4 keeps this sound off the voice channel, where the announcement has just been
        // started.
        playSound(S, sound_,
                  S.UseHdAudio != 0 ? S.HdAudioPath + "\\pwrdwn.wav"
                                    : S.AssetDrive + "\\sfx\\pwrdwn.wav",
                  4, kPlayOnce);
        return;
    case ProblemEffect::LMGauge:
        S.LMPanel2GaugeEnables[1] = 0;
        return;
    }
}

// Runs on a reply and once more shortly before the death. One switch in the wrong position is
// enough to fail it.
void Systems::WhatProblemCheck() {
    MissionState& S = S_;
    const ProblemRow* row = problemRow(S.ProblemNumber);
    // Problem 2 has no fix: the escape tower is the crew's only way out.
    if (row == nullptr || row->fix.empty()) return;
    bool fixed = true;
    for (ProblemSwitch sw : row->fix)
        if (front_.switchCell(sw.panel, sw.index) != (row->fixedOff ? kSwitchOff : kSwitchOn))
            fixed = false;
    if (fixed) {
        // The row is static data, so it can still be read below after the problem number is reset.
        S.ProblemSeconds = 0;
        S.ProblemActive = 0;
        S.ProblemNumber = kNoProblem;
        setLamps(S, row->cleared, kLampOff);
        // Only the inertial unit's effect is undone here; the state changed by other effects isn't
        // written.
        if (row->effect == ProblemEffect::IMUFailure) {
            for (Readout r : kIMUReadouts) front_.showReadoutPlaces(r, 0, 3, true);
            front_.showReadoutPlaces(Readout::Velocity, 4, 5, true);
            front_.showReadoutPlaces(Readout::Altitude, 4, 5, true);
            S.IMUOn = 1;
        }
        playSound(S, sound_, problemVoice(S, "fixpb.wav"), kVoiceChannel, kPlayOnce);
        return;
    }
    playSound(S, sound_, problemVoice(S, "nofixpb.wav"), kVoiceChannel, kPlayOnce);
    // Clears the reply so that the next second doesn't judge it again; the crew has to answer
    // anew.
    S.ProblemReplied = 0;
    // For problem 12 a failed check at 40 makes the clock 41, so the death at 45 comes four calls
    // later instead of five.
    if (row->number >= kFirstHastenedProblem) ++S.ProblemSeconds;
}
