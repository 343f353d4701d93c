#pragma once
// What mission control can assign before a burn, and what a wrong gimbal entry costs: the seven
// gimbal-rate sets, the four burn durations, the twenty thrust levels, and the outcome of a failed
// gimbal check for each of the nine burns.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace timeline {

// The rates are compared as text, exactly as typed.
struct GimbalSet {
    std::string_view x, y;
    std::string_view voice; // after HdAudioPath
};

// Set n (1..7) is cell n - 1.
inline constexpr std::array<GimbalSet, 7> kGimbalSets{{
    {"0.15", "1.10", "\\gim1.wav"},
    {"0.27", "1.69", "\\gim2.wav"},
    {"1.10", "2.02", "\\gim3.wav"},
    {"2.21", "2.68", "\\gim4.wav"},
    {"2.25", "2.77", "\\gim5.wav"},
    {"2.70", "2.88", "\\gim6.wav"},
    {"3.11", "1.05", "\\gim7.wav"},
}};

// The set numbered `set`; nullptr for a number no set has.
inline const GimbalSet* gimbalSet(int set) {
    if (set < 1 || set > static_cast<int>(kGimbalSets.size())) return nullptr;
    return &kGimbalSets[static_cast<size_t>(set - 1)];
}

struct DurationPick {
    int16_t seconds;
    std::string_view voice; // after AssetDrive
};

// Pick n (1..4) is cell n - 1.
inline constexpr std::array<DurationPick, 4> kDurationPicks{{
    {45, "\\GUIDOTBL\\THRUSTDU\\TD45.wav"},
    {40, "\\GUIDOTBL\\THRUSTDU\\TD40.wav"},
    {35, "\\GUIDOTBL\\THRUSTDU\\TD35.wav"},
    {30, "\\GUIDOTBL\\THRUSTDU\\TD30.wav"},
}};

// Thrust levels 1..20 stand for 10 % to 105 % in steps of 5.
inline constexpr int16_t kThrustLevels = 20;
constexpr int16_t thrustPercent(int16_t level) {
    return static_cast<int16_t>(5 + 5 * level);
}
// The level's voice, after AssetDrive: "\GUIDOTBL\THRUSTSE\Thst7.wav" for level 7.
inline std::string thrustVoice(int16_t level) {
    return "\\GUIDOTBL\\THRUSTSE\\Thst" + std::to_string(level) + ".wav";
}

// A wrong gimbal entry ends the mission with code 200; the burn it belonged to decides the clip
// and the crew. The first burn is still on the pad: the crew walks away.
struct GimbalFailure {
    std::string_view clip; // "" none
    bool crewLost;
};

// By GimbalBurnIndex 0..8.
inline constexpr std::array<GimbalFailure, 9> kGimbalFailures{{
    {"", false},
    {"death\\shot31.avi", true},
    {"death\\shot17.avi", true},
    {"death\\shot17.avi", true},
    {"death\\shot23.avi", true},
    {"death\\shot23.avi", true},
    {"death\\shot16.avi", true},
    {"death\\shot16.avi", true},
    {"death\\shot16.avi", true},
}};

inline constexpr int16_t kGimbalFailureCode = 200;
// A burn setting found wrong at its check.
inline constexpr int16_t kBurnSettingCode = 4;

} // namespace timeline
