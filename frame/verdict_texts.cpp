/*
 * Turns an end code into its verdict text. Code 0 is settled first, from two separate texts picked
 * by the malfunction flag; any other code goes to a binary search in one constant table. The
 * search relies on the table's ascending codes, which a compile-time check keeps, and a final
 * comparison tells a real match from the neighbour of a gap. The data is all constant, so a call
 * changes nothing and calls need no order.
 */
#include "frame/verdict_texts.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row, the key and what it yields. Rows are filled by position as {code, text}, so the
// members must keep this order. It has to stay usable in constant expressions, because the order
// check below reads the rows at compile time.
struct Verdict {
    // The search key, in the same 16-bit type as the argument. A literal that does not fit is a
    // narrowing error in the braces, so a code cannot be cut silently. The codes have gaps (117 is
    // followed by 120, and 137 by 200), so a code must not be used as a row number.
    int16_t code;
    // A view of a string literal, not a copy. Literals last for the whole run, so the view can be
    // handed out with nobody owning or freeing it.
    std::string_view text;
};

// Returned for code 0 when no malfunction runs. It stays out of the table because the code alone
// cannot choose between two texts. Adjacent literals are joined with nothing between them, so the
// blank ending the first piece keeps "slightly" and "upset" apart.
constexpr std::string_view kAbortNeedless =
    "  You have just aborted a 900 million dollar mission.  The federal government is slightly "
    "upset about losing millions of taxpayers dollars for your unnecessary abort.";
// The other text for code 0, chosen when `problemActive` is true.
constexpr std::string_view kAbortLucky =
    "  You are lucky this time.  Good thing you aborted the mission while you could!";

