// The lunar-orbit and descent script (clocks 965 to 1499): the loss of signal after the orbit
// insertion, the stir check, the crew's move into the LM and its activation checklist, the
// burn-5 settings, the undocking, the pre-descent check, the powered descent and the time in
// which the crew must take over the landing approach.
#include <string>

#include "frame/program.h"
#include "timeline/rate_readouts.h"
#include "timeline/steps.h"

namespace {

using enum Gate;
using timeline::kDraw10;
using timeline::kDraw2;
using timeline::kDraw5;

// Each pattern has three rows of four places. In the patterns here the last two places of a row
// are kDraw10, so the patterns differ only in the first two: the third row's second place is
// kDraw5 at 1010 and kDraw2 at 1340.
constexpr timeline::RatePattern kRatesAt1010{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, kDraw5, kDraw10, kDraw10}};
constexpr timeline::RatePattern kRatesAt1340{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, kDraw2, kDraw10, kDraw10}};
constexpr timeline::RatePattern kRatesAt1400{
    {6, 3, kDraw10, kDraw10}, {3, 0, kDraw10, kDraw10}, {0, kDraw5, kDraw10, kDraw10}};
constexpr timeline::RatePattern kRatesAt1475{
    {7, 2, kDraw10, kDraw10}, {0, 2, kDraw10, kDraw10}, {0, 1, kDraw10, kDraw10}};

// The LM switches the script turns on for a crew that has moved in: the panel-2 breaker,
// battery 2, the radio power and the oxygen supply.
constexpr int16_t kSwitchOnOrder[] = {19, 28, 13, 25};

// Scales Rnd() by n and cuts off the fraction, which gives 0 to n - 1 as long as Rnd() stays at or
// above 0 and below 1. With n = 4, a value of 0.74 gives 2.96 and so 2. The callers' case numbers
// and offsets count on a result that never reaches n.
int draw(Program& prog, int n) {
    return static_cast<int>(n * prog.app.platform().random.Rnd());
}

// The LM's problems drawn at 1175: the first two of four draws arm one, the others disarm.
void lmMalfunctionDraw1(Program& prog, timeline::Step& step) {
    // Draws 0 and 1 pick problems 18 and 19, while 2 and 3 both fall to the default, so half the
    // games get no problem here. The default writes 0 outright, which also drops whatever was
    // armed before clock 1175.
    switch (draw(prog, 4)) {
    case 0:
        step.armMalfunction(18);
        break;
    case 1:
        step.armMalfunction(19);
        break;
    default:
        prog.S.ProblemArmed = 0;
        break;
    }
}

// At 1360 one of three LM problems is always armed.
void lmMalfunctionDraw2(Program& prog, timeline::Step& step) {
    // The draw gives 0, 1 or 2, so the problem is 15, 16 or 17, a range that does not overlap 18
    // and 19 from the earlier draw. Widening the draw to 4 would bring in 18.
    step.armMalfunction(static_cast<int16_t>(15 + draw(prog, 3)));
}

// Pressed as the crew would, past the LM's power lock; a switch already on stays on.
void lmSwitchOn(Program& prog, timeline::Step& step) {
    // The switches are handled in the order of kSwitchOnOrder, and each one is tested just before
    // its own press, so a press that also changes a later switch is taken into account.
    for (int16_t index : kSwitchOnOrder) {
        if (step.isOn(LM3(index))) continue;
        // The bypass is raised for one press and dropped straight after it, so the crew's own
        // presses meet the power lock again. Leaving the loop between these lines would keep the
        // lock open for the rest of the game.
        prog.S.PowerLockBypassed = -1;
        step.press(LM3(index));
        prog.S.PowerLockBypassed = 0;
    }
}

