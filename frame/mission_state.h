#pragma once
// The one record of shared mission state. Every form, handler and script reads and writes these
// members directly; there is no other shared state and nothing of it outlives the run.
//
// Conventions:
// - Flags are 16-bit cells. Each keeps its own "set" value, noted at the member: most use -1,
//   some use 1. Test a flag the way its readers word it ("is -1", "is 1", "is true" = non-zero).
// - Arrays keep the declared bounds [0..upper], one cell more than the cells in use; writing the
//   spare cell is legal. Arrays whose index comes from data at run time (switch numbers, the
//   checklist line, the camera frame, the attitude index) are VbArrays: an index outside the
//   bounds reads 0 or "" and stores nothing, as the skipped statement did.
// - Initialisers are the values the record holds when the run loop starts, except `RunState`,
//   which stays 0 until the run loop sets it, so that a tick during start-up does nothing.
//   Members the CSM console sets on each load (`ReentryCorridor`, the ellipse bounds...) start
//   with the value that load gives them.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/legacy/checked_array.h"

// What plays on one mixer channel.
struct ChannelPlay {
    int32_t Loops = 0;    // 0 once, -1 endlessly
    std::string FileName; // the path as given, lower-cased
};

// What the joystick driver reports about joystick 0. Only whether the query succeeds is used.
struct JoystickCapabilities {
    uint16_t ManufacturerId = 0;
    uint16_t ProductId = 0;
    std::array<char, 32> ProductName{};
    uint32_t XMin = 0, XMax = 0, YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
    uint32_t NumButtons = 0, PeriodMin = 0, PeriodMax = 0;
    uint32_t RMin = 0, RMax = 0, UMin = 0, UMax = 0, VMin = 0, VMax = 0;
    uint32_t Caps = 0, MaxAxes = 0, NumAxes = 0, MaxButtons = 0;
    std::array<char, 32> RegKey{};
    std::array<char, 128> OEMDriver{};
};

// A checked array [lower..upper] with the given cells set.
template <class T>
plat::VbArray<T> vbArrayWith(int lower, int upper, std::initializer_list<std::pair<int, T>> cells) {
    plat::VbArray<T> a(lower, upper);
    for (const auto& [index, value] : cells) a.set(index, value);
    return a;
}

using TextTable = plat::VbArray<std::string>; // picture paths, sound paths, text lines
using SwitchCells = plat::VbArray<int16_t>;

// Whether the calibrated joystick limits apply: a stick only steers with them (with the limits
// at 0 a centred stick reads as a diagonal and a stick at one end of an axis as the wrong way).
inline constexpr int16_t kJoystickThresholdsOnAtStart = 1;

struct MissionState {
    // --- Asset roots ---------------------------------------------------------------------------
    int16_t UseHdAudio = -1; // -1: sounds that have a hard-disk form take it; never cleared
    std::string AssetDrive;  // command line's first two characters: root of pictures, clips...
    std::string HdAudioPath; // configuration folder + "hdaudio": the flat hard-disk WAV folder

    // --- Clock, run state and the end of the mission ------------------------------------------
    int16_t MissionClock = -360; // seconds, 0 = liftoff; script position
    std::array<int16_t, 7> ClockDigits{0, 0, 0, 6, 0, 0, 0}; // 1..6: s, 10 s, min, 10 min, h, 10 h
    // Counts every tick of the run and only grows: 32 bits, so a long session never wraps it
    // (a wrapped count would reach the malfunction draw negative).
    int32_t TickCount = 0;
    int16_t StageTick = 5;       // value cell: 5 before liftoff, then 1..5; scripts run at 5
    int16_t RunState = 0;        // 1 while the mission runs; set to 1 by the run loop's start
    int16_t ClockRunning = 1;    // flag, 1: the display moves and the clock may advance
    int16_t ClockOnHold = 0;     // flag, -1: hold; the run loop calls the hold prompt
    int16_t HoldReason = 999;    // 0 CSM docking list, 1 LM pre-descent, 2 LM ascent, 999 none
    int16_t ClockDisplayOn = -1; // flag, -1: the clock display is drawn
    int16_t MissionPhase = 0;    // 0 pad/launch .. 12 splashdown (4, 5 and 9 never set)
    int16_t OnPad = -1;          // flag, -1 until the liftoff step
    int16_t AbortPending = 0;    // flag, -1: abort call for ten ticks, scripts pause
    int16_t EndReason = 0;       // verdict code: 0, 1..117, 120..137, 200, 999
    int16_t CrewLost = 0;        // flag, -1: crew dead or lost
    int16_t MissionOver = 0;     // flag, -1 once the run loop has left its loop
    int16_t ClipShown = 0;       // flag, -1: this script event's clip has played
    int16_t LoopCounter = 0;     // shared loop index of the old code; loops here use locals

