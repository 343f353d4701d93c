// The return from the Moon in the CSM: the trans-Earth injection, the LM left behind, two
// malfunction windows, two star sightings, the two course corrections home and the preparation
// for entry.
#include "frame/program.h"
#include "timeline/rate_readouts.h"
#include "timeline/steps.h"

namespace {

using timeline::kDraw10;
using timeline::kDraw2;
using timeline::RatePattern;
using timeline::Step;

constexpr int16_t kSPS = 4; // StageStates cell of the service module's engine
// StageStates[kSPS] goes to ready at 2530 and 2670, to burning when the engine lights and back to
// off at each cutoff. The TEI burn at 2405 sets burning directly, with no ready step in this
// script.
constexpr int16_t kSPSOff = 0, kSPSReady = 1, kSPSBurning = 2;
constexpr int16_t kCabinLoop = 1, kEngineLoop = 5;
constexpr int16_t kOffCourse = 4, kJettisonFailed = 51, kStarsNotLocked = 26;

// Shown at the start of all three burns: 2405, 2560 and 2695. The kDraw entries are draws, so
// those digits may differ from one burn to the next.
constexpr RatePattern kIgnitionRates{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, kDraw2, kDraw10, kDraw10}};
constexpr RatePattern kEntryRates{
    {0, 0, kDraw10, kDraw10}, {0, kDraw2, kDraw10, kDraw10}, {0, 7, kDraw10, kDraw10}};

// The three CSM-console problems a malfunction window may hold, by the draw; a draw past them
// arms nothing.
constexpr int16_t kWindowProblems[] = {13, 14, 11};

// The clock the first window moves on to when it arms nothing.
constexpr int16_t kNoWindowClock = 2440;

// An instance lives for a single call of main6 and handles a single clock value. Whatever one step
// leaves for a later one, such as StarFinderOpened or LinkUsesBravo, therefore has to be stored in
// MissionState; a member added here would be lost before the next step.
class ReturnScript {
public:
    explicit ReturnScript(Program& prog) : prog_(prog), S(prog.S), step(prog) {}

    void run(int16_t clock);

private:
    // An engine breaker left off ends the burn with its clip, unless a clip was already shown.
    void breakerTest(std::string_view clip) {
        // On means exactly -1 here. The burn steps call this after they have set the engine flags,
        // so a failed test comes with the engine already shown as burning.
        if (S.EngineBreakerOn != -1 && S.ClipShown != -1) {
            step.clip(clip);
            step.death(kOffCourse);
            // Marks the clip as shown, so a later breakerTest passes over both the clip and the
            // death. This script does not set the flag back; main7 clears it at 2960.
            S.ClipShown = -1;
        }
    }
    // A course correction home ignites only with its burn configuration and the engine breaker
    // on; there is no second attempt.
    bool goForIgnition() const { return S.BurnConfigOK == -1 && S.EngineBreakerOn != 0; }
    // Shared by burns 8 and 9, once goForIgnition has agreed; the TEI step sets the same cells
    // itself, apart from BurnRetries. The cutoff steps at 2575 and 2715 must put back the burning
    // flag, shake, ambience loop, eight-ball and stage state, so a new effect added here needs its
    // counterpart there. The engine sound has Gate::None because it is not a radio call.
    void lightSPS() {
        step.voice("\\2sateng.wav", Gate::None, 0, kPlayLoop);
        S.EngineBurning = -1;
        S.PanelShake = 1;
        S.AmbienceLoop = kEngineLoop;
        S.BurnRetries = 0;
        S.EightBallSpinning = 1;
        S.StageStates[kSPS] = kSPSBurning;
    }
    // Scales Rnd by outcomes and cuts off the fraction to get an index into kWindowProblems. With
    // 10 outcomes, a Rnd of 0.25 gives 2.5, so r is 2 and problem 11 is armed; 0.7 gives 7, past
    // the three entries. With 3 outcomes, 0.5 gives 1.5, so r is 1 and problem 14 is armed.
    void malfunctionDraw(int16_t outcomes, bool jumpWhenNone) {
        S.ProblemArmed = -1;
        const int r = static_cast<int>(outcomes * prog_.app.platform().random.Rnd());
        if (r >= 0 && r < static_cast<int>(std::size(kWindowProblems))) {
            S.ProblemNumber = kWindowProblems[r];
        } else if (jumpWhenNone) {
            // Takes back the arming made before the draw, then moves the clock from 2425 to 2440.
            // That is still short of 2445, so the star sighting takes place as usual. run has its
            // own copy of the clock, so the change does not affect the switch in progress.
            S.ProblemArmed = 0;
            S.MissionClock = kNoWindowClock;
        }
    }
    // The timeline call does not go through step, so the gate is tested here. The label is set
    // even when the crew cannot hear the call, which keeps the console naming the right burn.
    void gimbalSet(const char* burn) {
        if (gateOpen(S, Gate::Second)) prog_.timeline.PlayGimbalSet();
        S.GimbalBurnLabel = std::string(burn);
    }

