/*
 * Turns a lamp array's name and a cell number into the words printed on that lamp. Both public
 * functions go through one name lookup over fixed tables, so the lamp count and the legends cannot
 * disagree. A legend's position in its table is its lamp's index, and an unknown array name
 * becomes an empty table.
 */
#include "art/caution_legends.h"

#include <array>
#include <span>

namespace art {

namespace {

// Named after the failures that light them: the malfunctions, the power failures, the re-entry
// and the LM models each light the lamps of the systems they hit.
constexpr std::array<std::string_view, 20> kCsmPanel2{
    "MAIN BUS", "G&N",     "IMU",       "CMC",    "ENGINE",    "COMM",  "SPS",
    "RCS LOW",  "SCS",     "FUEL CELL", "ECS",    "SPS PRESS", "CABIN", "O2 FLOW",
    "AC BUS",   "ANTENNA", "INVERTER",  "THRUST", "BATTERY",   "RADIO",
};
constexpr std::array<std::string_view, 12> kCsmPanel3{
    "FC 1",      "FC 2",    "FC 3",  "H2 FLOW", "OXID FLOW", "O2 TANK",
    "FUEL LEAK", "H2 TANK", "BUS A", "BUS B",   "BUS C",     "HI TEMP",
};
constexpr std::array<std::string_view, 8> kLmPanel1{
    "BATTERY", "G&N", "PRIME COMP", "IMU", "PGNS", "AGS", "ENGINE", "RCS",
};
constexpr std::array<std::string_view, 12> kLmPanel2{
    "BATT PNL 1",  "BATT PNL 2", "BATT PNL 3", "FUEL SYS",  "CABIN O2",  "GIMBAL",
    "PNL 3 POWER", "RADAR",      "COMM",       "O2 SUPPLY", "MAIN BRKR", "ECS",
};

// The spans point into constexpr arrays with static storage, so they stay valid after the call.
std::span<const std::string_view> legendsOf(std::string_view lampArray) {
    if (lampArray == "imgCSM2w") return kCsmPanel2;
    if (lampArray == "imgCSM3w") return kCsmPanel3;
    if (lampArray == "imgLM1w") return kLmPanel1;
    if (lampArray == "imgLM2w") return kLmPanel2;
    return {};
}

} // namespace

std::string_view cautionLegend(std::string_view lampArray, int index) {
    const std::span<const std::string_view> legends = legendsOf(lampArray);
    // For imgLM1w, with 8 entries, index 7 gives RCS and 8 an empty view; an empty table rejects
    // every index.
    if (index < 0 || index >= static_cast<int>(legends.size())) return {};
    return legends[index];
}

int cautionLampCount(std::string_view lampArray) {
    return static_cast<int>(legendsOf(lampArray).size());
}

} // namespace art