    // --- Screens and console changes ----------------------------------------------------------
    int16_t ConsoleView = 3;          // value cell: 1..3 CSM panels, 4..6 LM panels, 7 `docking`
    int16_t CurrentConsole = 0;       // console `Transfer` leaves: 1 CSM, 2 LM, 3 flight screen
    int16_t NextConsole = 0;          // console `Transfer` shows; 999 none (mission ends)
    int16_t TransferRequested = 0;    // flag, -1: the next tick performs `Transfer`
    int16_t UnloadAllowed = 0;        // flag, -1 only around an unload the program performs
    int16_t CallAfterTransfer = 0;    // flag, -1: the next `Transfer` plays a call on channel 1
    int16_t DockingScreenClosing = 0; // flag, -1 while the flight screen is being left
    int16_t PanelShake = 0;           // 0 none, 1 vertical 50, 2 horizontal 10, 3 vertical 25
    int16_t CSMDisplayPage = 0;       // CSM panel-2 centre screen page 1..10
    std::array<int16_t, 18> SavedCSMGauges{}; // 0..4 panel-1 gauges, 5..16 panel-3 gauges
    std::array<int16_t, 13> SavedLMGauges{};  // 0..11

    // --- Sound and video ----------------------------------------------------------------------
    std::array<ChannelPlay, 8> ChannelPlays{}; // written only by `playSound`
    int32_t MixerHandle = 0;                   // open mixer session, 0 when none
    std::vector<int32_t> WaveHandles{0};       // wave per slot (slot = channel), 0 for none
    int16_t AmbienceLoop = 0; // 0 none, 1 CSM cabin, 2 LM engine, 3 LM cabin, 4 docking, 5 engines,
                              // 999 mission over
    int16_t RestartAmbience = 0;     // flag, -1: the next tick restarts the loop at once
    int16_t MasterAlarmSounding = 0; // flag, -1 while the alarm tone loops on channel 4
    int32_t PlayerWindow = 0;        // window of the running clip player
    int32_t PlayerProcessId = 0;     // process of the running clip player
    int16_t IgnitionAfterClip = 0;   // flag, -1: the clip is a stage separation