// Sorted by code.
constexpr Verdict kVerdicts[] = {
    {1, "  Perhaps you should have been paying closer attention to your temperature readings.  Do "
        "you remember the flight simulator?  There was something there about the temperature "
        "gauges, right?  Everything grows dark and you're dead.."},
    {2, "  We notified the FCC regarding your blatant use of vulgarity on public airways, so we "
        "sent you wrong gimbal setting.  You are presently on course to Alpha-Centauri.  You "
        "should have enough freeze dried peas for the trip.  Bye..."},
    {3, "  Spaceflight is very dangerous. Pushing the wrong system button will kill you"},
    {4,
     "  You are off course by thousands of miles and you are out of fuel, time and you are dead!"},
    {5, "  Your spacecraft is out of control and in gimbal lock. You are dead"},
    {6, "  Management is requesting that you return to the Houston flight simulators"},
    {7, "  When you go on vacation on Earth, you pack; you prepare yourself.  Now aren't you sorry "
        "that you weren't properly prepared for the lunar landing?  Oh well, it really doesn't "
        "matter now.  It was only two billion dollars... and your life!"},
    {8, "  Top secret Taurel mission ends in death do to to pilot error"},
    {9, "  Oxygen failure! Pilot error."},
    {10, "  Taurel mission ends in tragedy due to spacecraft failure and horrendous pilot error."},
    {11, "  You failed to jettison the S1C stage of the Saturn V rocket."},
    {12, "  You failed to jettison the SII stage of the Saturn V rocket."},
    {13, "  You failed to jettison the launch escape system. There will be no mission this time."},
    {14, "  You failed to jettison the S4B stage of the Saturn V rocket."},
    {15, "  You have configured your spacecraft incorrectly consult the flight plan."},
    {16, "  You failed to pyro arm before jettison."},
    {17, "  You failed to follow correct system start-up procedure."},
    {18, "  Your electrical system failed."},
    {19, "  You failed to properly start your engine and and fuel system."},
    {20, "  Your tank stir system failed mission aborted."},
    {21, "  You ran out of oxygen mission aborted."},
    {22, "  You ran out of fuel mission aborted."},
    {23, "  Your engine heater system failed mission aborted."},
    {24, "  Your computer system failed mission aborted."},
    {25, "  Your IMU failed mission aborted."},
    {26, "  You have not locked the star map into the IMU system mission aborted."},
    {27, "  You ran out of RCS fuel mission aborted."},
    {28, "  Your hydrogen system failed mission aborted."},
    {29, "  You oxidizer system failed mission aborted."},
    {30, "  Your radar system failed mission aborted."},
    {31, "  Your engine is not armed mission aborted."},
    {32, "  Your LM fuel tank has not been selected mission aborted."},
    {33, "  Your o-2 system failed mission aborted."},
    {34, "  Your PGNS failed mission aborted."},
    {35, "  Your AGS failed mission aborted."},
    {36, "  Your ECS failed mission aborted."},
    {37, "  Your landing gear failed mission aborted."},
    {38, "  Your abort arm system failed mission aborted."},
    {39, "  Your gimbal motor failed mission aborted."},
    {40, "  Your engine breaker failed mission aborted."},
    {41, "  You jettisoned the S1C early, mission aborted."},
    {42, "  You jettisoned the S2 early, mission aborted."},
    {43, "  You jettisoned the LES early, mission aborted."},
    {44, "  You jettisoned the S4B early, mission aborted."},
    {45, "  Your align sight system failed, mission aborted"},
    {46, "  Your SCS system failed, mission aborted"},
    {47, "  Your cabin repress system failed, mission aborted"},
    {48, "  Your radar system failed, mission aborted"},
    {49, "  Your parachute system failed, mission aborted"},
    {50, "  Your star finder system failed, mission aborted"},
    {51, "  Your LM jettison system failed, mission aborted"},
    {52, "  Omni band radio system failure, mission aborted"},
    {53, "  Bravo band system failure, mission aborted"},
    {54, "  Your SPS jettison system failed, mission aborted"},
    {55, "  Your waterpack beacon system failed, mission aborted"},
    {56, "  Your joystick controller system failed, mission aborted"},
    {57, "  Your ECS system failed, mission aborted"},
    {58, "  Your RCS system failed, mission aborted"},
    {59, "  Your fuel system failed, mission aborted"},
    {60, "  Your tank heater system failed, mission aborted"},
    {61, "  Your master arm system failed, mission aborted"},
    {62, "  Your descent engine system failed, mission aborted"},
    {63, "  Your auto sequence system failed, mission aborted"},
    {64, "  Your ascent engine system failed, mission aborted"},
    {65, "  Your LM engine system failed, mission aborted"},
    {66, "  Your LM fuel system failed, mission aborted"},
    {67, "  Your LM IMU system failed, mission aborted"},
    {68, "  Your descent tank system failed, mission aborted"},
    {69, "  Your ascent tank system failed, mission aborted"},
    {70, "  Your G/N system failed, mission aborted"},
    {71, "  Your tank heater system failed, mission aborted"},
    {72, "  Your auto pilot system failed, mission aborted"},
    {73, "  Your oxidizer system failed,mission aborted"},
    {74, "  Your PGNS system failed, mission aborted"},
    {75, "  Your main breaker system failed, mission aborted"},
    {76, "  Your hydrogen system failed, mission aborted"},
    {77, "  Your AGS failed, mission aborted"},
    {78, "  LAUNCH ABORTED, PILOT ERROR S1C JETT SYSTEM SHUTDOWN"},
    {79, "  LAUNCH ABORTED, PILOT ERROR S2 JETT SYSTEM SHUTDOWN"},
    {80, "  LAUNCH ABORTED, PILOT ERROR S4B JETT SYSTEM SHUTDOWN"},
    {81, "  LAUNCH ABORTED, PILOT ERROR MASTER ARM SYSTEM SHUTDOWN"},
    {82, "  LAUNCH ABORTED, PILOT ERROR SATURN ROCKET SYSTEM SHUTDOWN"},
    {83, "  LAUNCH ABORTED, PILOT ERROR AUTO SEQUENCE SYSTEM SHUTDOWN"},
    {84, "  LAUNCH ABORTED, PILOT ERROR MAIN SPS SYSTEM SHUTDOWN"},
    {85, "  LAUNCH ABORTED, PILOT ERROR MANUAL ENGINE FIRE SYSTEM ACTIVATED"},
    {86, "  LAUNCH ABORTED, PILOT ERROR CSM RCS SYSTEM SHUTDOWN"},
    {87, "  LAUNCH ABORTED, PILOT ERROR GNCS SHUTDOWN"},
    {88, "  LAUNCH ABORTED, PILOT ERROR PRIME COMPUTER SYSTEM SHUTDOWN"},
    {89, "  LAUNCH ABORTED, PILOT ERROR IMU SYSTEM SHUTDOWN"},
    {90, "  LAUNCH ABORTED, PILOT ERROR CSM SYSTEM SHUTDOWN"},
    {91, "  LAUNCH ABORTED, PILOT ERROR BACKUP COMPUTER SYSTEM SHUTDOWN"},
    {92, "  LAUNCH ABORTED, PILOT ERROR RADIO SYSTEM SHUTDOWN"},
    {93, "  LAUNCH ABORTED, PILOT ERROR CAUTION & WARNING SYSTEM SHUTDOWN"},
    {94, "  LAUNCH ABORTED, PILOT ERROR ECS SYSTEM SHUTDOWN"},
    {95, "  LAUNCH ABORTED, PILOT ERROR OMNI ANTENNA SYSTEM SHUTDOWN"},
    {96, "  LAUNCH ABORTED, PILOT ERROR BRAVO ANTENNA SYSTEM SHUTDOWN"},
    {97, "  LAUNCH ABORTED, PILOT ERROR CSM JOYSTICK CONTROLLER SYSTEM SHUTDOWN"},
    {98, "  LAUNCH ABORTED, PILOT ERROR MAIN PUMP SYSTEM SHUTDOWN"},
    {99, "  LAUNCH ABORTED, PILOT ERROR MAIN BREAKER SYSTEM SHUTDOWN"},
    {100, "  LAUNCH ABORTED, PILOT ERROR MAIN BUSS SYSTEM SHUTDOWN"},
    {101, "  LAUNCH ABORTED, PILOT ERROR FUEL FLOW SYSTEM SHUTDOWN"},
    {102, "  LAUNCH ABORTED, PILOT ERROR A BUSS SYSTEM SHUTDOWN"},
    {103, "  LAUNCH ABORTED, PILOT ERROR INVERTER SYSTEM SHUTDOWN"},
    {104, "  LAUNCH ABORTED, PILOT ERROR 0-2 SYSTEM SHUTDOWN"},
    {105, "  LAUNCH ABORTED, PILOT ERROR SPS BREAKER SYSTEM SHUTDOWN"},
    {106, "  LAUNCH ABORTED, PILOT ERROR B BUSS SYSTEM SHUTDOWN"},
    {107, "  LAUNCH ABORTED, PILOT ERROR FUEL CELL 1 SYSTEM SHUTDOWN"},
    {108, "  LAUNCH ABORTED, PILOT ERROR BATTERY A SYSTEM SHUTDOWN"},
    {109, "  LAUNCH ABORTED, PILOT ERROR ENGINE BREAKER SYSTEM SHUTDOWN"},
    {110, "  LAUNCH ABORTED, PILOT ERROR C BUSS SYSTEM SHUTDOWN"},
    {111, "  LAUNCH ABORTED, PILOT ERROR FUEL CELL 2 SYSTEM SHUTDOWN"},
    {112, "  LAUNCH ABORTED, PILOT ERROR OXIDIZER SYSTEM SHUTDOWN"},
    {113, "  LAUNCH ABORTED, PILOT ERROR ECS SHUTDOWN"},
    {114, "  LAUNCH ABORTED, PILOT ERROR FUEL CELL 3 SYSTEM SHUTDOWN"},
    {115, "  LAUNCH ABORTED, PILOT ERROR CABIN REPRESS SYSTEM SHUTDOWN"},
    {116, "  LAUNCH ABORTED, PILOT ERROR HYDROGEN SYSTEM SHUTDOWN"},
    {117, "  LAUNCH ABORTED, PILOT ERROR B BATTERY SYSTEM SHUTDOWN"},
    {120, "  YOU FAILED TO RESTART YOUR OXYGEN"},
    {121, "  YOU FAILED TO SHUTDOWN FUEL CELL 2"},
    {122, "  YOU FAILED TO JETTISON THE LAUNCH ESCAPE SYSTEM"},
    {123, "  YOU FAILED TO RESTART THE IMU AND GNCS"},
    {124, "  YOU FAILED TO RESTART THE AUTOSEQUENCE, OXIDIZER AND HYDROGEN FLOW"},
    {125, "  YOU FAILED TO RESTART THE SPS AND ECS BREAKERS"},
    {126, "  YOU FAILED TO RESTART THE CSM BREAKER, CSM SYSTEM BREAKER AND ECS BREAKER"},
    {127, "  YOU FAILED TO RESTART THE INVERTER"},
    {128, "  YOU FAILED TO TO RECYCLE THE B BUS"},
    {129, "  YOU FAILED TO RECYCLE YOUR RADIO SYSTEM"},
    {130, "  YOU FAILED TO RECYCLE THE ENGINE BREAKER"},
    {131, "  YOU FAILED TO RECYCLE THE SPS AND FUEL FLOW BUTTONS"},
    {132, "  YOU FAILED TO RECYCLE THE IMU AND GNCS"},
    {133, "  YOU FAILED TO RECYCLE THE ENGINE BREAKER AND FUEL SYSTEM"},
    {134, "  YOU FAILED TO RESTART THE MAIN BREAKER AND ECS"},
    {135, "  YOU FAILED TO RESTART THE HYDROGEN FLOW AND MASTER ARM BUTTONS"},
    {136, "  YOU FAILED TO RESTART THE IMU, GIMBLE AND PGNS BUTTONS"},
    {137, "  YOU FAILED TO RESTART THE PRIME COMPUTER"},
    {200, "  YOU INCORRECTLY SET YOUR GIMBALS"},
};

