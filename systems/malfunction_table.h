#pragma once
// The malfunctions: for each problem its vehicle, start condition, switches it turns off, lamps
// it lights, its other effects and time allowance; and how it is fixed, which lamps the fix
// clears, and the end code and clip of a crew that did not fix it.
#include <cstdint>
#include <span>

// A switch by panel code (1..3 CSM, 4..6 LM) and index.
struct ProblemSwitch {
    int16_t panel;
    int16_t index;
};

// A caution lamp by panel.
enum class LampPanel : int8_t { CSM2, CSM3, LM1, LM2 };
struct ProblemLamp {
    LampPanel panel;
    int16_t index;
};

enum class ProblemVehicle : int8_t { CSM, LM };

// What must hold, beyond the vehicle, for a problem to strike.
enum class StartCondition : int8_t {
    None,
    EngineFailure, // off the pad, the escape tower still on, an engine burning
    EngineBurning,
    Coasting, // off the pad, no engine burning
    OffThePad,
};

// The effects of a strike beyond its switches and lamps.
enum class ProblemEffect : int8_t {
    None,
    FuelPump, // the fuel-pump failure between two switches, then oxygen if the cells feed
    HalfSecondStage,
    EngineOut,
    IMUFailure,
    GasFailure, // the main bus fails while the fuel cells feed, and hydrogen with it
    PowerLoss,  // total: main power off and the panels swept
    Batteries,
    BusB,
    LMGauge,
};

struct ProblemRow {
    int16_t number;
    ProblemVehicle vehicle;
    StartCondition condition;
    std::span<const ProblemSwitch> off;
    std::span<const ProblemLamp> lamps;
    ProblemEffect effect;
    int16_t allowance;
    std::span<const ProblemSwitch> fix; // every one on, or for `fixedOff` off
    bool fixedOff;
    std::span<const ProblemLamp> cleared;
    int16_t endCode;
    const char* deathClip;
};

// The row of problem `number`; none for the numbers without a handler (8, 10, 999).
const ProblemRow* problemRow(int16_t number);