    // --- Switches, covers, power and caution lights --------------------------------------------
    // Switch cells: 0 off, 6 on, 7 used up.
    SwitchCells CSMPanel1Switches{0, 14};
    SwitchCells CSMPanel2Switches = vbArrayWith<int16_t>(0, 40, {{28, 6}, {34, 6}});
    SwitchCells CSMPanel3Switches = vbArrayWith<int16_t>(0, 33, {{8, 6}, {15, 6}, {16, 6}});
    SwitchCells LMPanel1Switches{0, 8};
    SwitchCells LMPanel2Switches{0, 24};
    SwitchCells LMPanel3Switches{0, 37};
    // Kept while a spacecraft or panel loses power, put back when it returns.
    SwitchCells SavedCSMPanel1Switches{0, 14};
    SwitchCells SavedCSMPanel2Switches{0, 40};
    SwitchCells SavedCSMPanel3Switches{0, 33};
    SwitchCells SavedLMPanel1Switches{0, 8};
    SwitchCells SavedLMPanel2Switches{0, 24};
    SwitchCells SavedLMPanel3Switches{0, 37};
    // Caution lights: 0 off, 1 blinking, 2 steady.
    std::array<int16_t, 21> CSMPanel2Lights{}; // 0..19; cell 20 has no lamp
    std::array<int16_t, 13> CSMPanel3Lights{}; // 0..11
    std::array<int16_t, 9> LMPanel1Lights{};   // 0..7
    std::array<int16_t, 13> LMPanel2Lights{};  // 0..11
    int16_t LampTestOn = 0;                    // flag, 1 during a lamp test
    int16_t CSMMainPowerOn = 0;                // flag, -1: CSM switch-on presses allowed
    int16_t LMMainPowerOn = 0;                 // flag, -1: LM switch-on presses allowed
    int16_t PowerLockBypassed = 0;             // flag, -1: presses skip their power checks
    int16_t EmergencyCoverOpen = 0;            // flag, 1: CSM panel-2 safety cover open
    int16_t LESCoverClosed = 1;                // flag, 1: launch-escape cover closed
    int16_t JettisonCoverClosed = 1;           // flag, 1: stage-jettison cover closed
    int16_t LESAbortPressed = 0;               // flag, 1 after the launch-escape button

    // --- Picture-path tables (filled at start-up) ---------------------------------------------
    TextTable CSMPanel1OffPictures{0, 14}, CSMPanel1OnPictures{0, 14}; // switches 0..13
    TextTable CSMPanel2OffPictures{0, 40}, CSMPanel2OnPictures{0, 40}; // switches 0..39
    TextTable CSMPanel3OffPictures{0, 33}, CSMPanel3OnPictures{0, 33}; // switches 0..32
    TextTable LMPanel1OffPictures{0, 9}, LMPanel1OnPictures{0, 9};     // switches 0..8
    TextTable LMPanel2OffPictures{0, 22}, LMPanel2OnPictures{0, 22};   // switches 0..22
    TextTable LMPanel3OffPictures{0, 37}, LMPanel3OnPictures{0, 37};   // switches 0..36
    std::array<std::string, 3> EightBallButtonPictures{};              // 0 pressed, 1 released
    TextTable GNCSPictures{0, 7};         // guidance screen by mission stage
    TextTable CameraPictures{0, 21};      // 1..14, 16..18; without the drive
    TextTable ReentryFramePictures{0, 4}; // 0..3
    TextTable ReentryViewPictures{0, 4};  // 0..3; without the drive
    TextTable CSMSnowPictures{0, 3};      // 0..2

    // --- Crew actions and typed replies -------------------------------------------------------
    int16_t AwaitingCrewAction = 0; // flag, 1 while mission control waits for a crew action
    int16_t AwaitPanel = 0;         // 1..3 CSM, 4..6 LM; every switch turned on writes its own
    int16_t AwaitButton = 0;        // switch index; every switch turned on writes its own
    int16_t AwaitSeconds = 0;       // seconds waited
    std::array<int16_t, 3> QueuedPanels{};  // cells 0, 1; panel 0 = empty
    std::array<int16_t, 3> QueuedButtons{}; // cells 0, 1
    int16_t AwaitingReply = 0;              // flag, -1: the awaited action is a typed reply
    std::string ReplyText;                  // last text sent from a reply box
    int16_t ReplyCode = 0;                  // 0 unknown, 1 roger, 2 abort, 3 go, 4 no-go, 9 copy
    int16_t ReplyCheckEnabled = 0; // flag, 1 once a go/no-go reply was asked for; never cleared

    // --- Remarks and checklist ----------------------------------------------------------------
    std::string RemarksText;          // lines joined by `LineBreak`; "none" shows no remarks
    std::string LineBreak = "\r";     // a carriage return
    TextTable ChecklistLines{0, 127}; // lines 0..126, cell 123 empty
    int16_t ChecklistIndex = 0;       // current line; -1 shows the telemetry-loss text

