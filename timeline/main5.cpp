// The landing, surface and ascent script (clocks 1500 to 2334): the landing result the flight
// screen hands back, the RTT check and the surface checklist with the ascent burn's settings,
// the liftoff and ascent, the docking the flight screen hands back, the crew's move back into
// the CSM and the CSM checklist up to the duration of the burn home.
#include <array>
#include <span>
#include <string>

#include "frame/program.h"
#include "systems/readout_digits.h"
#include "timeline/rate_readouts.h"
#include "timeline/steps.h"

namespace {

using enum Gate;
using timeline::kDraw10;
using timeline::kDraw2;

// The zero pattern is for the LM at rest on the surface, at 1715. The ascent pattern serves both
// 1945 and 1975, and the CSM pattern differs from it in one place only, kDraw2 in the third row.
constexpr timeline::RatePattern kRatesZero{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
constexpr timeline::RatePattern kRatesAscent{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}};
constexpr timeline::RatePattern kRatesCSM{
    {0, 0, kDraw10, kDraw10}, {0, 0, kDraw10, kDraw10}, {0, kDraw2, kDraw10, kDraw10}};
// The CSM velocity read-out the crew comes back to, place 0 first.
constexpr std::array<int16_t, 6> kCSMVelocityAtReturn{0, 0, 0, 4, 2, 0};

// The surface as seen from the LM's two windows.
void windowPictures(Program& prog) {
    // Used at 1670 and again at 1715. Each picture is loaded and placed before it is made visible,
    // so it does not appear first at an old position. The negative tops push the upper part of the
    // picture out of view, 150 units on the right and 475 on the left.
    frmLanderForm& lm = prog.frmLander;
    const std::string& drive = prog.S.AssetDrive;
    lm.RightWindow.loadPicture(drive + "\\landsite\\rightw.bmp");
    lm.RightWindow.setTop(-150);
    lm.RightWindow.setVisible(true);
    lm.LeftWindow.loadPicture(drive + "\\landsite\\leftw.bmp");
    lm.LeftWindow.setTop(-475);
    lm.LeftWindow.setVisible(true);
}

// Builds the file name from n, so 3 gives ascent3.bmp in the radarlm folder. The number is a
// picture, not a count of cases: 1975 and 1985 both show 3, and 2005 shows 6. A new number needs a
// bitmap of that name on the drive.
void ascentPicture(Program& prog, int n) {
    prog.frmLander.AscentPics.loadPicture(prog.S.AssetDrive + "\\panels\\radarlm\\ascent" +
                                          std::to_string(n) + ".bmp");
}

// The LM console comes up on top; a console that is not loaded is not loaded by it.
void showLMConsole(Program& prog) {
    // The topper is switched in either case; only Show depends on the form being loaded.
    prog.frmTime.TopperOn(4);
    if (prog.frmLander.isLoaded()) prog.frmLander.Show();
}

} // namespace

