// The translunar script, clock 415 to 964: the end of the TLI burn and the S-IVB jettison, the
// docking with the LM (handed to the flight screen and back at 565 or 615), the first star
// sighting and course correction, the loss of signal behind the Moon, the second sighting and
// the lunar-orbit insertion, with a malfunction window on each leg. Each burn has one retry.
#include "frame/program.h"
#include "timeline/csm_step.h"

namespace {

// Which gate a call uses follows the band in force. A call announcing a change of band still goes
// out over the old one, at 420, 630 and 830, and the first call over the new one comes ten to
// fifteen counts later.
constexpr Gate kP = Gate::Primary;
constexpr Gate kS = Gate::Second;

} // namespace

// Handles the single case for the current MissionClock, as main2 does. Some steps are also entered
// by a clock set elsewhere, at 565, 615, 660 and 850, so they cannot assume that the case above
// them has just run.
void Timeline::main3() {
    MissionState& S = prog_.S;
    frmLunarForm& csm = prog_.frmLunar;
    timeline::CsmStep s(prog_);
    using timeline::BurnAttempt;
    using timeline::CsmStep;

    switch (S.MissionClock) {
    case 415:
        s.voice("\\PREFORM.wav", kP);
        s.remarks({"ENGINE TEMP NOMINAL", " ENGINE CUTOFF COMMAND READY"});
        S.EightBallSpinning = 0;
        break;
    case 420:
        s.voice("\\BRVOBAND.wav", kP);
        s.remarks({"SIGNAL LOSS SWITCH BRAVO ANTENNA", " UHF  LOS S- BAND LOS"});
        S.LinkUsesBravo = 1;
        break;
    case 425:
        s.remarks({"NO UPDATES"});
        break;
    case 435:
        s.loop("\\CSM10SEC.wav");
        s.voice("\\MC44C.wav", kS);
        s.remarks({"SPS ENGINE AUTO STOP", " FUEL FLOW OFF"});
        S.AmbienceLoop = 1;
        S.StageStates[3] = 0;
        // Undoes the ignition that main2 wrote at 410: entry 5, the ignition picture, the stage
        // state and the panel shake all go back together.
        S.EnginesRunning[5] = 0;
        CsmStep::hidden(csm.imgStageIgnition);
        Recycle(1);
        S.PanelShake = 0;
        break;
    case 445:
        s.voice("\\MC44.wav", kS);
        s.remarks({"NO POSITIVE RADAR TRACK", "PYROS 116.VOLTS 16 .5 AMPS READY"});
        break;
    case 455:
        s.voice("\\MC45.wav", kS);
        s.loop("\\CSM10SEC.wav");
        s.remarks({"S-4B  SEP PYROS PRE HEAT", " ELECT. DISCONNECT STAND-BY"});
        break;
    case 465:
        s.voice("\\stbys4jt.wav", kS);
        s.remarks({"STAND-BY S-4B JETT", " FUEL PURGE SAFE"});
        S.AmbienceLoop = 1;
        S.StageStates[3] = 0;
        break;
    case 470: // the S-IVB may go from here to 475
        s.voice("\\s4bjett.wav", kS);
        s.remarks({"DISCONNECT COMPLETE", " S-4B TERMINATION COMMAND READY"});
        // The window lasts five counts. Its result is read at 490 from S4BJettisoned, fifteen
        // counts after it has closed.
        S.S4BJettWindowOpen = -1;
        s.rates("0 0 x x / 0 0 x x / 0 0 x x");
        break;
    case 475:
        s.voice("\\MC47.wav", kS);
        s.remarks({"LOW SPS PRESS", "SPS 114.VOLTS 16 .5 AMPS MAIN CIRCUT"});
        S.EightBallSpinning = 0;
        S.S4BJettWindowOpen = 0;
        CsmStep::hidden(csm.imgMAlarm);
        break;
    case 485:
        s.voice("\\MC50.wav", kS);
        s.remarks({"IMU DATA CONTROL IN SYNC", "TARGET UPDATES AVAIBLE"});
        S.StageStates[3] = 0;
        S.AmbienceLoop = 1;
        s.enginesOff();
        CsmStep::hidden(csm.imgStageIgnition);
        S.StageStates[4] = 0;
        S.PanelShake = 0;
        break;
    case 490: // the docking configuration, or the hold that prompts for it
        S.EngineBurning = 0;
        if (S.S4BJettisoned == -1) {
            // These are the three switches of kDockingHold, so a change to that list has to be
            // made here too. When all are on, DockingPending is raised directly, just as the hold
            // does on completion.
            if (s.isOn(CSM2(22)) && s.isOn(CSM2(25)) && s.isOn(CSM1(13))) {
                S.DockingPending = -1;
                // 999 lies outside the hold lists, so holdList gives null and MainAlternate
                // returns without a prompt.
                S.HoldReason = 999;
                S.ClockOnHold = 0;
            } else {
                S.ClockOnHold = -1;
                // Reason 0 selects the docking prompts. MainAlternate then asks for one missing
                // switch at a time, and the sixth prompt ends the mission.
                S.HoldReason = 0;
            }
        }
        if (S.S4BJettisoned != -1) s.death(14);
        break;
    case 495:
        s.voice("\\MC48.wav", kS);
        break;
    case 500:
        S.RadarTargetPresent = 0;
        break;
    case 505: // a crew not yet on its way to the LM is told to abort
        // The link is part of the condition, so the call below needs no gate. With the link down
        // nothing is aborted here, and the clock can run on to 560, which aborts without testing
        // it.
        if (S.ConsoleView != 7 && !s.isOn(CSM2(0)) && s.linkUp(kS)) {
            s.voice("\\abortdoc.wav");
            S.MissionPhase = 11;
            S.AbortPending = -1;
            s.bandFlip();
        }
        break;
    case 560: // the docking took too long
        // Here the gate covers the sound alone: the abort goes ahead even if the crew cannot hear
        // the call.
        s.voice("\\abortdoc.wav", kS);
        S.DockingScreenClosing = -1;
        s.transfer(3, 1);
        S.MissionPhase = 11;
        S.AbortPending = -1;
        prog_.frmTime.TopperOn(1);
        s.bandFlip();
        break;
    case 565: // handed back after a failed docking, or reached after 560
        S.DockingScreenClosing = -1;
        S.EndReason = 6;
        s.transfer(3, 999);
        break;
    case 615: // handed back docked
        S.DockingScreenClosing = -1;
        S.CurrentConsole = 3;
        S.NextConsole = 1;
        // The console fields are set in every case, but the change of view is made only from a
        // view above 6.
        if (S.ConsoleView > 6) prog_.frmTime.Transfer();
        break;
    case 620:
        s.voice("\\GOODDOCK.wav", kS);
        s.loop("\\CSM10SEC.wav");
        s.remarks({"DOCK COMPLETE", "SPS RCS NOMINAL TANK 1 PRESS", "SPS 116.VOLTS 16 .5 AMPS"});
        s.rates("0 0 x x / 0 0 x x / 0 0 x x");
        S.AmbienceLoop = 1;
        csm.SetFocus();
        prog_.frmTime.TopperOn(3);
        break;
    case 625:
        // The draw has no memory of the earlier ones, so the same problem can come up at 625, 710,
        // 815 and 920.
        s.malfunctionDraw();
        break;
    case 630:
        s.voice("\\OMNIBAND.wav", kS);
        s.remarks({"SIGNAL LOSS SWITCH TO OMNI", "IMU NO UPDATES"});
        S.LinkUsesBravo = 0;
        S.AmbienceLoop = 1;
        prog_.frmTime.TopperOn(3);
        break;
    case 640: // the water stir must be on again by 650
        s.voice("\\MC161.wav", kP);
        s.remarks({"FLOW RATES LOW"});
        s.reset(CSM3(28));
        // Cleared ten counts before the sighting opens, so the test at 665 cannot be met by an
        // opening from before this step.
        S.StarFinderOpened = 0;
        break;
    case 650: // the first star sighting opens
        // The stir decides whether there is a sighting at all: without it the mission ends and
        // neither the pending flag nor the limit is set.
        if (s.isOn(CSM3(28))) {
            s.voice("\\STARFIND.wav", kP);
            S.StarSightingPending = -1;
            S.StarSightingTimeLimit = 80;
            s.remarks({"IMU DATA LOSS", "G/N-2.7 ", "PTC BURN DATA DATA BUS 2"});
        } else {
            s.stopClipDeath("death\\shot17.avi", 20);
        }
        break;
    case 660: // burn 3, the first course correction; a retry comes back here
        s.voice("\\NEWBURN1.wav", kP);
        s.remarks({"1ST COURESE CORRECTION BURN", "GNCS -2.7 ", "PTC BURN DATA ACCEPT DATA BUS 7"});
        break;
    case 665: // the sighting closes: the star finder must have been opened
        S.StarSightingPending = 0;
        S.AmbienceLoop = 1;
        // A retry of burn 3 passes here again. No step from 660 to 790 lowers StarFinderOpened, so
        // the first sighting still counts and need not be repeated.
        if (S.StarFinderOpened == -1) {
            s.voice("\\MC51.wav", kP);
            S.EightBallSpinning = 1;
            s.remarks({"STAR TRACKER UPDATING IMU", "TELEMETRY UPLOADED"});
            S.StageStates[4] = 1;
        } else {
            s.death(26);
            s.clip("death\\shot17.avi");
        }
        break;
    case 675:
        s.voice("\\MC53.wav", kP);
        s.remarks({"SPS AT FLIGHT PRESS", "SPS 117.VOLTS 17 .7 AMPS ONLINE"});
        S.EightBallSpinning = 0;
        break;
    case 680:
        // As in main2, the figures need the link while the label changes regardless. The matching
        // index 2 follows at 695.
        if (s.linkUp(kP)) PlayGimbalSet();
        S.GimbalBurnLabel = std::string("3");
        break;
    case 695:
        S.GimbalBurnIndex = 2;
        s.voice("\\MC54.wav", kP);
        s.loop("\\CSM10SEC.wav");
        s.remarks({"SPS LOX AT FLIGHT PRESS", "SPS HYDRO AT FLIGHT PRESS"});
        s.reset(CSM3(28));
        break;
    case 705:
        s.voice("\\MC55.wav", kP);
        s.remarks({"LOW ENGINE TEMP", "SPS 117.VOLTS 17 .7 AMPS ACTIVE"});
        break;
    case 710:
        s.malfunctionDraw();
        break;
    case 715: // the engine heater must be on again by 760
        s.voice("\\MC56.wav", kP);
        s.remarks({"SPS TURBO PUMP 2 TEMP LOW", " FLOW VALVE 1 READY"});
        // The crew has 45 counts for this switch and 40 for the tank heater at 725. A retry resets
        // both again, so they have to be set once more for each attempt.
        s.reset(CSM2(10));
        break;
    case 725: // the tank heater must be on again by 765
        s.voice("\\MC57.wav", kP);
        s.remarks({"AOS ALL FREQ", "SPS PUMP 2 STAND-BY MODE"});
        s.reset(CSM3(7));
        break;
    case 735:
        s.voice("\\MC58.wav", kP);
        s.remarks({"ENGINE FIRE COMMAND READY", " FUEL FLOW AT FLIGHT PRESS"});
        break;
    case 745:
        s.voice("\\MC59.wav", kP);
        break;
    case 750:
        s.remarks({"NO FURTHER UPDATES"});
        // The duration can be entered for thirty counts and the thrust from 765 for fifteen,
        // because both are judged together at 780.
        if (s.linkUp(kP)) ThrustDuration(1);
        break;
    case 760:
        if (!s.isOn(CSM2(10))) s.stopClipDeath("death\\shot17.avi", 20);
        s.voice("\\MC94A.wav", kP);
        // The reset follows the test, since the other order would fail every crew.
        s.reset(CSM2(10));
        break;
    case 765:
        if (s.linkUp(kP)) ThrustPercent();
        if (!s.isOn(CSM3(7))) s.stopClipDeath("death\\shot17.avi", 20);
        s.reset(CSM3(7));
        break;
    case 775:
        s.voice("\\MC61.wav", kP);
        s.remarks({"SPS LOX AT FLIGHT PRESS", " AUTO ENGINE COMMAND READY"});
        break;
    case 780: // both settings are checked; either wrong ends the mission once
        // One condition covers both settings, so two wrong ones still give a single call to death.
        // The next burn checks them separately at 870 and 890.
        if (S.DurationSetOK != -1 || S.ThrustSetOK != -1) s.death(4);
        break;
    case 785:
        s.voice("\\GOBURN1.wav", kP);
        // Records in BurnConfigOK whether all eight burn switches are on at this moment. No step
        // between here and the ignition test takes the reading again.
        goForBurn();
        s.remarks({"IMU ACTIVE GYRO 1 STAND-BY MODE", "STAR TRACKER NOT IN SYNC"});
        break;
    case 790:
        s.voice("\\MC61a.wav", kP);
        S.EightBallSpinning = 1;
        // The retry clock is 655, five short of the step at 660 where the burn starts over. Only
        // Ignite writes the burn state, so the other results leave the engine as it was.
        if (s.ignitionTest(655) == BurnAttempt::Ignite) {
            S.StageStates[4] = 2;
            s.loop("\\2sateng.wav");
            S.EngineBurning = -1;
            S.PanelShake = 1;
            S.AmbienceLoop = 5;
            s.rates("0 0 x x / 0 0 x x / 0 0 x x");
        }
        break;
    case 795:
        s.voice("\\PREFORM.wav", kP);
        s.loop("\\2sateng.wav");
        s.remarks({"CRYO TEMP NOMINAL", "SPS PUMP 1 RCS OPS", " STAR TRACKER ONLINE"});
        S.AmbienceLoop = 5;
        S.PanelShake = 1;
        break;
    case 805: // behind the Moon
        s.voice("\\MCLOS.wav", kP);
        // The cutoff of the burn lit at 790: stage state, burning flag and panel shake go back to
        // zero fifteen counts after ignition.
        S.StageStates[4] = 0;
        S.EightBallSpinning = 0;
        S.EngineBurning = 0;
        // Raised after the call above has been made, and lowered ten counts later at 815.
        S.SignalLost = -1;
        S.PanelShake = 0;
        s.loop("\\CSM10SEC.wav");
        S.AmbienceLoop = 1;
        break;
    case 815:
        s.remarks({"LOS ALL FREQ", " UHF LOS VHF LOS DOWNLINK LOST"});
        S.SignalLost = 0;
        S.AmbienceLoop = 1;
        s.malfunctionDraw();
        break;
    case 820: // out from behind the Moon: go or no go, answered from 825
        s.voice("\\MCAOS.wav", kP);
        S.AmbienceLoop = 1;
        s.driveLoop("\\SFX\\CSM10SEC.wav");
        Recycle(2);
        S.PanelShake = 0;
        s.reset(CSM3(4));
        s.reset(CSM3(5));
        s.reset(CSM3(10));
        // The wait starts only five counts later, against twenty for the TLI reply in main2.
        s.prepareReply();
        break;
    case 825:
        s.startWait();
        break;
    case 830: // from here mission control talks over BRAVO
        s.voice("\\BRVOBAND.wav", kP);
        s.remarks({"UHF LOS", "VHF LOS", "S-BAND LOS", "SWITCH TO BRAVO"});
        S.AmbienceLoop = 1;
        S.LinkUsesBravo = 1;
        // The second sighting needs its own opening. Without this the -1 left by the first would
        // satisfy the test at 850.
        S.StarFinderOpened = 0;
        break;
    case 840: // the second star sighting opens
        s.voice("\\STARFIND.wav", kS);
        s.remarks({"IMU DATA LOSS", "G/N-2.7 ", "PTC BURN DATA DATA BUS 2"});
        S.StarSightingPending = -1;
        // This sighting has a limit of 60, against 80 for the first, and it opens without a stir
        // check.
        S.StarSightingTimeLimit = 60;
        break;
    case 850: // and closes; burn 4, the lunar-orbit insertion, comes back here on a retry
        S.StarSightingPending = 0;
        S.AmbienceLoop = 1;
        // On a retry this test runs again, but StarFinderOpened is cleared at 830, before the
        // point of return, so the earlier opening still counts.
        if (S.StarFinderOpened == -1) {
            s.voice("\\loiburn.wav", kS);
            s.loop("\\CSM10SEC.wav");
            s.gncsPicture(3);
            S.AmbienceLoop = 1;
            S.StageStates[4] = 0;
            s.remarks({"IMU DATA LOSS"});
        } else {
            s.death(26);
            s.clip("death\\shot17.avi");
        }
        break;
    case 855:
        s.voice("\\MC75.wav", kS);
        S.StageStates[4] = 1;
        break;
    case 860:
        // With the link down the duration goes unheard, but 870 checks it anyway. Duration and
        // thrust each leave ten counts here.
        if (s.linkUp(kS)) ThrustDuration(1);
        break;
    case 870:
        s.voice("\\MC76.wav", kS);
        s.remarks({"NO DATA AT THIS TIME"});
        s.checkDurationSet();
        break;
    case 880:
        if (s.linkUp(kS)) ThrustPercent();
        break;
    case 890:
        s.voice("\\MC77.wav", kS);
        S.StageStates[4] = 1;
        s.remarks({"LOI ENGINE BURN"});
        s.checkThrustSet();
        break;
    case 900:
        s.voice("\\MC78.wav", kS);
        break;
    case 905:
        if (s.linkUp(kS)) PlayGimbalSet();
        S.GimbalBurnLabel = std::string("4");
        break;
    case 915:
        // Index 3 goes with label 4, set ten counts after the figures, the same relation as in the
        // earlier burns.
        S.GimbalBurnIndex = 3;
        s.voice("\\MC79.wav", kS);
        break;
    case 920:
        s.malfunctionDraw();
        break;
    case 925:
        s.voice("\\MC80.wav", kS);
        s.remarks({"PRIME CPU DATA LOSS", "BACK UP COMP UPDATING", "SPS 21.5 VOLTS 11 AMPS"});
        break;
    case 935:
        s.voice("\\MC81.wav", kS);
        s.remarks(
            {"C-CELL 1 OIL PRESS LOW", "BATT B LOW CELL WARNING", "INVERTER DELTA 21.5 VOLTS"});
        break;
    case 945:
        s.voice("\\GOBURN1.wav", kS);
        // The reading has to come before 950, where the ignition test is made five counts later.
        goForBurn();
        s.remarks({"SPS AT FLIGHT PRESS", "BATT C LOW CELL WARNING", "IMU IN SYNC 11.5 VOLTS"});
        break;
    case 950:
        s.voice("\\MC81a.wav", kS);
        s.remarks({"GNCS COURSE DELTA -21", "IMU LOAD UPDATES", "STAR TRACKER ACTIVE"});
        // The retry clock 845 leads to the step at 850, which starts this burn over.
        switch (s.ignitionTest(845)) {
        case BurnAttempt::Ignite:
            s.loop("\\2sateng.wav");
            s.remarks({"NOMINAL LOI BURN", "FUEL FLOW 21 PSI", "FUEL CELL 3 21.5 VOLTS"});
            S.PanelShake = 1;
            S.AmbienceLoop = 5;
            S.EngineBurning = -1;
            S.StageStates[4] = 2;
            S.EightBallSpinning = 1;
            s.rates("0 0 x x / 0 0 x x / 0 y x x");
            break;
        case BurnAttempt::Aborted:
            // As with the docking aborts, the band is changed over: OMNI is pressed if BRAVO is
            // on, and BRAVO otherwise.
            s.bandFlip();
            break;
        // Nothing is written for a retry, so the stage state stays at the 1 set at 890 until the
        // burn is tried again.
        case BurnAttempt::Retry:
            break;
        }
        break;
    default:
        break;
    }
}