    // --- Radio --------------------------------------------------------------------------------
    int16_t PrimeDialPosition = 0, SecondDialPosition = 0;       // knob 1..10, 0 before a turn
    int16_t PrimeStation = 0, SecondStation = 0;                 // 1..5, 999 between stations
    int16_t PrimeStationRequired = 0, SecondStationRequired = 0; // 1..5
    int16_t OmniBandOn = -1;                                     // flag, -1: primary (OMNI) band on
    int16_t BravoBandOn = 0;                                     // flag, -1: second (BRAVO) band on
    int16_t LinkUsesBravo = 0;                                   // 0 OMNI, 1 BRAVO
    int16_t RadioPowerOn = -1;                                   // flag, -1: radio power on
    int16_t MCLinkUp = 0;          // flag, -1 while the voice link is up
    int16_t SignalLost = 0;        // flag, -1 during a loss of signal
    TextTable ChatterClips{0, 25}; // 25 chatter sounds in 0..24
    int16_t SavedCSMPrimeStation = 0, SavedCSMSecondStation = 0;
    int16_t SavedLMPrimeStation = 0, SavedLMSecondStation = 0;
    int16_t SavedCSMPrimeStationRequired = 0, SavedCSMSecondStationRequired = 0;
    int16_t SavedLMPrimeStationRequired = 0, SavedLMSecondStationRequired = 0;

    // --- Burns: throttle, duration and gimbal rates -------------------------------------------
    int16_t ThrottleSetting = 0; // percent 10..105 of the console in use
    int16_t CSMThrottle = 0, LMThrottle = 0;
    std::array<int16_t, 4> ThrottleDigits{}; // 0 ones, 1 tens, 2 hundreds
    int16_t ThrottleCheckValue = 0;
    int16_t ThrustLevel = 0;                // 1..20, 0 between levels
    int16_t AssignedThrustLevel = 0;        // 1..20 announced
    int16_t AssignedThrustPercent = 0;      // 10..105 announced
    int16_t ThrustSetOK = 0;                // flag, -1: throttle equals the announced percent
    int16_t DurationPosition = 0;           // selector position 1..10, shared by both consoles
    int16_t DurationSetting = 0;            // seconds shown by the selector
    int16_t DurationDisplayValue = 0;       // the selector's m:ss digits read as one number
    int16_t AssignedDuration = 0;           // 45, 40, 35 or 30
    int16_t AssignedDurationPick = 0;       // 1..4
    int16_t DurationSetOK = 0;              // flag, -1: the selector shows the announced duration
    int16_t AssignedGimbalSet = 0;          // 1..7 announced
    int16_t EnteredGimbalSet = 0;           // 1..7 last matched; 0 when none assigned
    std::string GimbalEntryX, GimbalEntryY; // typed on the keypad
    std::string GimbalBurnLabel;            // "1".."9"
    int16_t GimbalBurnIndex = 0;            // burn 0..8 of the pending check
    std::string GimbalNoGoText;             // "NO GO" once the first set was assigned
    int16_t GimbalRatesOK = 0;              // flag, -1: entered rates match
    int16_t GimbalErrorTop = 0, GimbalErrorLeft = 0; // guidance dot offsets in twips
    // Rate digits shown after an accepted entry, by `EnteredGimbalSet`; random at start-up.
    std::array<int16_t, 8> YawRateDigits0{}, YawRateDigits1{}, YawRateDigits2{}, YawRateDigits3{};
    std::array<int16_t, 8> PitchRateDigits0{}, PitchRateDigits1{}, PitchRateDigits2{},
        PitchRateDigits3{};
    std::array<int16_t, 8> RollRateDigits0{}, RollRateDigits1{}, RollRateDigits2{},
        RollRateDigits3{};
    // The attitude counters' targets, drawn once when the run loop starts; nothing reads them.
    int16_t PitchCountTarget = 0, YawCountTarget = 0, RollCountTarget = 0;
    // How far each counter has counted, and its digits (cell 0 units .. cell 3 thousands).
    int16_t PitchCount = 0, YawCount = 0, RollCount = 0;
    std::array<int16_t, 5> PitchCountDigits{}, YawCountDigits{}, RollCountDigits{};
    std::array<int16_t, 7> EndSaturnDigits{}; // written by the counters' reset only
    int16_t BurnConfigOK = 0; // flag, -1: the burn configuration check found its switches on
    int16_t BurnRetries = 0;  // failed attempts at the current course correction

