// The countdown: mission control's script from T-6 minutes to the tower clear. Each row is one
// step, run once when the clock reaches it: its calls in order, then its remarks, its checklist
// line, the switch it names and the wait it starts, and last whatever else the row does.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "timeline/steps.h"

namespace {

using timeline::Step;

// One call of a row: a voice from the hard-disk folder, or (no file) a piece of chatter, which
// takes channel 5 from whatever the row played there.
struct Call {
    // An empty name is what marks chatter. countdownStep then reads only the gate, and channel and
    // mode have no effect.
    std::string_view file;
    Gate gate = Gate::None;
    // Voices that share a row sit on different channels, as at -185 with 5 for the time call and 1
    // for the instruction. Channel 0 carries the loops.
    int16_t channel = 1;
    int16_t mode = kPlayOnce;
};

constexpr Call voice(std::string_view file, int16_t channel = 1, int16_t mode = kPlayOnce) {
    return {file, Gate::None, channel, mode};
}
// A call made only while the primary dial is on the station mission control asked for.
constexpr Call tuned(std::string_view file, int16_t channel = 1) {
    // Off the station the crew misses the call, but the row's remarks, checklist line, switch and
    // wait still come, since countdownStep does not gate those.
    return {file, Gate::Tuning, channel, kPlayOnce};
}
constexpr Call kChatter{};
constexpr Call kTunedChatter{{}, Gate::Tuning};
// Ungated, so it plays wherever the dial stands. The engine loop started at ignition uses the same
// channel 0.
constexpr Call kCabinLoop = voice("\\CSM10SEC.wav", 0, kPlayLoop);

// Lies outside the checklist numbers of the table, 1 to 23, and tells countdownStep to leave the
// checklist alone.
constexpr int16_t kChecklistKept = -2;

// Each default means "do nothing", so a row writes only the fields it needs. Designated
// initializers must follow the order of declaration, so moving a field here means reordering the
// rows that use it.
struct Row {
    // Seconds relative to liftoff, negative before it: -360 is T-6 minutes. The match is exact, so
    // a row runs only if the step is called with this very value.
    int16_t clock;
    std::vector<Call> calls{};
    std::vector<std::string_view> remarks{}; // none: the remarks stay as they are
    int16_t checklist = kChecklistKept;
    std::optional<SwitchRef> names{}; // the switch mission control waits for
    // Separate from the switch's name so that the crew can get time to act: the row at -275 names
    // switch 23 and the one at -270 starts the wait. The row at -225 does both at once.
    bool startsWait = false;
    // Runs after everything else in the row, so what it writes to the mission state has the last
    // word.
    void (*effects)(Program&, Step&) = nullptr;
};

// The crew cannot turn either dial until stationsAnnounced enables them again at -290.
void radiosLocked(Program& prog, Step&) {
    prog.frmLunar.RadioPrime.setEnabled(false);
    prog.frmLunar.RadioSecond.setEnabled(false);
}

// The console wakes up: cabin sound, the first guidance picture, the second radio's read-out on
// its fifth position, and the AOS lamp lit for the first reply.
void consoleUp(Program& prog, Step&) {
    MissionState& S = prog.S;
    frmLunarForm& csm = prog.frmLunar;
    S.AmbienceLoop = 1;
    csm.showGNCSPicture(0);
    csm.GNCS.setTop(2100);
    csm.GNCS.setLeft(2235);
    // These are the read-out's digits, 125.8 on channel 212, and they belong to position 5 set
    // below. Change the position and the digits together, or the dial and its read-out disagree at
    // the start.
    constexpr std::array<int, 4> kFrequency{1, 2, 5, 8};
    constexpr std::array<int, 3> kChannel{2, 1, 2};
    for (size_t i = 0; i < kFrequency.size(); ++i)
        csm.imgfreq2(static_cast<int>(i)).setPicture(prog.frmTime.imgdnum(kFrequency[i]).Picture());
    for (size_t i = 0; i < kChannel.size(); ++i)
        csm.imgchan2(static_cast<int>(i)).setPicture(prog.frmTime.imgdnum(kChannel[i]).Picture());
    S.SecondDialPosition = 5;
    csm.imgCSM3Aos.setVisible(true);
}

void consoleShown(Program& prog, Step&) {
    prog.frmTime.ShowPic(0);
}

// The row's own call, Sim1c, goes out first because effects run last. The wait itself starts with
// the row at -315.
void replyAsked(Program&, Step& step) {
    step.prepareReply();
}

// The radios are handed to the crew, and mission control names the stations it will use.
void stationsAnnounced(Program& prog, Step&) {
    // Undoes radiosLocked. The dials must be free before -275, where the first tuned call comes,
    // so the crew has 15 seconds to find the station.
    frmLunarForm& csm = prog.frmLunar;
    csm.RadioPrime.setEnabled(true);
    csm.RadioSecond.setEnabled(true);
    Step::hidden(csm.imgCSM3Aos);
    Step::hidden(csm.FeedBack);
    csm.FeedBack.setText("");
    prog.timeline.PlayRadioFreq();
}

// The main pump is asked for with the wait already five seconds old: the first reminder comes
// at the next tick unless the pump is on.
void pumpAwaitedLate(Program& prog, Step&) {
    // This works because countdownStep calls startWait before the effects, so the 5 is written
    // last. Moving it ahead of startWait could lose the head start.
    prog.S.AwaitSeconds = 5;
}

void gimbalSetAnnounced(Program& prog, Step&) {
    // With the dial elsewhere no set is drawn or spoken, and AssignedGimbalSet keeps its earlier
    // value. The burn label is set either way.
    if (gateOpen(prog.S, Gate::Tuning)) prog.timeline.PlayGimbalSet();
    prog.S.GimbalBurnLabel = std::string("1");
}

void firstBurnChecked(Program& prog, Step&) {
    // Index 0 selects the first entry of kGimbalFailures, which has no clip and spares the crew. A
    // failed gimbal check from here on is judged as the burn on the pad.
    prog.S.GimbalBurnIndex = 0;
}

// Used by the rows at -65 and -15. The second run writes the same 1 again, and ignition then
// raises it to 2.
void firstStageReady(Program& prog, Step&) {
    prog.S.StageStates[1] = 1;
}

void configurationChecked(Program& prog, Step&) {
    prog.S.AmbienceLoop = 0;
    prog.timeline.LaunchProfile();
}

// Ignition of the first stage, or, with the engine breaker open, the launch called off.
void ignition(Program& prog, Step& step) {
    MissionState& S = prog.S;
    // Tested before anything is lit, so a launch called off here leaves no burning engine, no
    // shaking panel and no engine sound. The crew's state is kept as it was.
    if (S.EngineBreakerOn == 0) {
        endMission(S, 0, Crew::Unchanged);
        return;
    }
    S.StageStates[1] = 2;
    S.EngineBurning = -1;
    S.PanelShake = 2;
    S.AmbienceLoop = 5;
    // Ungated, so the engines are heard even off the station. The row at 5 starts the same loop on
    // the same channel again.
    step.voice("\\2sateng.wav", Gate::None, 0, kPlayLoop);
    // The engines are numbered 1 to 5 and used directly as indexes, so cell 0 is not touched and
    // the container needs at least six cells.
    for (int engine = 1; engine <= 5; ++engine) S.EnginesRunning[static_cast<size_t>(engine)] = 1;
    Step::shown(prog.frmLunar.imgStageIgnition);
    S.ExternalCameraAvailable = 0;
    S.ReentryFramesOn = 0;
    step.remarks({"S-1C ENGINE INGITION", " GYROS ONLINE", " WATER SUPPRESSION ACTIVE"});
}

void liftoff(Program& prog, Step&) {
    MissionState& S = prog.S;
    // Down from the 2 set at ignition.
    S.PanelShake = 1;
    S.AltitudeCountOn = 1;
    S.AltitudeStep = 24;
    S.VelocityCountOn = 1;
    S.VelocityStep = 1;
    // From here a refused or missing reply costs the crew: CheckResponseCall ends the mission with
    // them alive while OnPad is set and lost once it is 0. Crude replies in CheckResponse follow
    // the same rule.
    S.OnPad = 0;
    S.trace("liftoff");
}

void towerCleared(Program& prog, Step&) {
    prog.S.VWarningOn = 1;
}

// Rows stand in clock order for the reader; the search does not need it. Two rows with the same
// clock would not both run, because the first one found wins. Within a row the order of calls
// counts: at -310 the chatter comes after t-500.wav on channel 5 and takes that channel from it,
// while at -185 the chatter comes first and t300.wav follows it.
const std::vector<Row> kCountdown = {
    {.clock = -360, .effects = radiosLocked},
    {.clock = -355, .calls = {kCabinLoop, voice("\\launch1.wav"), kChatter}, .effects = consoleUp},
    {.clock = -350, .effects = consoleShown},
    {.clock = -345, .calls = {voice("\\launch2.wav"), kChatter}},
    {.clock = -335, .calls = {kChatter, voice("\\Sim1b.wav"), kChatter}},
    {.clock = -330, .calls = {voice("\\Sim1c.wav"), kChatter}, .effects = replyAsked},
    {.clock = -315, .startsWait = true},
    {.clock = -310, .calls = {kChatter, voice("\\Sim1e.wav"), voice("\\t-500.wav", 5), kChatter}},
    {.clock = -300, .calls = {voice("\\Sim1f.wav"), kChatter}, .checklist = 1},
    {.clock = -290, .effects = stationsAnnounced},
    {.clock = -275,
     .calls = {kCabinLoop, kChatter, tuned("\\MC03.wav")},
     .remarks = {"COMMAND MODULE ACTIVATION"},
     .checklist = 2,
     .names = CSM2(23)},
    {.clock = -270, .startsWait = true},
    {.clock = -265,
     .calls = {kChatter, tuned("\\MC04.wav")},
     .remarks = {"S-2 HYDROGEN PURGE ACTIVATION", "S-2 AMPS 12.6 221.9 VOLTS"},
     .checklist = 3,
     .names = CSM2(4)},
    {.clock = -260,
     .remarks = {"S-1C EXTERNAL POWER 220.V 35.6 AMPS", "UPDATING IMU DATA"},
     .startsWait = true},
    {.clock = -255,
     .calls = {kChatter, tuned("\\MC05.wav"), kCabinLoop},
     .remarks = {"GIMBAL MOTORS TO PRE-HEAT", "S-2 LOX TANK 2 HIGH TEMP"},
     .checklist = 4,
     .names = CSM2(3)},
    {.clock = -250,
     .calls = {kChatter},
     .remarks = {"FUEL CELL LOAD TEST ACTIVATION", "SPS AMPS 12.6 121.9 VOLTS"},
     .startsWait = true},
    {.clock = -245,
     .calls = {tuned("\\t400.wav", 5), tuned("\\MC06.wav")},
     .remarks = {"ACTIVATION OF BATTERY CELL TEST", "PROCEED SPS DC CIRCUT LOAD"},
     .checklist = 5,
     .names = CSM2(2)},
    {.clock = -240,
     .calls = {kChatter},
     .remarks = {"S4B EXTERNAL POWER 225V 21.3 AMPS"},
     .startsWait = true},
    {.clock = -235,
     .calls = {tuned("\\MC07.wav")},
     .remarks = {"FUELCELL LOAD TEST COMPLETE", "LAUNCH TERMINATION PYROS ARMED"},
     .checklist = 6,
     .names = CSM3(17)},
    {.clock = -230,
     .calls = {kTunedChatter},
     .remarks = {"S-1C TANK PRESS TEST COMPLETE", "FUEL TANK PURGE ACTIVE"},
     .startsWait = true},
    {.clock = -225,
     .calls = {tuned("\\MC08.wav")},
     .remarks = {"S-2 PRESS TEST COMPLETE"},
     .checklist = 7,
     .names = CSM3(6),
     .startsWait = true},
    {.clock = -220,
     .calls = {kChatter},
     .remarks = {"S-1C HYDROGEN PUGRE COMPLETE"},
     .startsWait = true},
    {.clock = -215,
     .calls = {tuned("\\MC09.wav")},
     .remarks = {"S-1C NOMINAL LOX FLIGHT PRESSURE", " S-1C NOMINAL HYDROGEN FLIGHT PRESSURE"},
     .checklist = 8,
     .names = CSM3(27)},
    {.clock = -210,
     .calls = {kChatter},
     .remarks = {"S-2 NOMINAL LOX FLIGHT PRESSURE", " S-2 NOMINAL HYDROGEN FLIGHT PRESSURE"},
     .startsWait = true},
    {.clock = -205,
     .calls = {kChatter},
     .remarks = {"S4-B NOMINAL LOX FLIGHT PRESSURE", " S-4B NOMINAL HYDROGEN FLIGHT PRESSURE"}},
    {.clock = -200,
     .calls = {tuned("\\t320.wav"), kChatter},
     .remarks = {"SPS NOMINAL LOX FLIGHT PRESSURE", " S-4B NOMINAL HYDROGEN FLIGHT PRESSURE"}},
    {.clock = -195,
     .calls = {tuned("\\MC10.wav")},
     .remarks = {"S-1C ENGINE PREP COMPLETE", "S-1C AMPS 14.3 125.9 VOLTS"}},
    {.clock = -190,
     .calls = {kChatter},
     .remarks = {"S-2C LOX TOPPING", "UHF DOWNLINK CHECK COMPLETE", "S-BAND CHECK COMPLETE"},
     .checklist = 9,
     .names = CSM3(1),
     .startsWait = true,
     .effects = pumpAwaitedLate},
    {.clock = -185,
     .calls = {kChatter, tuned("\\t300.wav", 5), tuned("\\MC11.wav")},
     .remarks = {"H-20 PRESS COMPLETE", " HYDROGEN PRESS COMPLETE", "HYDRO 21PSI FLT PRESS"},
     .checklist = 10,
     .names = CSM3(20)},
    {.clock = -175,
     .calls = {tuned("\\MC12.wav"), kTunedChatter},
     .remarks = {"LM FLIGHT PREP COMPLETE", " LM 112 VOLTS 18 AMPS", " LM RCS TOPPING"},
     .checklist = 11,
     .names = CSM3(11)},
    {.clock = -165,
     .calls = {kChatter, tuned("\\MC13.wav")},
     .remarks = {"COMPUTER GIMBAL ROTATION ACTIVE", " ENGINE 2 GIMBAL MOTOR ROTATING"},
     .checklist = 12,
     .names = CSM3(18)},
    {.clock = -155,
     .calls = {tuned("\\MC14.wav"), kTunedChatter},
     .remarks = {"SPS 227.V 21.8 AMPS", " S-2 225.V 20.9 AMPS", " S-1C 228.V 19.6 AMPS",
                 " S-4B 221.V 18.7 AMPS"},
     .checklist = 13,
     .names = CSM3(13)},
    {.clock = -150,
     .calls = {tuned("\\t230.wav", 5)},
     .remarks = {"HYDROGEN S-1C TOPPING", " S-1C LOX TOPPING", "S-1C LOX 21PSI FLT PRESS"}},
    {.clock = -145,
     .calls = {tuned("\\MC15.wav"), kTunedChatter},
     .remarks = {"CSM RCS PRESS COMPLETE", " MEMORY DELTA C-12", " AUTO REBOOT & DOWNLOAD"},
     .checklist = 14,
     .names = CSM2(9)},
    {.clock = -135,
     .calls = {tuned("\\t210.wav", 5), tuned("\\MC16.wav"), kTunedChatter},
     .remarks = {"FUELCELL 1 2 3 HIGH PRESS", " F-CELL OIL TEMP NOMINAL", "F-CELL 127.5 V"},
     .checklist = 15,
     .names = CSM3(9)},
    {.clock = -130,
     .calls = {kChatter},
     .remarks = {"PRIMARY COMPUTER UP-LOADING PRE-LAUNCH DATA", " ROLL PGM LOADING UPDATES"},
     .startsWait = true},
    {.clock = -125,
     .calls = {tuned("\\MC19.wav"), kTunedChatter},
     .remarks = {"PRIME & BK-UP COMPUTER IMU REF. CHECK", " S-2 NOMINAL HYDROGEN FLIGHT PRESSURE"},
     .checklist = 16,
     .names = CSM2(17)},
    {.clock = -115,
     .remarks = {"GIMBAL MOTORS ARMED", "FIRE PREVENTION ARMED"},
     .effects = gimbalSetAnnounced},
    {.clock = -105,
     .calls = {tuned("\\MC20.wav"), kTunedChatter},
     .remarks = {"AQUIRED GIMBLE RATE DATA", " GIMBAL MOTORS ACTIVE", "RANGE GO FOR LAUNCH"},
     .names = CSM2(1),
     .startsWait = true,
     .effects = firstBurnChecked},
    {.clock = -95,
     .calls = {tuned("\\MC21.wav"), kTunedChatter},
     .remarks = {"GYROS AT FLIGHT SPEED", " GYROS ACCEPTING DATA", "UPLINK COMPLETE"},
     .checklist = 17,
     .names = CSM3(2),
     .startsWait = true},
    {.clock = -85,
     .calls = {tuned("\\MC22.wav"), kTunedChatter},
     .remarks = {"COMPUTER DOWNLOAD INGITION SECQUENCE PGM", "CELL TEST COMPLETE",
                 "INTERNAL LOAD TEST ACTIVE"},
     .checklist = 18,
     .names = CSM2(6),
     .startsWait = true},
    {.clock = -75,
     .calls = {tuned("\\MC23.wav"), kTunedChatter},
     .remarks = {"ACTIVE COMPUTER C&W SYSTEM SCAN", " PRIMAR & BK-UP IN SYNC",
                 "ASCENT SOFTWARE LOADING"},
     .checklist = 19,
     .names = CSM2(29)},
    {.clock = -65,
     .calls = {tuned("\\MC24.wav"), tuned("\\prestart.wav", 5), kTunedChatter},
     .remarks = {"S-1C TANKING STOP", " S-2 TANKING STOP", " S-4B TANKING STOP",
                 " SPS TANKING STOP"},
     .checklist = 20,
     .names = CSM1(9),
     .effects = firstStageReady},
    {.clock = -55,
     .calls = {tuned("\\MC25.wav"), tuned("\\autoarm.wav", 5), kTunedChatter},
     .remarks = {"CRYOS AT FLIGHT PRESSURE", " S-2 POWER SURGE 231 VOLTS", "HOUSTON AIR 1 ACTIVE"},
     .checklist = 21,
     .names = CSM1(8),
     .startsWait = true},
    {.clock = -50,
     .calls = {tuned("\\MC26.wav"), tuned("\\T45.wav", 5), kTunedChatter},
     .remarks = {"VOLTAGE SURGE DETECTED", " DAMPING ACTIVATED", " SATURN VOLTS LOAD TEST ACTIVE",
                 " SATURN AMP LOAD TEST COMPLETE"},
     .checklist = 22},
    {.clock = -40,
     .calls = {tuned("\\MC27.wav"), kTunedChatter},
     .remarks = {"COMPUTER PAD DISCONNECT", " NO UPDATES ACCEPTED", " PAD DATA FLOW TERMINATED"},
     .checklist = 23,
     .names = CSM1(10)},
    {.clock = -30,
     .calls = {tuned("\\t30chck.wav"), kTunedChatter},
     .remarks = {"LAUNCH SEQUENCER ACTIVE", " SATURN AT FLIGHT PRESSURE",
                 " LM CRYO AT FLIGHT PRESS"}},
    {.clock = -15,
     .calls = {tuned("\\guidint1.wav"), kTunedChatter},
     .remarks = {"GUIDANCE INTERNAL", " WHITE ROOM ACCESS ARM ROTATING",
                 " TRACKING NETWORK SUPPORT LAUNCH"},
     .effects = firstStageReady},
    {.clock = -10,
     .calls = {tuned("\\t10.wav"), kTunedChatter},
     .remarks = {"S-1C 220 VOLTS 35.6 AMPS", " S-2 221.VOLTS 31.1 AMPS",
                 " S-4B 119.VOLTS 27.4 AMPS", " SPS 112.VOLTS 19.1 AMPS"},
     .effects = configurationChecked},
    {.clock = -5, .effects = ignition},
    {.clock = 0,
     .calls = {tuned("\\lnchstrt.wav")},
     .remarks = {"PAD DISCONNECT ACTIVE", " S-1C INTERNAL", " S-2 INTERNAL", " S-4B INTERNAL"},
     .effects = liftoff},
    {.clock = 5,
     .calls = {tuned("\\hcontrol.wav"), voice("\\2sateng.wav", 0, kPlayLoop)},
     .remarks = {"TOWER CLEAR...HOUSTON CONTROLLING", " LAUNCH COMMIT", "RADAR TRACKING"},
     .effects = towerCleared},
};

} // namespace