// The powered descent begins: the descent engine lights, the altitude read-out counts down,
// and LM panel-2 switch 9 now opens the landing approach, not a docking.
void descentStart(Program& prog, timeline::Step& step) {
    MissionState& S = prog.S;
    step.voice("\\DESNTENG.wav", Gate::Primary);
    // The engine counts as firing from here until main5 clears the flag at 1670, after a landing.
    // The ascent raises it again at 1945 and clears it at 2020.
    S.LMEngineFiring = -1;
    S.PanelShake = 1;
    S.AmbienceLoop = 2;
    // The engine loop is started with Gate::None, apart from the spoken call above, which goes
    // through the Primary gate.
    step.voice("\\lmengine.wav", Gate::None, 0, kPlayLoop);
    prog.timeline.LMDescentCountOn = -1;
    // These two flags decide what panel-2 switch 9 opens, so they are changed together. Main5
    // reverses them in two steps: it clears LandingPending at 1910 and raises DockingPending at
    // 2060. LandingPending is settled before AscentCheck runs, both here and at 1910.
    S.LandingPending = -1;
    S.DockingPending = 0;
    prog.systems.AscentCheck();
    S.EightBallSpinning = 1;
    // The path plot started here runs on through the landing and the ascent; main5 stops it at
    // 2030.
    S.PathPlotRunning = -1;
    S.CurvedPathMode = 0;
}

} // namespace