    // --- Timeline flags and windows (all -1 when set) -----------------------------------------
    int16_t LESJettisonDue = 0;
    int16_t LESJettWindowOpen = 0;
    int16_t LESJettisoned = 0;
    int16_t S1CJettWindowOpen = 0, S2JettWindowOpen = 0, S4BJettWindowOpen = 0;
    int16_t S4BJettisoned = 0;
    int16_t DockingPending = 0;
    int16_t CSMLMDocked = 0;
    int16_t StarSightingPending = 0;
    int16_t StarSightingTimeLimit = 0; // seconds: 80, 60, 50 or 40
    int16_t StarFinderOpened = 0;
    int16_t StarLocked = 0;
    int16_t LMTransferAllowed = 0;
    int16_t LandingPending = 0;
    int16_t LandedOnTarget = 0;
    int16_t RTTAcquired = 0;
    int16_t SurfacePhaseReached = 0;

    // --- Malfunctions -------------------------------------------------------------------------
    int16_t ProblemArmed = 0;     // flag, -1 while a malfunction window is armed
    int16_t ProblemNumber = 0;    // 0..19, 999 none
    int16_t ProblemActive = 0;    // flag, -1 while a malfunction runs
    int16_t ProblemSeconds = 0;   // seconds since it struck
    int16_t ProblemAllowance = 0; // 5..20 seconds
    int16_t ProblemReplied = 0;   // flag, -1: answered with a typed reply
    int16_t ProblemRollSkip = 0;  // flag, alternates on every successful draw

    // --- Launch vehicle and CSM systems -------------------------------------------------------
    int16_t StagesJettisoned = 0;                  // 0 none, 1 first, 2 second stage
    std::array<int16_t, 5> StageStates{};          // value cells 1..4: 0 off, 1 ready, 2 burning,
                                                   // 3 jettisoned
    std::array<int16_t, 6> StageJettisonMarks{};   // 3 in cell 0; 1 or 2 once jettisoned
    std::array<int16_t, 6> EnginesRunning{};       // cells 1..5
    int16_t EngineBurning = 0;                     // flag, -1 while a stage or the SPS burns
    int16_t EngineBreakerOn = 0;                   // flag, -1: CSM engine breaker on
    std::array<int16_t, 6> StagePropellant{};      // 0..2 stages (10500 full), 3 SPS %, 4 RCS
    std::array<int16_t, 6> StagePropellantShown{}; // as the panel-1 gauges last showed them
    int16_t RCSFillLevel = 100;
    float SPSPropellant = 1800.0F;
    std::array<int16_t, 9> SPSTemperatures{0, 300, 300, 300, 300, 300, 300, 300, 0}; // 1..7
    int16_t SPSJettisoned = 0; // flag, -1 once the service module is gone
    int16_t CSMBusBOn = 1;     // flag, 1: B bus on
    // 0..2 fuel cells, 3..5 bus totals, 6 oxygen, 7 hydrogen, 8 oxidizer, 9..11 batteries A..C
    std::array<int16_t, 13> CSMSupplies{0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 300, 300, 0};
    std::array<int16_t, 13> CSMSuppliesShown{0, 0, 0, 0, 0, 0, 0, 0, 0, 300, 300, 300, 0};
    std::array<int16_t, 4> CSMBatteryStates{}; // 0..2: 0 off, 1 discharging, 3 not discharging
    int16_t PrimeComputerOn = 0, BackupComputerOn = 0; // flags, 1: enabled
    int16_t IMUOn = 0;                                 // flag, 1: inertial unit on
    int16_t RadarTargetPresent = 0;                    // flag, -1
    int16_t RadarTrackingOn = 0;                       // flag, -1
    int16_t ExternalCameraAvailable = -1; // flag, -1: the camera page shows camera pictures
    int16_t VWarningOn = 0;               // flag, 1 while the acceleration read-out runs
    std::array<int16_t, 4> VWarningCounts{0, 1, 0, 0}; // 0 fine steps, 1 the shown digit

