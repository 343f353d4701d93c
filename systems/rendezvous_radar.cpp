// The CSM rendezvous-radar run: 28 seconds of tone, once a mission, with the LM mark moving
// down the radar page and its range, bearing and angle changing step by step.
#include <iterator>
#include <string>

#include "frame/console_front.h"
#include "frame/play_sound.h"
#include "frame/switch_bank.h"
#include "systems/systems.h"

namespace {

constexpr int kBearing = 0, kAngle = 2, kRange = 5, kLMMark = 6;
constexpr int kRadarPageSwitch = 12, kRadarSwitch = 22;
constexpr int16_t kLastStep = 28;
constexpr int16_t kToneChannel = 3;

// What one step changes; an empty text or a top of 0 leaves that label as it is. Tops in twips.
struct RadarStepRow {
    int markTop;
    const char* bearing;
    const char* angle;
    const char* range;
};
// Steps 1..16; steps 17 to 28 change no label.
constexpr RadarStepRow kSteps[] = {
    {1650, "", "0", "10m"},   {1850, "", "-5", "20m"},   {2050, "", "-10", "30m"},
    {2250, "", "-15", "50m"}, {2450, "", "-20", "70m"},  {2650, "", "", "90m"},
    {2850, "180", "-15", ""}, {4000, "195", "", "130m"}, {0, "215", "", "140m"},
    {0, "230", "", "155m"},   {0, "245", "", "170m"},    {0, "260", "-10", "190m"},
    {0, "275", "", "200m"},   {0, "290", "", "210m"},    {0, "305", "0", "200m"},
    {0, "320", "", "190m"},
};

void setIfGiven(ConsoleFront& front, int label, const char* text) {
    if (*text != '\0') front.showPageLabel(CentrePage::Radar, label, text);
}

} // namespace

void Systems::RadarDock() {
    MissionState& S = S_;
    if (S.CSMPanel2Switches.get(kRadarPageSwitch) != kSwitchOn ||
        S.CSMPanel2Switches.get(kRadarSwitch) != kSwitchOn || S.RadarTargetPresent == 0 ||
        RadarStep >= kLastStep)
        return;
    ++RadarStep;
    const std::string tone =
        S.UseHdAudio != 0 ? S.HdAudioPath + "\\landspy.wav" : S.AssetDrive + "\\SFX\\landspy.wav";
    playSound(S, sound_, tone, kToneChannel, kPlayLoop);

    if (RadarStep <= static_cast<int16_t>(std::size(kSteps))) {
        const RadarStepRow& row = kSteps[RadarStep - 1];
        if (row.markTop != 0) front_.movePageLabel(CentrePage::Radar, kLMMark, row.markTop);
        setIfGiven(front_, kBearing, row.bearing);
        setIfGiven(front_, kAngle, row.angle);
        setIfGiven(front_, kRange, row.range);
    }
    if (RadarStep == kLastStep) {
        // A single play replaces the loop, which ends the tone.
        S.RadarTrackingOn = 0;
        playSound(S, sound_, tone, kToneChannel, kPlayOnce);
    }
}