    Program& prog_;
    MissionState& S;
    Step step;
};

// Cases match exact clock values, so a step is skipped if the clock jumps over its number. The
// steps depend on one another through MissionState: when moving one, keep flags set before the
// step that judges them and cleared after it.
void ReturnScript::run(int16_t clock) {
    switch (clock) {
    // --- Burn 7, the trans-Earth injection: its thrust and the checks ------------------------
    case 2335:
        step.voice("\\MC157.wav", Gate::Primary);
        step.remarks({"C BUS 1O AMPS", "PHASE SHIFT OMNI", "S-BAND UPDATING SYNC"});
        step.checklist(93);
        break;
    case 2345:
        step.remarks({"CSM RCS FLOW 2.2 PSI", "DATA TRANSFER 1K", "CPU 2 OVERFLOW"});
        // Thrust is called for here and checked one step later, at 2355. Burns 8 and 9 keep the
        // same rhythm: for burn 8 the duration is called at 2490 and checked at 2510, where thrust
        // is called, to be checked at 2520. The calls are gated by the radio, but the checks run
        // whether or not the crew could hear.
        if (gateOpen(S, Gate::Primary)) prog_.timeline.ThrustPercent();
        step.checkDurationSet();
        break;
    case 2355:
        step.voice("\\MC158.wav", Gate::Primary);
        step.remarks({"TEI BURN DATA LOADED", "ENGINE TO PRE-HEAT", "FUEL FLOW HIGH"});
        step.checklist(94);
        step.gncsPicture(5);
        step.checkThrustSet();
        break;

    // --- Loss of signal and the go/no-go ------------------------------------------------------
    case 2365:
        step.voice("\\MCLOS.wav", Gate::Primary);
        step.remarks({"LOS S-BAND", "LOS UHF", "LOS VHF"});
        // While this is -1, updateRadioSig shows no AOS even with both stations and the band
        // right, and does not raise MCLinkUp.
        S.SignalLost = -1;
        break;
    case 2370:
        // Cleared five clock units before the AOS call at 2375, which lets updateRadioSig raise
        // the link again if the crew is still tuned.
        S.SignalLost = 0;
        break;
    case 2375:
        step.voice("\\MCAOS.wav", Gate::Primary);
        step.remarks({"AOS S-BAND", "AOS UHF", "AOS VHF"});
        step.prepareReply();
        break;
    case 2380:
        step.startWait();
        break;

    // --- The LM jettison window; the voice link moves to BRAVO ---------------------------------
    case 2385:
        step.voice("\\MC159.wav", Gate::Primary);
        step.remarks({"PYRO PRE-HEAT ON", "TUNNEL DEPRESS COMPLETE"});
        step.checklist(95);
        step.gncsPicture(5);
        break;
    case 2395:
        step.voice("\\BRVOBAND.wav", Gate::Primary);
        step.remarks({"SWITCH TO BRAVO"});
        // From here updateRadioSig tests BravoBandOn instead of OmniBandOn. The announcement above
        // still uses Gate::Primary, since the crew is on OMNI until told to switch; the calls from
        // 2405 to 2725 use Gate::Second, and one left on Primary would need the OMNI band again.
        S.LinkUsesBravo = 1;
        step.reset(CSM2(25));
        break;

    // --- The TEI burn -------------------------------------------------------------------------
    case 2405:
        // A failed jettison is judged first; the burn goes on regardless.
        if (!step.isOn(LM3(31))) step.death(kJettisonFailed);
        step.voice("\\MC159a.wav", Gate::Second);
        S.EngineBurning = -1;
        S.StageStates[kSPS] = kSPSBurning;
        timeline::showCSMRates(prog_, kIgnitionRates);
        step.clear(CSM2(25));
        S.EightBallSpinning = 1;
        S.PanelShake = 1;
        S.AmbienceLoop = kEngineLoop;
        step.remarks({"TEI NO DELTAS", "FUEL FLOW 22 PSI", "IMU CORRECTING"});
        // This burn has no goForIgnition test, so the breaker is judged here alone and
        // BurnConfigOK plays no part.
        breakerTest("death\\shot17.avi");
        step.voice("\\2sateng.wav", Gate::None, 0, kPlayLoop);
        break;
    case 2415:
        step.reset(CSM2(25));
        step.voice("\\MC159b.wav", Gate::Second);
        step.voice("\\CSM10SEC.wav", Gate::None, 0, kPlayLoop);
        step.remarks({"ENGINE CUTOFF"});
        // Undoes what 2405 switched on. Leaving out one of these would carry the shake, spin or
        // engine loop into the coast home.
        S.EngineBurning = 0;
        S.PanelShake = 0;
        S.EightBallSpinning = 0;
        S.StageStates[kSPS] = kSPSOff;
        prog_.timeline.Recycle(6);
        S.AmbienceLoop = kCabinLoop;
        break;

    // --- The first malfunction window and star sighting ---------------------------------------
    case 2420:
        step.remarks({"FLOW RATES LOW"});
        step.checklist(97);
        step.reset(CSM3(28));
        // Cleared ahead of the sighting so that an earlier opening of the star finder cannot pass
        // the test at 2455.
        S.StarFinderOpened = 0;
        step.reset(CSM3(14));
        step.reset(CSM3(21));
        break;
    case 2425:
        // Ten outcomes against three problems leave about seven draws in ten with nothing armed,
        // and those move the clock ahead.
        malfunctionDraw(10, true);
        break;
    case 2445:
        step.voice("\\STARFIND.wav", Gate::Second);
        step.remarks({"IMU DATA LOSS", "G/N-2.7 ", "PTC BURN DATA DATA BUS 2"});
        // Opens the sighting, which 2455 closes and judges. The limit is 50 here and 40 for the
        // second sighting at 2585.
        S.StarSightingPending = -1;
        S.StarSightingTimeLimit = 50;
        break;
    case 2455:
        S.StarSightingPending = 0;
        S.AmbienceLoop = kCabinLoop;
        // Passing depends on StarFinderOpened alone, and it must be exactly -1. Pending is closed
        // before the test, so it ends on both outcomes.
        if (S.StarFinderOpened == -1) {
            prog_.timeline.Recycle(6);
            step.voice("\\MC162.wav", Gate::Second);
            step.remarks({"GNCS -22", "GNCS UPDATING"});
            step.checklist(98);
            step.reset(CSM3(14));
            step.reset(CSM3(21));
        } else {
            step.death(kStarsNotLocked);
            step.clip("death\\shot16.avi");
        }
        break;

    // --- Burn 8, the first course correction --------------------------------------------------
    case 2465:
        gimbalSet("8");
        step.reset(CSM3(28));
        step.reset(CSM1(13));
        break;
    case 2475:
        // The index is one less than the burn number: 7 goes with label "8" from the step before,
        // and 8 with label "9" at 2615. Change label and index together.
        S.GimbalBurnIndex = 7;
        step.voice("\\MC163.wav", Gate::Second);
        step.remarks({"TANK 2 PRESS HIGH", "TANK H20 PRESS LOW", "O2 FLOW NORM"});
        step.checklist(99);
        break;
    case 2480:
        step.voice("\\MC164.wav", Gate::Second);
        step.checklist(100);
        break;
    case 2490:
        if (gateOpen(S, Gate::Second)) prog_.timeline.ThrustDuration(8);
        break;
    case 2500:
        step.voice("\\MC165.wav", Gate::Second);
        step.remarks({"OMNI BAND ACTIVE", "GNCS UPDATING", "B - BUS 2.1 AMPS"});
        step.checklist(101);
        break;
    case 2510:
        if (gateOpen(S, Gate::Second)) prog_.timeline.ThrustPercent();
        step.checkDurationSet();
        break;
    case 2520:
        step.voice("\\MC166.wav", Gate::Second);
        step.remarks({"ENGINE PRE-HEAT ACTIVE", "FLOW RATE NORM", "LOS VHF"});
        step.checklist(102);
        step.checkThrustSet();
        break;
    case 2530:
        step.voice("\\MC167.wav", Gate::Second);
        step.remarks({"SPS MAIN 110.V VOLTS", "INGITION 220.V 30 AMPS", "PRE START CYCLE"});
        step.checklist(103);
        S.StageStates[kSPS] = kSPSReady;
        break;
    case 2540:
        step.voice("\\MC168.wav", Gate::Second);
        step.remarks({"RCS PUMP 1 STAND-BY", "QUARS ACTIVE", "111 PSI"});
        step.checklist(104);
        break;
    case 2545:
        step.voice("\\MC169.wav", Gate::Second);
        step.remarks({"CPU IN SYNC", "UPDATING BURN DATA", "GIMBAL PRE-HEAT"});
        step.checklist(105);
        break;
    case 2550:
        step.voice("\\t10count.wav", Gate::Second);
        break;
    case 2555:
        // Runs one step ahead of ignition, with no radio gate. goForIgnition reads BurnConfigOK
        // and the breaker at 2560, so the crew has until then to put them right.
        prog_.timeline.goForBurn();
        break;
    case 2560:
        step.voice("\\MC61a.wav", Gate::Second);
        // Tested at this moment only. A refusal leaves lightSPS uncalled, so the engine sound and
        // shake do not start, and the crew is lost off course.
        if (goForIgnition()) {
            lightSPS();
            step.remarks({"ENGINE INGITION SEQUENCE"});
            timeline::showCSMRates(prog_, kIgnitionRates);
        } else {
            step.death(kOffCourse);
        }
        break;
    case 2565:
        step.voice("\\MC159b.wav", Gate::Second);
        S.EngineBurning = -1;
        S.EightBallSpinning = 1;
        step.remarks({"ENGINE INGITION SEQUENCE"});
        // Tests the breaker again five clock units after ignition, which catches one switched off
        // during the burn.
        breakerTest("death\\shot16.avi");
        break;
    case 2575:
        step.voice("\\MC169b.wav", Gate::Second);
        step.remarks({"ENGINE SHUT DOWN"});
        step.gncsPicture(2);
        S.EightBallSpinning = 0;
        S.PanelShake = 0;
        S.EngineBurning = 0;
        S.AmbienceLoop = kCabinLoop;
        step.voice("\\csm10sec.wav", Gate::None, 0, kPlayLoop);
        S.StageStates[kSPS] = kSPSOff;
        prog_.timeline.Recycle(7);
        break;

    // --- The second malfunction window and star sighting --------------------------------------
    case 2580:
        step.remarks({"FLOW RATES LOW"});
        S.PanelShake = 0;
        // Three outcomes match the three problems, so this window arms one of them, and the clock
        // runs on without a jump.
        malfunctionDraw(3, false);
        // Cleared again because the first sighting left it at -1 if it succeeded; otherwise the
        // second would pass without the crew doing anything.
        S.StarFinderOpened = 0;
        break;
    case 2585:
        step.voice("\\STARFIND.wav", Gate::Second);
        step.remarks({"IMU DATA LOSS", "G/N-2.7 ", "PTC BURN DATA DATA BUS 2"});
        S.StarSightingPending = -1;
        S.StarSightingTimeLimit = 40;
        break;
    case 2595:
        S.StarSightingPending = 0;
        S.AmbienceLoop = kCabinLoop;
        if (S.StarFinderOpened == -1) {
            step.voice("\\MC170.wav", Gate::Second);
            step.checklist(106);
            step.remarks(
                {"SPS NORM TEMP", "F CELL 1 12.7 AMPS", "INVERTER TEMP", "BRAVO LOS CH 1"});
            step.reset(CSM3(28));
        } else {
            step.death(kStarsNotLocked);
            step.clip("death\\shot16.avi");
        }
        break;

    // --- Burn 9, the second course correction -------------------------------------------------
    case 2605:
        gimbalSet("9");
        break;
    case 2615:
        S.GimbalBurnIndex = 8;
        step.voice("\\MC172.wav", Gate::Second);
        step.remarks({"NO DATA UPDATES NOMINAL BURN"});
        break;
    case 2625:
        step.voice("\\MC173.wav", Gate::Second);
        break;
    case 2630:
        step.remarks(
            {"SPS FUEL PUMP 1 225", "PUMP 3 HIGH SPEED 3", "INVERTER FLUX", "LOW PRESS TK 1"});
        step.checklist(108);
        if (gateOpen(S, Gate::Second)) prog_.timeline.ThrustDuration(9);
        break;
    case 2640:
        step.voice("\\MC174.wav", Gate::Second);
        step.checklist(109);
        break;
    case 2650:
        if (gateOpen(S, Gate::Second)) prog_.timeline.ThrustPercent();
        step.checkDurationSet();
        break;
    case 2660:
        step.voice("\\MC175.wav", Gate::Second);
        step.remarks(
            {"BATT A 1.2 AMPS", "RADAR BUSS FAIL", "BREAKER OPS 2 OFF", "CRYO TK 1 READY"});
        break;
    case 2670:
        step.voice("\\MC176.wav", Gate::Second);
        step.checkThrustSet();
        step.checklist(111);
        step.remarks({"SPS TEMP NORM", "SPS VOLTS NORM", "12.1 AMPS B BUSS", "CRYO 29 PSI"});
        S.StageStates[kSPS] = kSPSReady;
        break;
    case 2680:
        step.voice("\\MC177.wav", Gate::Second);
        step.remarks({"SPS SAFE ACTIVE", "COOL TK4 READY", "DC INVERTER FAIL 1", "FUEL FLOW NORM"});
        break;
    case 2690:
        prog_.timeline.goForBurn();
        break;
    case 2695:
        step.voice("\\MC61a.wav", Gate::Second);
        if (goForIgnition()) {
            lightSPS();
            step.remarks({"SPS ENGINE INGITION SEQUENCE"});
            timeline::showCSMRates(prog_, kIgnitionRates);
        } else {
            step.death(kOffCourse);
        }
        break;
    case 2700:
        step.voice("\\MC177a.wav", Gate::Second);
        S.EngineBurning = -1;
        S.EightBallSpinning = 1;
        // As in burn 8, this catches a breaker turned off since ignition at 2695.
        breakerTest("death\\shot16.avi");
        step.remarks({"SPS TEMP HIGH", "CONVERTER ON", "DAMPER 2 ACTIVE", "OVER FLOW ON"});
        break;
    case 2715:
        step.voice("\\MC177b.wav", Gate::Second);
        step.remarks({"SPS ENGINE CUTOFF"});
        S.EngineBurning = 0;
        S.EightBallSpinning = 0;
        S.PanelShake = 0;
        step.voice("\\CSM10SEC.wav", Gate::None, 0, kPlayLoop);
        S.StageStates[kSPS] = kSPSOff;
        S.AmbienceLoop = kCabinLoop;
        prog_.timeline.Recycle(7);
        break;

    // --- Back to OMNI, and the preparation for entry ------------------------------------------
    case 2725:
        S.PanelShake = 0;
        step.voice("\\OMNIBAND.wav", Gate::Second);
        step.remarks({"SWITCH TO OMNI"});
        // Set after the call above, which still needs BRAVO. From here updateRadioSig wants OMNI
        // and the radio power on, and the calls go back to Gate::Primary.
        S.LinkUsesBravo = 0;
        for (int16_t i : {18, 25, 32, 9, 16, 23}) step.reset(CSM3(i));
        break;
    case 2735:
        step.voice("\\MC178.wav", Gate::Primary);
        step.checklist(113);
        // main7 writes the same 25000 into the velocity digits when re-entry begins at 2865, so
        // keep the two in step.
        S.ReentryVelocity = 25000;
        break;
    case 2745:
        step.voice("\\MC179.wav", Gate::Primary);
        step.remarks({"BUS REROUTING SYAND-BY"});
        step.checklist(114);
        break;
    case 2755:
        step.voice("\\MC180.wav", Gate::Primary);
        step.remarks({"FUEL CELL LOW PRESS"});
        step.checklist(115);
        break;
    case 2765:
        step.voice("\\MC181.wav", Gate::Primary);
        step.remarks({"PYRO PRE HEAT", "DISCONNECT STAND-BY", "LOS VHF"});
        step.checklist(116);
        // main7 tests for this 11 at 2975 before it moves the phase on to 12.
        S.MissionPhase = 11;
        step.gncsPicture(6);
        prog_.frmTime.TopperOn(3);
        timeline::showCSMRates(prog_, kEntryRates);
        break;
    case 2775:
        step.remarks({"SPS DISCONNECT ACTIVE", "AC READY", "DC READY", "CRYO READY"});
        step.checklist(117);
        // The cell was reset at 2415, so it has to be switched on again by now. It is cleared at
        // 2795, after this test; clearing it sooner would fail the crew here.
        if (step.isOn(CSM2(25)))
            step.voice("\\MC182.wav", Gate::Primary);
        else
            step.death(kOffCourse);
        break;
    case 2785:
        step.voice("\\MC183.wav", Gate::Primary);
        step.remarks({"GNCS UPDATING", "IMU 2 READY", "INVERTER OFFLINE", "CRYO 1 LOW PRESS"});
        step.checklist(118);
        step.reset(CSM2(39));
        break;
    case 2795:
        step.voice("\\MC184.wav", Gate::Primary);
        step.remarks({"SCS 2 UPDATING"});
        step.checklist(119);
        step.clear(CSM2(25));
        break;
    case 2805:
        step.voice("\\MC185.wav", Gate::Primary);
        step.checklist(120);
        break;
    case 2815:
        step.voice("\\MC186.wav", Gate::Primary);
        step.remarks({"ACTIVATE ENTRY TRACK"});
        step.checklist(121);
        prog_.timeline.Recycle(9);
        break;
    default:
        break;
    }
}

} // namespace

// The clock is read once and passed by value, so a step that moves MissionClock takes effect on a
// later call.
void Timeline::main6() {
    ReturnScript(prog_).run(prog_.S.MissionClock);
}