// Runs the events of one clock value. A case fires only when MissionClock equals its number
// exactly: a value in between does nothing, and a clock moved past a case skips its events. No
// case is remembered as done, so a second call at the same clock runs it again. Cases work
// together through MissionState, where one raises a flag and a later one drops it or tests it, so
// moving a case means checking its partners too.
void Timeline::main4() {
    MissionState& S = prog_.S;
    // The Step is built anew on each call and is gone when the call returns. What a later case
    // needs has to be kept in MissionState, the timeline's own members or the forms.
    timeline::Step step(prog_);
    switch (S.MissionClock) {
    case 965:
        step.voice("\\OMNIBAND.wav", Second);
        step.voice("\\2sateng.wav", None, 0, kPlayLoop);
        step.remarks({"UHF LOS", "VHF AOS", "S-BAND LOS"});
        S.AmbienceLoop = 0;
        S.PanelShake = 1;
        S.LinkUsesBravo = 0;
        S.EightBallSpinning = 1;
        break;
    case 970:
        step.voice("\\MC160.wav", Tuning);
        step.remarks({"TANK 1 PRESS LOW", "TANK 2 PRESS LOW", "O2 FLOW LOW"});
        // Resetting both stir switches here means that the check at 990 looks at what the crew has
        // done since. The crew has from clock 970 to 990 to turn on both.
        step.reset(CSM3(14)); // TANK-A STIR
        step.reset(CSM3(21)); // TANK-B STIR
        break;
    case 980:
        S.EngineBurning = 0;
        step.voice("\\MCLOS1.wav", Primary);
        S.AmbienceLoop = 1;
        step.driveVoice("\\SFX\\CSM10SEC.wav", None, 0, kPlayLoop);
        S.PanelShake = 0;
        S.EightBallSpinning = 0;
        S.RestartAmbience = -1;
        // Entry 4 is the SPS. It goes to 0 as the orbit insertion burn ends, and main5 sets it
        // back to 1 at 2275, ahead of the burn home.
        S.StageStates[4] = 0;
        step.remarks({"UHF LOS", "VHF LOS", "S-BAND LOS"});
        // Loss of signal is a pair of cases: raised here and dropped at 985, five clocks later.
        // The same pairing is used at 1410 and 1415, and in main5 at 1985 and 1990 and at 2030 and
        // 2040. Removing the second case of a pair would leave the signal lost.
        S.SignalLost = -1;
        break;
    case 985:
        S.SignalLost = 0;
        break;
    case 990:
        // Both tanks must have been stirred; one switch on and one off still leads to the failure
        // branch with its clip and death(20).
        if (step.isOn(CSM3(14)) && step.isOn(CSM3(21))) {
            step.voice("\\MCAOS.wav", Primary);
            Recycle(3);
            step.remarks({"TUNNEL PRESS NOMINAL", "14.2 PSI", "12.5 VOLTS LIGHTING ACTIVE"});
            // A reply takes two cases: prepareReply here and startWait at 995. The pair returns at
            // 1380 and 1390, and in main5 at 1995 and 2000 and at 2045 and 2050, so the two need
            // to be moved together.
            step.prepareReply();
        } else {
            S.RunState = 0; // before the clip: the verdict follows it
            step.clip("death\\shot17.avi");
            step.death(20);
        }
        // The switches are reset after the test and on both outcomes. Done any earlier, the reset
        // would wipe the very positions that the test reads.
        step.reset(CSM3(14));
        step.reset(CSM3(21));
        break;
    case 995:
        step.startWait();
        break;
    case 1000:
        step.voice("\\GOTOLM.wav", Primary);
        S.LMWindowDriftOn = -1;
        step.driveVoice("\\SFX\\CSM10SEC.wav", None, 0, kPlayLoop);
        step.remarks({"UHF LOS", "VHF AOS", "S-BAND LOS"});
        step.checklist(28);
        // Fills the four reserves, 0 to 3, before the crew can move across. The value 35000 is
        // above 32767, the most an int16_t can hold, so the array needs a wider element type.
        for (int b = 0; b <= 3; ++b) S.LMBatteryReserves[b] = 35000;
        S.LMTransferAllowed = -1; // CSM panel-3 switch 26 now takes the crew into the LM
        break;
    case 1010:
        // This is the deadline for the move that 1000 allowed, ten clocks later. A crew already in
        // the LM has the way across closed and its switches set; for a crew still in the CSM,
        // LMTransferAllowed is left as it is.
        if (prog_.front.csm()) {
            // Still in the CSM: the activation is aborted, and the crew may still move across.
            S.MissionPhase = 10;
            S.AbortPending = -1;
            step.voice("\\brakaway.wav", None, 3);
        } else {
            S.LMTransferAllowed = 0;
            lmSwitchOn(prog_, step);
            // The bands are changed as a pair, Bravo off and Omni on. OmniBandOn must be exactly
            // -1 for on, because main5 uses it as a bit mask at 1720.
            S.BravoBandOn = 0;
            S.OmniBandOn = -1;
        }
        timeline::showLMRates(prog_, kRatesAt1010);
        break;
    case 1015:
        step.voice("\\MC63.wav", Primary);
        step.voice("\\lm10sec.wav", None, 0, kPlayLoop);
        step.remarks({"UHF AOS", "VHF AOS", "S-BAND AOS"});
        step.checklist(30);
        break;
    case 1025:
        timeline::Step::hidden(prog_.frmLander.imgLM3AOS);
        // PlayRadioFreq takes no gate argument, unlike step.voice, so the Primary gate is tested
        // by hand. The same goes for PlayGimbalSet, ThrustDuration and ThrustPercent further on.
        if (gateOpen(S, Primary)) PlayRadioFreq();
        break;
    case 1040:
        step.voice("\\MC65a.wav", Primary);
        step.remarks({"02 PRESS LOW", "HYDRO HIGH", "S-BAND AOS"});
        break;
    case 1045:
        step.voice("\\MC65.wav", Primary);
        step.voice("\\lm10sec.wav", None, 0, kPlayLoop);
        step.remarks({"21.2 VOLTS", "11.1 AMPS", "BATTS ACTIVE"});
        step.checklist(32);
        S.AmbienceLoop = 3;
        break;
    // From here the checklist line is the item the call's file is numbered by.
    case 1055:
        step.voice("\\MC67.wav", Primary);
        step.remarks({"LOX TANK 2 OFF", "ANT 1 DEPLOY", "INVERT ON"});
        step.checklist(34);
        break;
    case 1065:
        step.voice("\\MC86.wav", Primary);
        step.remarks({"CRYO PRESS", "8 BALL ACTIVE", "IMU ACTIVE"});
        // The checklist numbers do not rise with the clock: from 1055 to 1095 they run 34, 44, 39,
        // 33, 35. An item for a new case therefore cannot be found by adding one to the item
        // before.
        step.checklist(44);
        break;
    case 1075:
        step.voice("\\MC82.wav", Primary);
        step.remarks({"BUSS A 11.1 VOLTS", "BUSS B 10.2 VOLTS", "BUSS C 12.1 VOLTS"});
        step.checklist(39);
        break;
    case 1085:
        step.voice("\\MC66.wav", Primary);
        step.remarks({"LANDING UPLOAD", "GIMBAL UPLOAD", "CPU RESTART"});
        step.checklist(33);
        break;
    case 1095:
        step.voice("\\MC68.wav", Primary);
        step.remarks({"CABIN TEMP ACTIVE", "FIRE DECT ACTIVE", "BK-UP CPU ACTIVE"});
        step.checklist(35);
        break;
    case 1105:
        step.voice("\\MC69.wav", Primary);
        step.remarks({"IMU AQUIRE DATA", "GYROS ACTIVE"});
        prog_.systems.updateAlt();
        step.checklist(36);
        break;
    case 1115:
        step.voice("\\MC70.wav", Primary);
        step.remarks({"LM SYS TEST"});
        step.checklist(37);
        break;
    case 1125:
        step.voice("\\MC71.wav", Primary);
        step.remarks({"GNCS OPS", "IMU 2 VOLTS LOW"});
        step.checklist(38);
        break;
    case 1135:
        step.voice("\\MC72.wav", Primary);
        step.remarks({"GNCS ACCEPT DATA", "CPU UPDATING S-BAND"});
        break;
    case 1145:
        step.remarks({"GIMBLE MOTOR ACTIVE", "MOTOR PRE-HEAT"});
        if (gateOpen(S, Primary)) PlayGimbalSet();
        // The label carries the burn's number counted from 1, while GimbalBurnIndex, set at 1160,
        // counts from 0: label 5 goes with index 4. The label is written even when the gate is
        // closed and the settings are not read out.
        S.GimbalBurnLabel = std::to_string(5);
        break;
    case 1160:
        S.GimbalBurnIndex = 4;
        step.voice("\\MC73.wav", Primary);
        step.remarks({"DATA 3 DUMP", "UPLOADING", "PRIME LOCKED"});
        break;
    case 1170:
        step.voice("\\MC83.wav", Primary);
        step.remarks({"FUEL PUMP PRE-HEAT"});
        step.checklist(40);
        break;
    case 1175:
        lmMalfunctionDraw1(prog_, step);
        break;
    case 1180:
        step.voice("\\MC84.wav", Primary);
        step.remarks({"PUMP 2 STAND-BY", "HIGH 02 FLOW RATE", "S-BAND LOS"});
        step.checklist(41);
        break;
    case 1190:
        step.voice("\\MC84a.wav", Primary);
        step.remarks({"TANK 1 PURGE", "B BUS 12.1 VOLTS", "LOAD TEST ACTIVE"});
        step.checklist(42);
        break;
    case 1200:
        step.voice("\\MC85.wav", Primary);
        step.remarks({"FUEL FLOW LOW", "SPILL TANK OPEN", "IMU ACTIVE"});
        step.checklist(43);
        break;
    case 1210:
        step.voice("\\MC93.wav", Primary);
        step.remarks({"IMU UPDATE", "C BUSS 11.2 VOLTS", "A BUSS 9.5 VOLTS"});
        step.checklist(45);
        break;
    case 1220:
        step.voice("\\MC94.wav", Primary);
        step.remarks({"TANK 1 FLOW", "PUMP 2 ACTIVE"});
        step.checklist(46);
        break;
    case 1230:
        step.voice("\\MC95.wav", Primary);
        step.remarks({"RCS PRESS LOW", "TANK 2 OPS", "FIRE TEST ACTIVE"});
        step.checklist(47);
        break;
    case 1240:
        step.voice("\\MC96.wav", Primary);
        step.remarks({"LM LOX AT FLIGHT PRESS", "LM HYDRO AT FLIGHT PRESS"});
        step.checklist(48);
        break;
    case 1250:
        step.voice("\\MC97.wav", Primary);
        step.remarks({"DATA LINK AQUIRED", "VHF AOS", "S-BAND AOS"});
        step.checklist(49);
        break;
    case 1260:
        step.voice("\\MC98.wav", Primary);
        step.remarks({"UNDOCK DATA DOWNLOAD", "CPU 1 2 IN SYNC", "MEM STAND-BY"});
        step.checklist(50);
        break;
    case 1270:
        step.voice("\\MC99.wav", Primary);
        step.remarks({"LOAD TEST A  COMPLETE", "B BATT CHARGED", "INVERTER WORKING"});
        step.checklist(51);
        break;
    case 1280:
        step.voice("\\MC100.wav", Primary);
        step.remarks({"LOAD LANDING PGM.", "RADAR TEST ACTIVE"});
        step.checklist(52);
        break;
    case 1285:
        step.voice("\\MC102.wav", Primary);
        step.remarks({"RCS PROP ACTIVE", "RCS PUMP 1 ON", "RCS ISO PUMP 2 ON"});
        step.checklist(53);
        break;
    case 1295:
        step.voice("\\MC103.wav", Primary);
        step.checklist(54);
        break;
    case 1305:
        step.voice("\\MC136.wav", Primary);
        step.remarks({"RCS PRESS FLIGHT LEVEL"});
        break;
    case 1310:
        // Starts a chain of three cases: the duration is given here and checked at 1320, where the
        // thrust is given in turn, and the thrust is checked at 1330. The crew thus has ten clocks
        // for each setting, and moving one case changes that time.
        if (gateOpen(S, Primary)) ThrustDuration(4);
        break;
    case 1315:
        step.voice("\\MC137.wav", Primary);
        break;
    case 1320:
        step.remarks({"HYDROLIC PUMP ACTIVE"});
        if (gateOpen(S, Primary)) ThrustPercent();
        // The duration check stands outside the gate test, so the crew's setting is checked even
        // when the thrust call was not played.
        step.checkDurationSet();
        break;
    case 1330:
        step.voice("\\MC104.wav", Primary);
        step.remarks({"GEAR TEMP NORM", "12.2 VOLTS", "STAND-BY MODE"});
        step.checklist(55);
        step.checkThrustSet();
        break;
    case 1340:
        step.voice("\\MCUndock.wav", Primary);
        step.remarks({"UNDOCK PROCEED", "GYROS AT SPEED", "POSITIVE RADAR TRACK"});
        timeline::showLMRates(prog_, kRatesAt1340);
        break;
    case 1345:
        step.voice("\\brakaway.wav", None, 3);
        step.remarks({"THRUST FROM CSM", "RCS PUMP 1 LOW"});
        step.clip("success\\shot06.avi");
        // The LM's oxygen model starts with the undocking, five clocks after the call to proceed.
        S.LMOxygenModelOn = -1;
        S.EightBallSpinning = 1;
        break;
    case 1355:
        step.voice("\\MC105.wav", Primary);
        step.remarks({"GNCS LOADED", "NO GUIDO UPDATES", "S-BAND LOS"});
        step.checklist(56);
        S.EightBallSpinning = 0;
        break;
    case 1360:
        lmMalfunctionDraw2(prog_, step);
        break;
    case 1365:
        step.voice("\\MC106.wav", Primary);
        step.remarks({"GNCS TRACK ACTIVE", "RADAR LOCK", "LOX TEMP NORM"});
        step.checklist(57);
        break;
    case 1375:
        // landProfile has its turn at 1375, one case before DescentConfigOK is first read at 1380.
        // Keep it ahead of that test.
        landProfile();
        break;
    case 1380:
        // A wrong configuration brings the abort call and death(0), but the remarks and the
        // prepared reply below follow on both branches.
        if (DescentConfigOK != 0) {
            step.voice("\\PDICOUNT.wav", Primary);
        } else {
            step.voice("\\mcAbort.wav", Primary);
            step.death(0);
        }
        step.remarks({"IMU UPDATE 210", "110 VOLTS 7 AMPS", "HYDRO TEMP NORM"});
        step.prepareReply();
        break;
    case 1390:
        step.startWait();
        break;
    case 1395:
        step.voice("\\GOPDI.wav", Primary);
        break;
    case 1400:
        // The configuration is read afresh rather than remembered from 1380, so its value at this
        // clock decides. Without the test, a failed check could still light the engine and arm the
        // landing.
        if (DescentConfigOK != 0)
            descentStart(prog_, step);
        else
            step.voice("\\mcAbort.wav");
        step.remarks({"LANDING SIGHT AQUIRED", "RTT301 AQUIRED", "B BUS 112 VOLTS"});
        timeline::showLMRates(prog_, kRatesAt1400);
        break;
    case 1410:
        step.remarks({"LOS VHF", "LOS UHF", "LOS S-BAND", "NEGITAVE CSM COMM"});
        // This test wants exactly -1, whereas 1380 and 1400 accept any value but 0. Code that sets
        // DescentConfigOK therefore has to use -1 for true; a 1 would start the descent and then
        // abort it here.
        if (DescentConfigOK == -1) {
            step.voice("\\MCLOS2.wav", Primary);
        } else {
            S.MissionPhase = 8;
            S.PanelShake = 0;
            S.AbortPending = -1;
        }
        S.LMCameraRunning = -1;
        S.SignalLost = -1;
        break;
    case 1415:
        S.SignalLost = 0;
        break;
    case 1420:
        step.voice("\\MCAOS.wav", Primary);
        step.remarks({"UHF AOS", "VHF AOS", "S-BAND AOS"});
        S.EightBallSpinning = 0;
        break;
    case 1425:
        step.voice("\\MC107.wav", Primary);
        step.remarks({"HIGH BAND TARGET AQUIRED", "A BUSS 109 VOLTS", "C BUSS 6 AMPS"});
        step.checklist(58);
        break;
    case 1430:
        step.voice("\\MC108.wav", Primary);
        step.remarks({"GNCS DATA ACTIVE", "NO DELTAS", "LM 11.2 VOLTS 9.2 AMPS"});
        step.checklist(59);
        break;
    case 1435:
        step.voice("\\PREFORM.wav", Primary);
        step.remarks({"IMU DATA LOSS", "GYROS IN SYNC", "LOX TEMP LOW"});
        break;
    case 1445:
        step.voice("\\MC108a.wav", Primary);
        step.remarks(
            {"HIGH GATE PHASE", "NO DATA UPDATES", "RTT 301 RADAR LOCK", "HYDRO TEMP LOW"});
        // The eight ball turns in bursts, one for each phase: 1400 to 1420, 1445 to 1455 and 1465
        // to 1470. The shaking is not tied to them and goes on after the ball stops.
        S.EightBallSpinning = 1;
        S.PanelShake = 1;
        break;
    case 1455:
        step.voice("\\GOLAND.wav", Primary);
        step.remarks({"GO FOR LANDING", "ENGINE TEMP NORM", "FUEL FLOW 22 PSI"});
        S.EightBallSpinning = 0;
        break;
    case 1465:
        step.voice("\\MC108b.wav", Primary);
        step.remarks({"LOW GATE PHASE", "ANT 1 ACCEPT DATA", "NO LANDING DELTAS"});
        S.LMRadarSnow = 0;
        S.EightBallSpinning = 1;
        break;
    case 1470:
        step.voice("\\STBYMAN.wav", Primary);
        step.remarks({"STAND-BY MANUAL LANDING", "IMU UPDATING", "GYRO 1 AT SPEED"});
        S.EightBallSpinning = 0;
        break;
    case 1475:
        S.CallAfterTransfer = -1; // the change to the flight screen brings a call
        step.voice("\\MC108c.wav", Primary);
        step.remarks({"PITCH OVER PHASE", "POSITIVE RADAR LOCK", " PILOT MANUAL CONTROL"});
        S.PanelShake = 1;
        timeline::showLMRates(prog_, kRatesAt1475);
        break;
    case 1480:
        S.CallAfterTransfer = -1;
        step.voice("\\MCcasite.wav", Primary);
        S.PanelShake = 1;
        S.LandingPending = -1;
        // Stops the altitude count that descentStart began at 1400. That function is not a member
        // of Timeline, so it reaches this flag through prog.timeline.
        LMDescentCountOn = 0;
        break;
    case 1490:
        S.LMWindowDriftOn = 0;
        // Last moment to take over, ten clocks after the landing site call at 1480. A crew on the
        // flight screen is left alone, and that screen later moves the clock on to 1660 or 1670.
        // Otherwise the abort is set with MissionPhase 8, as at 1410.
        if (!prog_.front.flightScreen()) {
            // The crew has not taken the landing over: it is abandoned (and may still be opened).
            S.PanelShake = 0;
            S.DockingScreenClosing = -1;
            S.AbortPending = -1;
            S.MissionPhase = 8;
        }
        break;
    default:
        break;
    }
}