// Finds the row for this clock and plays it in a fixed order: calls, remarks, checklist, switch,
// wait, effects. It keeps no record of rows already run, so a second call with the same clock
// repeats the whole step.
void Timeline::countdownStep(int16_t clock) {
    const auto row = std::find_if(kCountdown.begin(), kCountdown.end(),
                                  [clock](const Row& r) { return r.clock == clock; });
    // Most seconds have no row; -354, for example, ends here with nothing changed.
    if (row == kCountdown.end()) return;

    Step step(prog_);
    // The gate is looked at anew for each call. A voice hands its gate on to the step, whereas
    // chatter is tested here, because UpdateRadioChat takes no gate.
    for (const Call& call : row->calls) {
        if (!call.file.empty())
            step.voice(call.file, call.gate, call.channel, call.mode);
        else if (gateOpen(prog_.S, call.gate))
            UpdateRadioChat();
    }
    // An empty list leaves the old remarks on show instead of clearing them, as at -345.
    if (!row->remarks.empty()) step.remarkLines(row->remarks);
    if (row->checklist != kChecklistKept) step.checklist(row->checklist);
    // The switch is named before the wait starts, so a row that does both, such as -225 with
    // CSM3(6), waits for its own switch and not the one named earlier.
    if (row->names) step.awaitSwitch(*row->names);
    if (row->startsWait) step.startWait();
    // A row without an effect holds a null pointer, hence the test. Ignition depends on this place
    // at the end: its row has no remarks of its own, and the effect writes them only when the
    // engines really light.
    if (row->effects) row->effects(prog_, step);
}