// Works like main4, one exact clock value to a case, but two stretches are entered by a jump. The
// landing screen sets the clock to 1660 or 1670 and the docking screen to 2175 or 2185. Each
// failure entry comes first and is followed five clocks later by a death, at 1665 and 2180, while
// the success entry lies beyond that death. A case put between them must keep this order, or a
// good landing or docking would run into the failure.
void Timeline::main5() {
    MissionState& S = prog_.S;
    timeline::Step step(prog_);
    frmLanderForm& lm = prog_.frmLander;
    switch (S.MissionClock) {
    // The landing screen hands back 1660 for a failed landing, 1670 for a landing.
    case 1660:
        S.DockingScreenClosing = -1;
        // The transfer from console 3 to console 2 is made only while the flight screen is still
        // up. A crew that has already left it stays where it is, and the death follows at 1665
        // either way.
        if (prog_.front.flightScreen()) step.transfer(3, 2);
        break;
    case 1665:
        step.death(4);
        break;
    case 1670:
        // Transfer() takes no arguments, so both console numbers have to be in place before it is
        // called. They are the same pair that step.transfer(3, 2) uses at 1660, and they are set
        // even when the flight screen is already gone.
        S.CurrentConsole = 3;
        S.NextConsole = 2;
        if (prog_.front.flightScreen()) {
            prog_.frmTime.Transfer();
            S.StageTick = 5;
            showLMConsole(prog_);
        }
        step.voice("\\lm10sec.wav", None, 0, kPlayLoop);
        S.AmbienceLoop = 3;
        S.LMEngineFiring = 0;
        windowPictures(prog_);
        // This second call also covers a crew that was not on the flight screen, for whom the
        // block above was skipped, and it comes after the window pictures are in place.
        showLMConsole(prog_);
        break;
    case 1675:
        step.voice("\\MC108d.wav", Primary);
        step.voice("\\lm10sec.wav", None, 0, kPlayLoop);
        step.remarks({"PROBE CONTACT", "DATA UHF LOS", "BATT A 3.2 V"});
        // The stored level and the gauge are written together so that they agree: tank 0 is down
        // to 1 after the descent. The same is done for tank 1 at 2020, after the ascent.
        S.LMTankLevels[0] = 1;
        lm.gLM1(0).setValue(1);
        showLMConsole(prog_);
        S.AmbienceLoop = 3;
        Recycle(4);
        break;
    case 1685:
        // LandedOnTarget picks the wording here, and it is read again at 1695 and 1710. The steps
        // after the test are taken for a landing in the wrong place too, so the surface script
        // goes on in both cases.
        if (S.LandedOnTarget != 0) {
            step.voice("\\MC109a.wav", Primary);
            step.remarks({"GOOD LANDING", "GEN TARVO GOOD WORK", "ENGINE SAFE MODE"});
        } else {
            step.voice("\\NORTT301.wav", Primary);
            step.remarks({"LANDING FAILED", "INCORRECT LANDING SITE", "GEN TARVO IS NOT HAPPY",
                          "ENGINE SAFE MODE"});
        }
        S.SurfacePhaseReached = -1;
        LMDescentCountOn = 0;
        // Drops the closing flag, which was raised at 1660 or by the abandoned landing at 1490,
        // once the result has been announced.
        S.DockingScreenClosing = 0;
        lm.RightWindow.loadPicture(S.AssetDrive + "\\landsite\\rightw.bmp");
        // A digit with no picture keeps its place as it was; the others are still drawn.
        showDigits(prog_.frmTime.imgdnum, lm.imgLM1alt,
                   std::span<const int16_t>(S.AltitudeDigits).first(6), BadDigit::Skip);
        for (int k = 0; k <= 5; ++k) timeline::Step::shown(lm.imgLM1alt(k));
        break;
    case 1695:
        // The request for the RTT is spoken only at the right site; elsewhere the remarks appear
        // without a call.
        if (S.LandedOnTarget != 0) step.voice("\\getrtt.wav", Primary);
        step.remarks({"RTT ECHO", "FUEL STATUS 3.2", "NO UPLINK"});
        break;
    case 1710:
        // Success needs both flags. With the RTT acquired but the landing off target, the crew
        // still hears the failure call. The crew has from the request at 1695 to this clock to
        // acquire it.
        if (S.RTTAcquired != 0 && S.LandedOnTarget != 0) {
            step.voice("\\RTTGOOD.wav", Primary);
            step.remarks({"RTT AQUIRED", "MISSION COMPLETE", "STAND-BY ASCENT DATA"});
        } else {
            step.voice("\\RTTFAIL.wav", Primary);
            step.remarks({"RTT NOT AQUIRED", "MISSION FAIL", "STAND-BY ASCENT DATA"});
        }
        Recycle(4);
        break;
    case 1715:
        step.remarks({"DATA DOWN LINK", "LM DC AMPS 5.5", "RADAR RECYCLE"});
        // The radar is taken away here and given back at 1720, after its switch has been reset,
        // its flag cleared and its display hidden. It thus returns switched off, and the crew has
        // to turn it on again.
        S.LMRadarAvailable = 0;
        lm.timer1.setEnabled(true);
        windowPictures(prog_);
        timeline::showLMRates(prog_, kRatesZero);
        step.reset(LM1(8));
        break;
    case 1720:
        // Mission control takes the required station while OMNI is on, the dial left alone.
        S.PrimeStation = static_cast<int16_t>(S.PrimeStationRequired & S.OmniBandOn);
        step.driveVoice("\\SFX\\lm10sec.wav", None, 0, kPlayLoop);
        step.voice("\\MC125.wav", Primary);
        step.remarks({"FUEL PRES STBY", "PUMP1 STBY", "PUMP 2 STBY"});
        step.checklist(61);
        step.reset(LM2(2));
        S.LMRadarOn = 0;
        timeline::Step::hidden(lm.raddisplay);
        S.LMRadarAvailable = -1;
        break;
    case 1730:
        step.voice("\\lm10sec.wav", None, 0, kPlayLoop);
        step.voice("\\MC126.wav", Primary);
        step.remarks({"9.2 VOLTS 5 .2 AMPS", "112 PSI", "DATA IN SYNC"});
        step.checklist(62);
        break;
    case 1740:
        step.voice("\\MC127.wav", Primary);
        step.remarks({"GIMB PRE-HEAT", "DATA TRANS", "MEM REBOOT"});
        step.checklist(63);
        lm.lunastrip.setPicture(nullptr);
        break;
    case 1750:
        step.voice("\\MC128.wav", Primary);
        step.remarks({"A BUS 110V 5A", "IMU TAKE DATA", "INVER OPS"});
        step.checklist(64);
        break;
    case 1760:
        step.remarks({"GIMB TAKE DATA"});
        if (gateOpen(S, Primary)) PlayGimbalSet();
        // Label and index again differ by one: burn 6 is labelled here and gets index 5 at 1770,
        // and burn 7 at 2255 gets index 6 at 2265.
        S.GimbalBurnLabel = std::to_string(6);
        break;
    case 1770:
        S.GimbalBurnIndex = 5;
        step.voice("\\MC129.wav", Primary);
        step.remarks({"GIMB LOAD", "ENG PRE-HEAT", "S-BAND LOS"});
        step.checklist(65);
        break;
    case 1780:
        step.voice("\\MC130.wav", Primary);
        step.remarks({"COMP ERROR", "NO DATA UPDATES", "GYRO1 NO SYNC", "IMU CORRECT"});
        step.checklist(66);
        break;
    case 1790:
        step.voice("\\MC131.wav", Primary);
        step.remarks({"RCS PUMP ON", "RCS FLOW ON", "GN UPDATE"});
        step.checklist(67);
        break;
    case 1795:
        step.voice("\\MC132.wav", Primary);
        step.remarks({"ASNT PGM LOAD", "DATA DUMP201", "MEM 4 FAIL"});
        step.checklist(68);
        break;
    case 1805:
        step.voice("\\MC133.wav", Primary);
        step.remarks({"RCS FLT PRES", "9.1V 3.3A", "UHF LOS"});
        step.checklist(69);
        break;
    case 1815:
        step.voice("\\MC134.wav", Primary);
        step.remarks({"LOX AT FLT PRES", "PUMP2 STBY", "FLOW HIGH"});
        step.checklist(70);
        break;
    case 1825:
        step.voice("\\MC135.wav", Primary);
        step.remarks({"TANK 2 LOX PRESS NORM", "PUMP 2 OP", "HYDRO TEMP 2 LOW"});
        step.checklist(71);
        break;
    case 1835:
        step.voice("\\MC136.wav", Primary);
        break;
    // The ascent burn: the crew sets the duration before 1865 and the thrust before 1875.
    case 1845:
        step.remarks({"LM A BUS 110V", "LM B BUS 6A", "ENG PREHEAT"});
        step.checklist(72);
        // Same chain as for the descent at 1310, but with twenty clocks to 1865 for the duration
        // and then ten more for the thrust. The checks stand outside the gate tests here too.
        if (gateOpen(S, Primary)) ThrustDuration(4);
        break;
    case 1855:
        step.voice("\\mc137.wav", Primary);
        break;
    case 1865:
        step.remarks({"CSM RADIO LINK", "RADAR SYNC"});
        step.checklist(73);
        if (gateOpen(S, Primary)) ThrustPercent();
        step.checkDurationSet();
        break;
    case 1875:
        step.voice("\\mc138.wav", Primary);
        step.remarks({"COMP SYNC", "FUEL 97PSI", "GIMB PRE-HEAT"});
        step.checklist(74);
        step.checkThrustSet();
        break;
    case 1885:
        step.voice("\\mc139.wav", Primary);
        step.remarks({"GYRO UPDATE", "LM 110V 15A", "INVERT ON"});
        step.checklist(75);
        break;
    case 1895:
        step.voice("\\mc140.wav", Primary);
        step.remarks({"GNCS UPDATING", "SEL PGNS", "B BUS 110V 5A", "COMP UPDATING"});
        step.checklist(76);
        break;
    case 1905:
        step.voice("\\mc141.wav", Primary);
        step.remarks({"RADAR SCAN", "RAD 112V 4A", "DISH ACTIVE"});
        step.checklist(77);
        S.AmbienceLoop = 0;
        // The profile comes last in the case, so the call, the remarks and checklist item 77 are
        // already out if the clock is held here.
        liftOffProfile(); // may hold the clock here until the ascent configuration is set
        break;
    case 1910:
        step.voice("\\liftoff.wav", Primary);
        step.remarks({"GO FOR ASCENT", "NO ENG UPDATES"});
        // With a good configuration, LandingPending is cleared before AscentCheck runs, so panel-2
        // switch 9 no longer opens the landing. Otherwise both steps are left out, and the case at
        // 1945 ends the flight.
        if (AscentConfigOK != 0) {
            S.LandingPending = 0;
            prog_.systems.AscentCheck();
        }
        break;
    case 1930:
        step.voice("\\GOLIFT.wav", Primary);
        break;
    case 1935:
        step.voice("\\10COUNT.wav", Primary);
        step.remarks({"LIFTOFF SEQ", "ENGINE TEMP LOW", "FULE 23PSI", "IMU ACTIVE"});
        break;
    case 1945:
        step.remarks({"LUNAR PITCH", "POS RADAR TRACK", "PUMP1 HIGH"});
        // The ascent tank is filled on both branches, before the configuration is tested. Only the
        // stored level is set here; the gauge is not written directly until 2020.
        S.LMTankLevels[1] = 750;
        // The liftoff itself hangs on this second reading of AscentConfigOK. The shaking, the
        // moving windows, the form's timer and the engine start together, so none of them runs
        // when the ascent is aborted with death(0).
        if (AscentConfigOK != 0) {
            timeline::showLMRates(prog_, kRatesAscent);
            S.PanelShake = 1;
            S.AscentWindowsMoving = -1;
            lm.timer1.setEnabled(true);
            S.LMEngineFiring = -1;
            step.voice("\\2sateng.wav", None, 0, kPlayLoop);
        } else {
            step.voice("\\mcAbort.wav");
            prog_.frmTime.TopperOn(1);
            step.death(0);
        }
        break;
    case 1950:
        // ClipShown keeps the film to one showing even if this case runs more than once. It is set
        // to -1 after the clip and cleared again at 1955 and at 2010; a value left at -1 from
        // earlier would suppress the film.
        if (S.ClipShown != -1) {
            step.clip("success\\shot24.avi");
            S.ClipShown = -1;
        }
        ascentPicture(prog_, 1);
        break;
    case 1955:
        step.voice("\\2sateng.wav", None, 0, kPlayLoop);
        step.voice("\\mc141a.wav", Primary);
        step.remarks({"CSM 92NM", "TARGET AQUIRED", "S-BAND LOS"});
        S.ClipShown = 0;
        // Starts the ascent count, which runs until 2065, after the crew has been able to open the
        // docking.
        LMAscentCountOn = -1;
        S.AmbienceLoop = 5;
        S.LMRadarAvailable = -1;
        break;
    case 1965:
        step.voice("\\141b.wav", Primary);
        step.remarks({"ASCENT RATE CHECK", "GYRO SYNC", "PUMP1 PRE-HEAT OFF"});
        step.checklist(78);
        // The LM stops counting as landed only here, twenty clocks after the engine starts at
        // 1945.
        S.LMLanded = 0;
        S.EightBallSpinning = 0;
        ascentPicture(prog_, 2);
        break;
    case 1975:
        step.voice("\\141c.wav", Primary);
        step.remarks({"PITCH OVER PHASE", "NO ASCENT DELTAS"});
        S.EightBallSpinning = 1;
        timeline::showLMRates(prog_, kRatesAscent);
        ascentPicture(prog_, 3);
        break;
    case 1985:
        step.voice("\\MCLOS2.wav", Primary);
        step.remarks({"LOS S-BAND", "LOS UHF", "LOS VHF"});
        S.EightBallSpinning = 0;
        S.SignalLost = -1;
        ascentPicture(prog_, 3);
        break;
    case 1990:
        S.SignalLost = 0;
        ascentPicture(prog_, 4);
        break;
    case 1995:
        step.voice("\\MCAOS.wav", Primary);
        step.remarks({"AOS S-BAND", "AOS UHF", "AOS VHF"});
        step.prepareReply();
        break;
    case 2000:
        step.startWait();
        break;
    case 2005:
        ascentPicture(prog_, 6);
        break;
    case 2010:
        step.voice("\\MC143.wav", Primary);
        step.remarks({"ASCENT TANK 1 EMPTY", "FUEL FLOW LOW", "LM B BUS 2 AMPS"});
        step.checklist(79);
        S.AmbienceLoop = 0;
        S.ClipShown = 0;
        break;
    case 2015:
        ascentPicture(prog_, 7);
        break;
    case 2020:
        step.voice("\\MC143a.wav", Primary);
        S.PanelShake = 0;
        step.driveVoice("\\sfx\\updwnrcs.wav", None, 0);
        step.remarks({"ENG CUTOFF", "LUNAR ORBIT", "POS CSM TRACK"});
        S.AmbienceLoop = 3;
        S.LMEngineFiring = 0;
        // Setting a null picture empties both windows, so the surface view loaded at 1715 is gone
        // once the LM is in orbit.
        lm.RightWindow.setPicture(nullptr);
        lm.LeftWindow.setPicture(nullptr);
        S.LMTankLevels[1] = 1;
        lm.gLM1(1).setValue(1);
        break;
    case 2025:
        ascentPicture(prog_, 8);
        break;
    case 2030:
        step.voice("\\MCLOS1.wav", Primary);
        step.remarks({"LOS S-BAND", "LOS UHF", "LOS VHF"});
        S.PathPlotRunning = 0;
        // Only phase 7 moves on to 8. Another phase, such as the 10 set for an aborted activation,
        // is kept as it is.
        if (S.MissionPhase == 7) S.MissionPhase = 8;
        S.SignalLost = -1;
        break;
    case 2035:
        ascentPicture(prog_, 9);
        break;
    case 2040:
        S.SignalLost = 0;
        break;
    case 2045:
        step.voice("\\MCAOS.wav", Primary);
        step.remarks({"AOS S-BAND", "AOS UHF", "AOS VHF"});
        ascentPicture(prog_, 10);
        step.prepareReply();
        break;
    case 2050:
        step.startWait();
        break;
    case 2055:
        step.voice("\\MC144.wav", Primary);
        step.remarks({"GNCS UPDATE", "CPU SYNC"});
        step.checklist(80);
        break;
    case 2060:
        S.DockingPending = -1; // LM panel-2 switch 9 now opens the docking with the CSM
        break;
    case 2065:
        step.voice("\\MC145.wav", Primary);
        step.remarks({"POS RADAR IDNT"});
        step.checklist(81);
        LMAscentCountOn = 0;
        break;
    case 2075:
        // The docking has to be under way fifteen clocks after 2060 allowed it. Either sign is
        // enough, the flight screen being open or panel-2 switch 9 being on; the death needs both
        // to be missing.
        if (!prog_.front.flightScreen() && !step.isOn(LM2(9))) step.death(4);
        break;
    // The docking screen hands back 2175 for a failed docking, 2185 for a docking.
    case 2175:
        S.DockingScreenClosing = -1;
        step.transfer(3, 2);
        break;
    case 2180:
        S.DockingScreenClosing = -1;
        step.death(6);
        break;
    case 2185:
        S.DockingScreenClosing = -1;
        S.CurrentConsole = 3;
        S.NextConsole = 2;
        // The console numbers are set first, as at 1670, and the transfer is made only if the
        // flight screen is still up. The docked flag is set in either case.
        if (prog_.front.flightScreen()) prog_.frmTime.Transfer();
        S.CSMLMDocked = -1;
        break;
    case 2195:
        step.voice("\\MC145a.wav", Primary);
        step.remarks({"02 FLOW LOW", "PUMP 2 STBY"});
        S.CSMLMDocked = -1;
        break;
    case 2205:
        step.voice("\\MC147.wav", Primary);
        step.remarks({"TUNNEL PRES HIGH", "11.5PSI", "11.1 V 2A"});
        step.checklist(83);
        break;
    case 2215:
        // The crew must be back in the CSM by now, because the next case already resets CSM
        // switches and draws on the CSM console. The place is checked once more at 2235, which
        // catches a crew that has left the CSM since.
        if (!prog_.front.csm()) step.death(8);
        break;
    case 2225:
        Recycle(5);
        step.reset(CSM2(25));
        step.voice("\\MC148.wav", Primary);
        S.AmbienceLoop = 1;
        step.voice("\\CSM10SEC.wav", None, 0, kPlayLoop);
        step.gncsPicture(5);
        timeline::showCSMRates(prog_, kRatesCSM);
        // These are fixed digits from 0 to 9, so the read-out starts from a known value rather
        // than from what the console showed when the crew left it.
        showDigits(prog_.frmTime.imgdnum, prog_.frmLunar.imgCSM1vel, kCSMVelocityAtReturn);
        step.remarks({"NO UPDATES AT THIS TIME"});
        // Item 82 comes after item 83 from 2205, so the checklist steps back by one here; the
        // numbers are not a running count.
        step.checklist(82);
        break;
    case 2235:
        step.voice("\\MCPYRO.wav");
        step.remarks({"LM DISCONNECT READY", "11.1 PSI", "10.4 VOLTS 3 AMPS"});
        step.checklist(85);
        if (!prog_.front.csm()) step.death(4);
        step.reset(CSM1(13));
        break;
    case 2245:
        step.voice("\\MC150.wav", Primary);
        step.checklist(86);
        break;
    case 2255:
        step.checklist(86);
        // The gimbal settings for the burn home wait for the gate, but the label below is written
        // regardless, so the panel names burn 7 even if the call is not played.
        if (gateOpen(S, Primary)) PlayGimbalSet();
        S.GimbalBurnLabel = std::to_string(7);
        break;
    case 2265:
        S.GimbalBurnIndex = 6;
        step.voice("\\MC151.wav", Primary);
        step.remarks({"GNCS UPDATING", "IMU 11.1 VOLTS", "SPS 10.4 VOLTS 3 AMPS"});
        step.checklist(87);
        break;
    case 2275:
        step.voice("\\MC152.wav", Primary);
        step.remarks({"CSM 112.2 VOLTS 12.2 AMPS", "F-CELL OIL TEMP LOW", "IMU UPDATING"});
        step.checklist(88);
        S.StageStates[4] = 1; // the SPS ready again
        break;
    case 2285:
        step.voice("\\MC153.wav", Primary);
        step.remarks({"CSM RCS PUMP 2 ISO", "QUAD PORT STAND-BY", "RCS FUEL PUMP FLOW"});
        step.checklist(89);
        // Shows GNCS picture 5 again, the one put up at 2225, so the display is right even if it
        // was changed in between.
        step.gncsPicture(5);
        break;
    case 2295:
        step.voice("\\MC154.wav", Primary);
        step.remarks({"PUMP 1 STAND-BY", "FUEL FLOW OPS", "LOS VHF"});
        step.checklist(90);
        break;
    case 2305:
        step.voice("\\MC155.wav", Primary);
        step.remarks({"B BUS 11 AMPS", "IMU UPDATING", "GYROS IN SYNC"});
        step.checklist(91);
        break;
    case 2315:
        step.voice("\\MC156.wav", Primary);
        step.remarks({"PRE-LOAD BURN DATA", "IMU UPDATED", "TANK 2 PREHEAT OFF"});
        step.checklist(92);
        break;
    case 2325:
        if (gateOpen(S, Primary)) ThrustDuration(3); // the burn home; its checks follow later
        break;
    default:
        break;
    }
}