    // --- Read-outs and the attitude ball ------------------------------------------------------
    std::array<int16_t, 7> AltitudeDigits{}, VelocityDigits{}; // cell 0 units .. cell 5
    int16_t AltitudeCountOn = 0, VelocityCountOn = 0;          // flags, 1 while counting up
    int16_t AltitudeCountStopped = 0;                          // flag, -1 stops the altitude count
    int32_t AltitudeTotal = 0, VelocityTotal = 0;
    int16_t AltitudeStep = 0, VelocityStep = 0;
    int16_t EightBallSpinning = 0; // flag, 1 while the ball turns
    int16_t EightBallFrame = 0;    // 0..11
    int16_t EightBallAxis = 2;     // 0 X, 1 Y, 2 Z
    int16_t ReentryFramesOn = 0;   // flag, 1: re-entry frames; 0: picture noise

    // --- Re-entry -----------------------------------------------------------------------------
    int16_t ReentryActive = 0; // flag, 1 while the re-entry model flies
    int16_t ReentryStep = 0;
    int16_t ReentryVelocity = 0;
    int16_t ReentryAttitude = 0;    // 0..19
    int16_t ReentryCorridor = -90;  // beyond +-75 the entry fails
    int16_t ReentryTemperature = 0; // above 2799 the crew dies
    int16_t ReentryBuffeting = 0;   // flag, -1
    int16_t ReentryDotOn = 0;       // flag, -1
    int16_t CrewReentryInput = 0;   // flag, -1: a re-entry press is the crew's
    int16_t ReentryRCSUnits = 30;
    float ReentryRCSFuel = 30.0F;
    // Per attitude index 0..19; filled by the CSM console's load.
    plat::VbArray<int16_t> ReentryEllipseOffsets{0, 20};
    int16_t TargetEllipseLeft = 35, TargetEllipseTop = 60, TargetEllipseRight = 235,
            TargetEllipseBottom = 160;
    int16_t AttitudeEllipseLeft = 35, AttitudeEllipseTop = 5, AttitudeEllipseRight = 235,
            AttitudeEllipseBottom = 205;
    plat::VbArray<int16_t> ReentryMarkerX{0, 20}, ReentryMarkerY{0, 20};

    // --- LM systems ---------------------------------------------------------------------------
    int16_t LMEngineSequence = 0;                           // step 2..5 of the propulsion start-up
    int16_t LMEngineFiring = 0;                             // flag, -1
    std::array<int16_t, 4> LMTankLevels{2500, 750, 800, 0}; // descent, ascent, RCS
    int16_t DescentTankFeeding = 0, AscentTankFeeding = 0, RCSTankFeeding = 0; // flags, -1
    std::array<int16_t, 4> LMPanel2GaugeValues{100, 100, 100, 0};
    std::array<int16_t, 4> LMPanel2GaugeEnables{};
    std::array<float, 5> LMBatteryLevels{35000.0F, 35000.0F, 35000.0F, 35000.0F, 0.0F};
    std::array<int32_t, 7> LMBatteryCharges{}; // 0..3 charges, 5 remaining percent
    std::array<float, 5> LMBatteryReserves{35000.0F, 35000.0F, 35000.0F, 35000.0F, 0.0F};
    int16_t LMReserveBatteryOn = 0; // flag, -1
    float LMReserveShare = 0.0F;
    int16_t LMPanel1Battery = 0, LMPanel2Battery = 1, LMPanel3Battery = 2;
    int16_t LMPanel1Load = 0, LMPanel2Load = 0, LMPanel3Load = 0;
    int16_t LMPanel3Pulse22 = 0, LMPanel3Pulse11 = 0, LMPanel3Pulse16 = 0; // flags, -1
    std::array<int16_t, 4> LMPanelsPowered{};       // cells 1..3: -1 while powered
    int16_t LMCautionPowerOn = 0;                   // flag, -1
    int16_t LMBattery1Used = 0, LMBattery2Used = 0; // value cells, true once switched on
    int16_t LMBattery3Used = 0;                     // flag, -1 once switched on
    std::array<int16_t, 11> LMSystemStates{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0};
    // Non-zero: LM computer k shows on; nothing sets them.
    std::array<int16_t, 12> LMCompStatFlags{};
    int16_t LMSystemsDisplayOn = 0;                       // flag, -1
    int16_t LMOxygenModelOn = 0;                          // flag, -1; never cleared
    int16_t LMOxygenProblem = 0, LMOxygenRestored = 0;    // flags, -1
    int16_t LMLanded = 0;                                 // flag, -1
    int16_t LMRadarAvailable = -1;                        // flag, -1
    int16_t LMRadarOn = 0;                                // flag, -1
    int16_t LMCameraRunning = 0;                          // flag, -1
    int16_t LMWindowDriftOn = 0;                          // flag, -1
    int16_t AscentWindowsMoving = 0;                      // flag, -1
    int16_t PathPlotRunning = 0;                          // flag, -1
    std::array<float, 71> NominalPathX{}, NominalPathY{}; // points 1..70
    std::array<float, 71> FlownPathX{}, FlownPathY{};
    std::array<float, 71> BaselineX{}, BaselineY{};

