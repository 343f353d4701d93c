// The launch and Earth-orbit script, clock 10 to 414: the roll and pitch programs, the three
// jettisons and their checks, the orbit insertion, two revolutions with the antenna lost and the
// cryogenic tanks stirred, the TLI burn assigned and checked, the go for TLI and the S-IVB lit.
// Up to 250 the calls need only the primary station tuned; from 260 also the OMNI band.
#include "frame/program.h"
#include "timeline/csm_step.h"

namespace {

constexpr Gate kT = Gate::Tuning;
constexpr Gate kP = Gate::Primary;

} // namespace

// A call runs the one case equal to MissionClock, and a clock value without a case does nothing.
// The locals do not outlive the call, so whatever one step leaves for a later one, such as an open
// window or a stage state, has to pass through S.
void Timeline::main2() {
    // Two styles of flag are mixed in this state. The window and due flags hold -1 when raised,
    // while EightBallSpinning and PanelShake are raised with 1, so a comparison with -1 or 1 has
    // to match the style of its flag.
    MissionState& S = prog_.S;
    frmLunarForm& csm = prog_.frmLunar;
    timeline::CsmStep s(prog_);
    using timeline::CsmStep;

    switch (S.MissionClock) {
    case 10:
        s.voice("\\rollpgm.wav", kT);
        s.loop("\\2sateng.wav");
        s.remarks({"ROLL PROGRAM", " GYRO 3 LOW SPEED", " IMU COMPENSATING"});
        S.EightBallSpinning = 1;
        // All twelve digits are fixed here, so the read-outs show 4733, 0015 and 0139. The later
        // steps put x in the last two places, which gives new low digits at each showing.
        s.rates("4 7 3 3 / 0 0 1 5 / 0 1 3 9");
        break;
    case 15:
        s.voice("\\MC1BRVO.wav", kT);
        s.loop("\\2sateng.wav");
        s.remarks({"MODE ONE BRAVO", " DYNAMIC PRESSURE HIGH", "WARNING-A BUS VOLTS HIGH"});
        s.track(2350, 675, 750);
        S.EightBallSpinning = 0;
        break;
    case 20:
        s.voice("\\pitchpgm.wav", kT);
        s.loop("\\2sateng.wav");
        s.remarks({"PITCH PROGRAM", "NULL YAW PITCH ROLL RATES"});
        S.EightBallSpinning = 1;
        s.rates("4 9 x x / 0 0 x x / 0 3 x x");
        break;
    case 25:
        s.voice("\\throttle.wav", kT);
        s.loop("\\2sateng.wav");
        s.remarks({"AUTO SWITCH LOX TANK 2 ACTIVE", "HYDRO TANK 1 LOW PRESS"});
        s.rates("5 3 x x / 0 0 x x / 0 3 x x");
        // The rates entered on the pad were right: the ascent is shown, once.
        if (S.GimbalRatesOK != 0 && S.ClipShown != -1) {
            // ClipShown is the latch that keeps this clip from playing twice. It is lowered again
            // at 35 and at 95, which leaves it free for the loss clip at 410.
            s.clip("success\\shot40.avi");
            S.ClipShown = -1;
        }
        break;
    case 35:
        s.voice("\\chckasnt.wav", kT);
        s.remarks({"CHECK ASCENT TRACK CSM 1", "NEGATIVE PITCH ANGLE", "GYRO 2 OFF LINE"});
        // From here the marker climbs in steps: top falls from 2200 to 590 at 205 while left grows
        // from 725 to 2050. A new step has to fit between its neighbours, or the marker jumps
        // back.
        s.track(2200, 725, 890);
        S.EightBallSpinning = 0;
        S.ClipShown = 0;
        break;
    case 40:
        s.voice("\\goodgimb.wav", kT);
        s.remarks({"S-1C GIMBAL ROTATION ACTIVE", " S-1C ENGINE 1-4 ROTATION LOCK"});
        s.rates("5 3 x x / 0 0 x x / 0 0 x x");
        break;
    case 50:
        s.voice("\\chckecs.wav", kT);
        s.remarks({"VELOCITY CHECK CSM 1"});
        s.track(2050, 775, 920);
        break;
    case 55:
        s.voice("\\preform.wav", kT);
        s.remarks({"AUTO SWITCH TO HYDROGEN TANK 2", " LOX TANK 1 BLEED TO DRY"});
        break;
    case 65:
        s.voice("\\sysgo.wav", kT);
        s.remarks({"IMU NOMINAL PRE-HEAT CYCLE", " S-1C LOW HYDROLIC PRESS DECTED"});
        break;
    case 75:
        s.voice("\\burmetu.wav", kT);
        s.remarks({"GROUND TRACK BERMUDA", " TELEMETRY DOWN LINK COMPLETE", " S-BAND-VHF AOS"});
        break;
    case 80:
        s.voice("\\stbys1c.wav", kT, 4);
        s.remarks({"S-1C LOX TANK 1 PRESS HIGH", " SEP PYROS ARMED", "FUEL WARNING"});
        s.track(1875, 805, 985);
        break;
    case 85:
        s.remarks({"STAND-BY OUTBOARD ENGINE CUTOFF", " S-2 222.VOLTS 30.6 AMPS"});
        s.track(1700, 920, 950);
        // Zero lasts only for the five counts to the next step, which sets 1 at the cutoff. The
        // powered part of the ascent then uses 5 from 100 on.
        S.AmbienceLoop = 0;
        break;
    case 90: // the S-IC may go from here to 95
        s.voice("\\s1stgjet.wav", kT);
        s.loop("\\CSM10SEC.wav");
        s.remarks({"STAND-BY S-1C JETT", " S-2 ENGINE PRE-HEAT", " S-2 ENGINE PRE START"});
        S.AmbienceLoop = 1;
        // The window flag stays up for five counts and 95 lowers it. The verdict falls at 100,
        // from the switch itself and not from this flag.
        S.S1CJettWindowOpen = -1;
        S.PanelShake = 0;
        // Clearing the five engine entries goes with hiding the ignition picture and zeroing the
        // stage state. The three describe the same cutoff, so a change to one belongs with the
        // others, as at 150 and 200.
        s.enginesOff();
        CsmStep::hidden(csm.imgStageIgnition);
        S.StageStates[1] = 0;
        break;
    case 95:
        s.remarks({"S-1C SEP", " ELECT DISCONNECT STAND-BY", " S-2 GYROS ACCEPTING DATA"});
        // A switch not yet used only costs the crew the separation call at this step. The loss is
        // decided five counts later.
        if (s.isUsed(CSM1(1))) s.voice("\\s1csep.wav", kT);
        S.ClipShown = 0;
        // Stage 2 goes to 1 here, to 2 with the ignition at 100 and back to 0 at 150. Stage 3
        // repeats the pattern with 1 at 155, 2 at 160 and 0 at 200, then 1 at 325 and 2 at 410 for
        // its second burn.
        S.StageStates[2] = 1;
        S.S1CJettWindowOpen = 0;
        s.rates("4 2 x x / 0 3 x x / 0 1 x x");
        break;
    case 100:
        s.remarks({"S-2 INGITION", " S-2 221.VOLTS 31.1 AMPS", " S-2 LOX HYDRO AT FLIGHT PRESS"});
        // There is no return after the loss, so the ignition state below is written in both cases.
        if (!s.isUsed(CSM1(1))) {
            s.clip("death\\shot10.avi");
            s.death(11);
        }
        S.AmbienceLoop = 5;
        S.StageStates[2] = 2;
        CsmStep::hidden(csm.imgMAlarm);
        break;
    case 110:
        s.voice("\\goodgimb.wav", kT);
        s.remarks({"S-2 TANK 1 PUMP 2 HIGH SPEED"});
        S.AmbienceLoop = 5;
        s.track(1500, 1050, 1150);
        break;
    case 120:
        s.armMalfunction(2);
        s.voice("\\ascentrk.wav", kT);
        s.remarks({"AQUIRE ASCENTION ISLAND TRACK", "AOS S-BAND UHF VHF"});
        S.AmbienceLoop = 5;
        break;
    case 130: // the tower is due
        s.voice("\\STBYLES.wav", kT);
        s.remarks(
            {"STAND-BY TOWER JETT", " PYROS 229.VOLTS 19.2 AMPS", "LES MOTOR OFF", "DISARM LES"});
        s.checklist(24);
        s.track(1300, 1175, 1250);
        S.AmbienceLoop = 5;
        // The due flag goes up five counts before the window opens at 135. It stays up after the
        // window closes at 145, until 150 finds the tower gone.
        S.LESJettisonDue = -1;
        break;
    case 135: // the tower may go from here to 145
        s.voice("\\LESJETT.wav", kT);
        s.remarks({"TOWER JETT", "LES PYROS ACTIVE"});
        s.checklist(25);
        S.AmbienceLoop = 5;
        S.LESJettWindowOpen = -1;
        s.rates("3 3 x x / 0 0 x x / 0 0 x x");
        break;
    case 145:
        s.voice("\\stbys2jt.wav", kT);
        s.remarks({"STAND-BY S-2 JETT", " S-2 SEP PYROS ARMED", " S-4B ENGINE PRE HEAT"});
        s.checklist(26);
        S.AmbienceLoop = 5;
        s.track(1150, 1325, 1375);
        // Closing the window passes no verdict. The crew that missed it is lost at 150, where
        // LESJettisoned is read.
        S.LESJettWindowOpen = 0;
        break;
    case 150: // the S-II may go from here to 160; the tower must have gone
        s.voice("\\s2jett.wav", kT);
        s.loop("\\CSM10SEC.wav");
        s.driveVoice("\\sfx\\42SFX14.wav", Gate::None, 3);
        s.remarks({"S-2 ENGINE CUTTOFF", " S-2 DISCONNECT ARMED"});
        S.AmbienceLoop = 1;
        S.S2JettWindowOpen = -1;
        S.PanelShake = 0;
        s.enginesOff();
        CsmStep::hidden(csm.imgStageIgnition);
        S.StageStates[2] = 0;
        // Only a tower already gone lowers the due flag. Otherwise it stays raised and the mission
        // ends with code 13.
        if (S.LESJettisoned != 0)
            S.LESJettisonDue = 0;
        else
            s.death(13);
        break;
    case 155:
        s.loop("\\CSM10SEC.wav");
        s.remarks({"S-2 JETT", " S-4B 201.VOLTS 28.7 AMPS", "ENGINE 2 HIGH PRESS"});
        S.StageStates[3] = 1;
        CsmStep::hidden(csm.imgMAlarm);
        break;
    case 160:
        s.remarks(
            {"S-4B INGITION", " LOX TANK 2 PUMP 2 STAND-BY", " S-4B HYDRO TANK 1 PUMP 1 ACTIVE"});
        S.S2JettWindowOpen = 0;
        S.EightBallSpinning = 1;
        S.AmbienceLoop = 5;
        S.StageStates[3] = 2;
        // The S-II is judged by whether its switch has been used, in the same step that closes the
        // window opened at 150. The lighting of the next stage above is written before the test
        // and so does not depend on it.
        if (!s.isUsed(CSM1(3))) {
            s.clip("death\\shot11.avi");
            s.death(12);
        }
        break;
    case 165:
        s.voice("\\MC30C.wav", kT);
        s.remarks({"S-4B 211 VOLTS 27.9 AMPS", "LOX TEMP HIGH", "ENGINE 1 LOX 2 NORM"});
        S.StageStates[3] = 2;
        S.EightBallSpinning = 1;
        s.rates("2 0 x x / 0 0 x x / 0 0 x x");
        break;
    case 175:
        s.voice("\\diego.wav", kT);
        s.remarks({"AQUIRE DIEGO TRACKING", " LOS UHF", " AOS S-BAND"});
        S.EightBallSpinning = 1;
        S.AmbienceLoop = 5;
        break;
    case 180:
        s.remarks({"S4-B LOX PRESS NOMINAL", " S-4B 225.VOLTS 34.6 AMPS  AOS UHF"});
        S.EightBallSpinning = 0;
        S.AmbienceLoop = 5;
        break;
    case 185:
        s.remarks({"S4-B HYDRO PRESS HIGH", " S-4B PUMP 3 OFFLINE"});
        break;
    case 190:
        s.remarks({"IMU 2 DATA CORRECT", " ORBIT ALTITUDE UPDATING"});
        s.track(750, 1750, 1800);
        S.AmbienceLoop = 5;
        break;
    case 195:
        s.voice("\\s4cutoff.wav", kT);
        s.remarks({"STAND-BY FOR 1ST S-4B CUTTOFF", " S-4B ENGINE TEMP NOMINAL",
                   " S-4B LOX TANK 1 DRY AUTO SWITCH", " S-4B HYDRO TANK 1 LOW PUMP"});
        S.AmbienceLoop = 5;
        s.gncsPicture(1);
        s.track(675, 1875, 1950);
        S.AltitudeCountStopped = -1;
        // The digits fill places 0 to 5 from the first argument on, so places 3 and 4 show 4 and 2
        // and the others 0.
        s.velocity({0, 0, 0, 4, 2, 0});
        break;
    case 200:
        s.voice("\\S4BSTOP.wav", kT);
        s.loop("\\CSM10SEC.wav");
        s.remarks({"S-4B ENGINE STOP", "NOMINAL ORBIT", " S-4B 201.VOLTS 19.3 AMPS",
                   " S-4B AUTO SWITCH LOX TANK 2", " S-4B PUMP SHUTDOWN"});
        S.AmbienceLoop = 1;
        S.PanelShake = 0;
        s.enginesOff();
        S.StageStates[3] = 0;
        CsmStep::hidden(csm.imgStageIgnition);
        s.track(650, 2000, 2050);
        Recycle(0);
        // This switch belongs to the configuration that goForBurn tests in the next script, where
        // it has to be on again for the burn to be approved.
        s.clear(CSM1(10));
        break;
    case 205:
        s.remarks({"135NM PEROGEE ORBIT", " AOS S-BAND UHF LOS ANT 2", "C BUS AMPS FLUX"});
        S.EngineBurning = 0;
        s.track(590, 2050, 2100);
        // The y limits the second roll digit to 0..4, so roll reads between 0000 and 0499, while
        // pitch and yaw stay between 0000 and 0099.
        s.rates("0 0 x x / 0 0 x x / 0 y x x");
        break;
    case 210: // Earth orbit
        s.voice("\\nomorbit.wav", kT);
        s.remarks({" EXTERNAL CAMERA AVAIBLE", "S-BAND CHECK COMPLETE"});
        S.MissionPhase = 1;
        // Recycle(0) already ran at 200, so this step repeats it with the same argument when the
        // orbit phase begins.
        Recycle(0);
        S.ExternalCameraAvailable = -1;
        break;
    case 215:
        s.voice("\\MC161.wav", kT);
        s.remarks({"IMU ACTIVE", " LOW EARTH ORBIT", " TELEMETERY UPLOADING DATA"});
        s.reset(CSM3(28));
        s.hideTrack();
        break;
    case 225:
        s.voice("\\cnarry.wav", kT);
        s.remarks({"AQUIRE CANARY ISLAND TRACKING", " AOS UPLINK TELEMETRY"});
        break;
    case 235:
        s.voice("\\GOREV1.wav", kT);
        s.remarks({"GO FOR ORBIT REV 1", " SPS 110.VOLTS 21.5 AMPS", " LOW PRESS PUMP 1 F-CELL 2",
                   " BATT A DELTA INVERTER 1"});
        break;
    case 245: // the OMNI band is lost: the flag alone, its switch stays as it shows
        s.voice("\\OMNIBAND.wav", kT);
        s.remarks({"RADIO & DATA LOSS"});
        s.checklist(27);
        S.LinkUsesBravo = 0;
        // The crew has fifteen counts to get the band back. The call at 250 still uses the tuning
        // gate, but from 260 the calls use Primary and are lost without it.
        S.OmniBandOn = 0;
        s.hideTrack();
        break;
    case 250: // the tank stirs must be on again by 265
        s.reset(CSM3(14));
        s.reset(CSM3(21));
        s.voice("\\MC160.wav", kT);
        s.remarks({"TANK 1 PRESS LOW", "TANK 2 PRESS LOW", "O2 FLOW LOW"});
        s.checklist(-1);
        break;
    case 260:
        s.voice("\\GOREV2.wav", kP);
        s.remarks({"GO FOR ORBIT REV 2", " TELEMETRY UPDATING CPU", "IMU 2 ONLINE ACCEPTING DATA"});
        break;
    case 265:
        s.remarks(
            {"S-4B AMPS VOLTS NOMINAL", " S-4B PUMP 2 LOX ACTIVE", " S-4B HYDRO PUMP 2 ACTIVE"});
        // Both stirs are needed, so one alone ends the mission like none. All three switches are
        // then reset on either path, so a stir left on here cannot count for a later check.
        if (s.isOn(CSM3(14)) && s.isOn(CSM3(21)))
            s.voice("\\MC32.wav", kP);
        else
            s.stopClipDeath("death\\shot17.avi", 20);
        s.reset(CSM3(14));
        s.reset(CSM3(21));
        s.reset(CSM3(28));
        break;
    case 270: // the gimbal set of the TLI burn
        s.remarks({"S-4B GIMBAL MOTER PRE-HEAT", " S-4B 209.VOLTS 27.7 AMPS"});
        // PlayGimbalSet takes no gate, so the link is tested here. The label below changes even
        // when the link is down and the figures were not called.
        if (s.linkUp(kP)) PlayGimbalSet();
        S.GimbalBurnLabel = std::string("2");
        break;
    case 280:
        // The index follows ten counts after the figures and is one less than the label: label 2
        // goes with index 1. The next script keeps the same relation with 3 and 2, then 4 and 3.
        S.GimbalBurnIndex = 1;
        s.voice("\\MC33.wav", kP);
        s.remarks({"S-4B SWITCH  LOX TANK 2", "COPY GIMBAL DATA"});
        break;
    case 285:
        s.voice("\\MC34.wav", kP);
        s.remarks(
            {"TLI DATA UP-LINK COMPLETE", " S-4B ENGINE PREHEAT ACTIVE", " S-4B LOX PUMP ACTIVE"});
        break;
    case 295:
        s.voice("\\MC35.wav", kP);
        s.remarks(
            {"S-4B HYRDO PRESS NOMINAL", " S-4B 221.1 VOLTS 33 AMPS", " HYDRO TANK 1 QTY O LBS"});
        break;
    case 300: // the burn duration
        s.remarks({"TLI GNCS DATA NOMINAL", "UPLOADING IMU TLI DATA"});
        // A crew without the link does not hear the duration, yet the check at 310 runs all the
        // same. Ten counts are left to enter it.
        if (s.linkUp(kP)) ThrustDuration(45);
        break;
    case 310:
        s.voice("\\MC36.wav", kP);
        s.remarks({"ECS DATA NOMINAL", "UPLOADING GYRO 2 DATA"});
        s.checkDurationSet();
        break;
    case 315: // the thrust
        s.remarks({"SPS ENGINE TEMP LOW", "COOLANT LOOP DELTA CHECK ECS"});
        // The thrust follows the pattern of the duration, with twenty counts before its check at
        // 335.
        if (s.linkUp(kP)) ThrustPercent();
        break;
    case 325:
        s.voice("\\MC37.wav", kP);
        s.remarks({"4S-4B ENGINE PREP COMPLETE", "FUEL FLOW 25 PSI", "LOX TANK 2 32750 LBS",
                   " AOS UHF", " AOS VHF"});
        S.StageStates[3] = 1;
        break;
    case 335:
        s.voice("\\HAWAII.wav", kP);
        s.remarks(
            {"AQUIRE HAWAII TRACKING", " AOS TELEMETERY", " AOS S-BAND", " AOS UHF", " AOS VHF"});
        s.checkThrustSet();
        break;
    case 345:
        s.voice("\\MC38.wav", kP);
        s.remarks({"S-4B AT FLIGHT PRESS", " ENGINE COMMAND READY"});
        break;
    case 355:
        s.voice("\\MC42.wav", kP);
        s.remarks({"S-4B FUEL FLOW 22 PSI", "MAIN LOX VALVE OPEN"});
        break;
    case 365:
        s.voice("\\MC43.wav", kP);
        s.remarks({"SPS ELECT SUB PANEL ACTIVE", "INVERTER 11.4 DC VOLTS "});
        break;
    case 370:
        s.remarks({"IMU UPDATED", "GYROS IN SYNC"});
        break;
    case 380: // go or no go for the TLI, answered from 400
        s.voice("\\GOTLI.wav", kP);
        s.remarks({"GO FOR TLI ENGINE START", "GYROS IN SYNC WITH STAR TRACKER",
                   " GIMBAL ROTATION ACTIVE"});
        // The reply is prepared twenty counts ahead and the wait starts only at 400. The two calls
        // belong together and in this order.
        s.prepareReply();
        break;
    case 395:
        s.voice("\\TMINUS15.wav", kP);
        s.remarks({"TLI BURN COUNT", "S4-B ENGINE READY"});
        break;
    case 400:
        s.startWait();
        s.voice("\\TMINUS10.wav", kP);
        s.remarks({"TLI FINAL 10 COUNT", "S4-B AT FLIGHT PRESS"});
        break;
    case 405:
        s.voice("\\T5TLI.wav", kP);
        s.remarks({"S-4B ENGINE 225 VOLTS 34 AMPS", "NORM LOX TEMP", "GO TRANS LUNAR INJECTION"});
        break;
    case 410: // the S-IVB lights, whatever the breaker: without it the crew is lost
        s.voice("\\MC44b.wav", kP);
        s.remarks({"S-4B ENGINE TK1 CUTTOFF ACTIVE MODE", " 117. VOLTS 22.2 AMPS"});
        // ClipShown was last lowered at 95 in this script, so the latch is free when the clock
        // first comes here. Raising it afterwards stops a second pass from repeating both the clip
        // and the loss.
        if (S.EngineBreakerOn != -1 && S.ClipShown != -1) {
            s.clip("death\\shot31.avi");
            s.death(4);
            S.ClipShown = -1;
        }
        s.driveLoop("\\sfx\\2sateng.wav");
        S.AmbienceLoop = 5;
        S.PanelShake = 1;
        S.EightBallSpinning = 1;
        S.VelocityCountOn = 1;
        S.VelocityStep = 1;
        S.EngineBurning = -1;
        // Only entry 5 is set, for the single engine of this stage. The next script clears the
        // same entry at 435, so the two indexes have to agree.
        S.EnginesRunning[5] = 1;
        CsmStep::shown(csm.imgStageIgnition);
        S.StageStates[3] = 2;
        s.gncsPicture(2);
        s.rates("0 0 x x / 0 0 x x / 0 0 x x");
        break;
    default:
        break;
    }
}
