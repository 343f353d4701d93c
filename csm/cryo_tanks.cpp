// The cryogenic tanks: a tank stir asked for by mission control, and the tank that bursts when
// both tanks are stirred on that request.
#include <array>

#include "csm/frmLunar.h"
#include "frame/play_sound.h"
#include "frame/program.h"

namespace {

constexpr int16_t kTankAStir = 14, kTankBStir = 21;

// The fuel-cell switches of panel 3, turned off one after the other.
constexpr std::array<int16_t, 3> kFuelCellSwitches{17, 24, 31};

struct Lamp {
    int16_t panel; // CSM panel 2 or 3
    size_t index;
};
// The lamps of what the burst takes with it: the fuel cells and both tanks. The flow lamps stay
// dark, since the flows themselves are not cut.
constexpr std::array<Lamp, 6> kBurstLamps{{
    {2, 9}, // FUEL CELL
    {3, 0}, // FC 1
    {3, 1}, // FC 2
    {3, 2}, // FC 3
    {3, 5}, // O2 TANK
    {3, 7}, // H2 TANK
}};

} // namespace

void frmLunarForm::tankStirred(int16_t Index) {
    MissionState& S = prog_.S;
    if (S.CryoStirNeeded != -1) return;
    if (Index == kTankAStir) S.CryoStir1Done = -1;
    if (Index == kTankBStir) S.CryoStir2Done = -1;
    if (S.CryoStir1Done != -1 || S.CryoStir2Done != -1) return;
    // One request, one burst.
    S.CryoStirNeeded = 0;
    Taurel13();
}

void frmLunarForm::Taurel13() {
    MissionState& S = prog_.S;
    // On channel 1, so that the fuel cells' own sounds on channel 3 do not cut the bang short.
    playSound(S, prog_.sound, S.HdAudioPath + "\\explode5.wav", 1, kPlayOnce);
    // Only a lit switch is pressed: a press of a dark one would turn its fuel cell on.
    for (int16_t i : kFuelCellSwitches)
        if (S.CSMPanel3Switches.get(i) == kSwitchOn) imgCSM3bf_Click(i);
    for (const Lamp& lamp : kBurstLamps) {
        int16_t& cell =
            lamp.panel == 2 ? S.CSMPanel2Lights[lamp.index] : S.CSMPanel3Lights[lamp.index];
        cell = Systems::kLampBlinking;
    }
    prog_.systems.ringbell();
}