    // --- Flight screens -----------------------------------------------------------------------
    // Drift per tick: whole numbers that widen rather than overflow (a held joystick button adds
    // one a tick without end).
    int32_t DriftX = 0, DriftY = 0;
    int16_t ClosingRate = 0;
    // Pad clicks over the whole run, never reset: 32 bits, as it only grows. Above 150 the
    // mission ends.
    int32_t DockingRCSPulses = 0;
    int16_t LandingThrottle = 0;  // 0..100
    int16_t LandingSiteBelow = 0; // flag, -1
    int16_t LandedOnPad = 0;      // flag, -1
    int16_t ApproachHandover = 0; // flag, -1 from the hand-over until the touchdown screen opens
    int16_t ApproachFlown = 0;    // flag, -1
    int16_t StarFieldStartX = 0, StarFieldStartY = 0;
    int16_t ScrollOffsetX = 0, ScrollOffsetY = 0;
    // The drift the flight screen's second sprite routine last took; nothing calls it.
    int32_t SpriteStepX = 0, SpriteStepY = 0;
    JoystickCapabilities JoystickCaps{};
    // 1: the flight screen's load sets the calibrated joystick limits. Nothing changes it.
    int16_t JoystickThresholdsOn = kJoystickThresholdsOnAtStart;

    // --- Read but never set: stay 0 for the whole run -----------------------------------------
    int16_t UnpreparedLandingFatal = 0;
    int16_t JoystickCapsRead = 0;
    int16_t SPSOverheatIndex = 0;
    int16_t ECSRow4Warning = 0, ECSRow5Warning = 0, ECSRow6Warning = 0, ECSRow7Warning = 0;
    int16_t ECSRow8Warning = 0, ECSRow9Warning = 0, ECSRow10Warning = 0, ECSRow11Warning = 0;
    int16_t CSDRow10Off = 0, CSDRow11Off = 0;
    int16_t KeypadLoopOn = 0;
    int16_t ManualFireAllowed = 0;
    int16_t LMLandingCameraOn = 0, LMLiftoffCameraOn = 0;
    int16_t LMPowerGaugeFailed = 0;
    int16_t LMRadarSnow = 0;
    int16_t CurvedPathMode = 0;
    int16_t RadioAutoTune = 0;
    int16_t CryoStirNeeded = 0;
    int16_t CryoStir1Done = 0, CryoStir2Done = 0; // set only while `CryoStirNeeded` is -1

    // --- Not of the mission: the program's trace of its endings and of what the crew reads ----
    // A bare record traces nowhere; the program points it at its own trace.
    std::function<void(std::string)> traceSink;
    void trace(std::string what) const {
        if (traceSink) traceSink(std::move(what));
    }
};