// Stops the build when a row is out of order, since a binary search over unsorted rows can miss a
// code that is there. A row 118 placed after 120 would fail here, not at run time. Two
// neighbouring rows with the same code still pass; the search would then stop at the first and
// never return the second. A new row therefore needs both its place in the order and a code of its
// own.
static_assert(std::is_sorted(std::begin(kVerdicts), std::end(kVerdicts),
                             [](const Verdict& a, const Verdict& b) { return a.code < b.code; }));

} // namespace

// Takes any int16_t, negative ones included: -1 stops at the first row, code 1, and fails the
// match. The returned view stays valid after the call. The empty result is a default view whose
// data() is null, so test it with empty() and do not pass its pointer on as a C string.
std::string_view verdictText(int16_t code, bool problemActive) {
    // This must come before the search: the table starts at code 1, so a 0 that reached it would
    // come back empty. For every other code the flag has no influence.
    if (code == 0) return problemActive ? kAbortLucky : kAbortNeedless;
    // Finds the first row whose code is not below `code`, halving the range at each step. The
    // comparison takes the row first and the bare number second, the order in which lower_bound
    // passes them, so no Verdict has to be made up for the search.
    const auto it = std::lower_bound(std::begin(kVerdicts), std::end(kVerdicts), code,
                                     [](const Verdict& v, int16_t c) { return v.code < c; });
    // The end test must stay first: a code above 200, such as 999, leaves `it` past the last row,
    // where it->code must not be read. The second test catches the gaps: 118 stops at the row of
    // 120 and 138 at the row of 200, and both give the empty text.
    if (it == std::end(kVerdicts) || it->code != code) return {};
    return it->text;
}
