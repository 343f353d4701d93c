// The re-entry flight model: the attitude index turns into corridor, G load and heating each
// second; the altitude and velocity read-outs and the marker dot follow.
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "frame/console_front.h"
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "platform/platform.h"
#include "systems/systems.h"

namespace {

// One row per attitude index: the corridor change, the G limit and step, the temperature limit
// and the steps above it and at or below it. G settles about its limit.
struct Attitude {
    // Added on every call, so the corridor is a running sum: attitude 0 takes it from 0 to -40 in
    // five seconds.
    int16_t corridor;
    double gLimit, gStep;
    int16_t tLimit, tAbove, tAtOrBelow;
};
// The rows form a ring: the corridor change climbs from -8 at row 0 to 12 at row 10 and is back at
// -6 in row 19, next to row 0. REENTRY's index test of 0 to 19 depends on there being 20 rows.
constexpr Attitude kAttitudes[20] = {
    {-8, 5, 0.1, 1000, -10, 10},    {-6, 5.5, 0.15, 1500, -15, 15}, {-4, 6, 0.2, 1800, -20, 20},
    {-2, 6.5, 0.25, 2000, -25, 25}, {0, 7, 0.3, 2500, -30, 30},     {2, 7.5, 0.35, 2600, -35, 35},
    {4, 8, 0.4, 2700, -40, 40},     {6, 8.5, 0.45, 2800, -45, 45},  {8, 9, 0.5, 2900, -30, 60},
    {10, 9.5, 0.55, 3000, -25, 65}, {12, 10, 0.6, 3100, -30, 70},   {10, 9.5, 0.55, 3000, -25, 65},
    {8, 9, 0.5, 2900, -30, 60},     {6, 8.5, 0.5, 2800, -45, 45},   {4, 8, 0.4, 2700, -40, 40},
    {2, 7.5, 0.35, 2600, -35, 35},  {0, 7, 0.3, 2500, -30, 30},     {-2, 6.5, 0.25, 2000, -25, 25},
    {-4, 6, 0.2, 1800, -20, 20},    {-6, 5.5, 0.15, 1500, -15, 15},
};

// The altitude schedule: at a model tick the step becomes the corridor plus `add`; from tick 80
// on only when the step is above `above`, and otherwise the step grows by the corridor.
struct ScheduleRow {
    // Compared for equality with a count that rises by one, so a row acts once and the step holds
    // its value until the next row.
    int32_t tick;
    int16_t add;
    int16_t above; // 0: always
};
constexpr ScheduleRow kSchedule[] = {
    {5, 915, 0},       {15, 1035, 0},     {25, 1230, 0},     {35, 1305, 0},     {50, 1290, 0},
    {55, 1305, 0},     {65, 1395, 0},     {70, 1425, 0},     {80, 1380, 1349},  {95, 1260, 1304},
    {110, 1605, 1184}, {120, 1890, 1529}, {130, 2195, 1764}, {140, 2235, 2119},
};

// The marker's track: one point every second call, pixels from the trajectory picture's corner.
struct TrackPoint {
    int16_t x, y;
};
constexpr TrackPoint kTrack[] = {
    {4, 36},   {6, 43},   {10, 48},  {15, 55},   {18, 59},   {21, 62},   {25, 65},  {31, 69},
    {35, 70},  {39, 71},  {42, 70},  {46, 70},   {51, 69},   {53, 71},   {57, 71},  {60, 72},
    {63, 73},  {67, 73},  {71, 75},  {74, 77},   {77, 78},   {81, 80},   {85, 79},  {88, 77},
    {93, 76},  {97, 73},  {100, 71}, {104, 70},  {109, 71},  {114, 73},  {118, 76}, {122, 79},
    {126, 84}, {130, 90}, {134, 97}, {138, 107}, {142, 118}, {146, 134},
};
// The 38 track points use calls 2 to 76, and this is the next even call. Adding or removing points
// means moving both counts, which must stay even.
constexpr int32_t kDotHomeCount = 78;
constexpr int32_t kDotLastCount = 80;

constexpr int16_t kCorridorWarning = 75;
// The test is "greater than", so 2800 is the first fatal temperature.
constexpr int16_t kDeathTemperature = 2799;
constexpr int16_t kOverheatLamp = 2801;
constexpr double kDeathG = 10;
constexpr int32_t kAltitudeTop = 1000215;
constexpr int32_t kAltitudePerStep = 424;
constexpr int16_t kVelocityStop = 200;

// Takes the sum as 32 bits and pins it to the `int16_t` range, so a long run stops at the end of
// the range and does not wrap to the other sign.
int16_t saturated(int32_t v) {
    return static_cast<int16_t>(std::clamp<int32_t>(v, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// The caption's number as the old runtime read it: a leading number, 0 for none.
double captionValue(const std::string& text) {
    // `from_chars` leaves this untouched when it finds no number, which is how an empty or worded
    // caption reads as 0. It does not skip leading blanks either, hence the loop.
    double v = 0;
    const char* first = text.data();
    while (first != text.data() + text.size() && *first == ' ') ++first;
    std::from_chars(first, text.data() + text.size(), v);
    return v;
}

// A number as its shortest text of at most 15 significant digits: three steps of 0.1 read 0.3.
std::string captionText(double v) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 15);
    const double rounded = captionValue(std::string(buf, r.ptr));
    // Looks for the fewest digits that read back as the same number: 5.1 fails as "5" and stops at
    // "5.1". Fifteen always suffice, because `rounded` was itself read from at most 15 digits.
    for (int digits = 1; digits <= 15; ++digits) {
        r = std::to_chars(buf, buf + sizeof buf, rounded, std::chars_format::general, digits);
        if (captionValue(std::string(buf, r.ptr)) == rounded) break;
    }
    return std::string(buf, r.ptr);
}

} // namespace

void Systems::REENTRY() {
    MissionState& S = S_;
    if (S.ConsoleView >= 3 || !front_.csm()) return;
    // Counts only calls that pass the test above, so the altitude schedule waits while another
    // panel is in front. It stops at the maximum to avoid signed overflow.
    if (reentryTicks_ < std::numeric_limits<int32_t>::max()) ++reentryTicks_;

    const int16_t imuSwitch = S.CSMPanel2Switches.get(4);
    // The read-outs change only when switch and `IMUOn` agree; any other combination leaves them
    // as they are.
    if (imuSwitch == 6 && S.IMUOn == 1) front_.showReentryReadouts(true);
    if (imuSwitch == 0 && S.IMUOn == 0) front_.showReentryReadouts(false);

    // The caption is where G is kept between calls, so any other text written to it changes the
    // next second's G.
    double g = captionValue(front_.reentryCaption(ReentryCaption::GLoad));
    if (S.ReentryAttitude >= 0 && S.ReentryAttitude <= 19) {
        const Attitude& a = kAttitudes[S.ReentryAttitude];
        S.ReentryCorridor = saturated(S.ReentryCorridor + a.corridor);
        // With attitude 4 (limit 7, step 0.3), G climbs to 6.9, goes on to 7.2, drops back to 6.9
        // and keeps alternating.
        g = g <= a.gLimit ? g + a.gStep : g - a.gStep;
        std::string text = captionText(g);
        // Read back from the rounded text so that the fatal test below uses the same number the
        // next call will start from. This has to happen before the text is moved away.
        g = captionValue(text);
        front_.showReentryCaption(ReentryCaption::GLoad, std::move(text));
        S.ReentryTemperature = saturated(
            S.ReentryTemperature + (S.ReentryTemperature > a.tLimit ? a.tAbove : a.tAtOrBelow));
    }
    // Runs after the corridor update and so uses this second's value. At tick 80 with a corridor
    // of 10, a step of 1400 is above 1349 and becomes 10 + 1380 = 1390, while a step of 1300 only
    // grows to 1310.
    for (const ScheduleRow& row : kSchedule) {
        if (row.tick != reentryTicks_) continue;
        if (row.above == 0 || S.ReentryStep > row.above)
            S.ReentryStep = saturated(S.ReentryCorridor + row.add);
        else
            S.ReentryStep = saturated(S.ReentryStep + S.ReentryCorridor);
    }
    front_.showCorridorWarning(S.ReentryCorridor > kCorridorWarning ||
                               S.ReentryCorridor < -kCorridorWarning);
    // A fatal second does not leave the method: the temperature caption, lamps and sounds below
    // are still brought up to date.
    if (S.ReentryTemperature > kDeathTemperature || g >= kDeathG) {
        front_.showReentryCaption(ReentryCaption::Corridor, "You DIED");
        endMission(S, 1, Crew::Lost);
    } else {
        front_.showReentryCaption(ReentryCaption::Corridor, std::to_string(S.ReentryCorridor));
    }
    front_.showReentryCaption(ReentryCaption::Temperature, std::to_string(S.ReentryTemperature));
    const std::string warning = S.AssetDrive + "\\sfx\\C&WTEST.wav";
    // 0.5 rounds to 0 under the default ties-to-even mode, so the warning waits for a G above
    // that. The flag keeps it to one sounding for the run.
    if (std::nearbyint(g) != 0 && !gForceWarned_) {
        gForceWarned_ = true;
        S.CSMPanel2Lights[1] = S.CSMPanel2Lights[7] = kLampBlinking;
        playSound(S, sound_, warning, 3, kPlayOnce);
    }
    if (S.ReentryTemperature >= kOverheatLamp) {
        S.CSMPanel3Lights[11] = kLampBlinking;
        playSound(S, sound_, warning, 3, kPlayOnce);
    }
}

void Systems::reentAlt() {
    MissionState& S = S_;
    // A step of 875 gives 1000215 - 371000 = 629215. Step 2358 still leaves 423, and from 2359 on
    // the result is negative and the places show zeros. Even the extreme `int16_t` steps fit in 32
    // bits here.
    const int32_t a = kAltitudeTop - kAltitudePerStep * S.ReentryStep;
    std::array<int16_t, 7>& d = S.AltitudeDigits;
    if (a <= 0) {
        for (int i = 0; i <= 5; ++i) d[i] = 0;
    } else {
        // The top place is 10, the colon, while the step is 0.
        d[5] = static_cast<int16_t>(a / 100000);
        int32_t rest = a;
        for (int i = 0; i <= 4; ++i) {
            d[i] = static_cast<int16_t>(rest % 10);
            rest /= 10;
        }
    }
    updateAlt();
}

void Systems::reentvel() {
    MissionState& S = S_;
    std::array<int16_t, 7>& d = S.VelocityDigits;
    // The digits are not worked out from `ReentryVelocity`; both drop by 200 side by side, so they
    // must start out in agreement. The countdown ends once 200 or less is left.
    if (S.ReentryVelocity > kVelocityStop) {
        S.ReentryVelocity = static_cast<int16_t>(S.ReentryVelocity - 200);
        d[0] = d[1] = 0;
        d[2] = static_cast<int16_t>(d[2] - 2);
        // Borrows by hand from the place above: 30100 has 1 in the hundreds, which goes to -1 and
        // becomes 9, the thousands go from 0 to -1 and become 9, and the result is 29900.
        if (d[2] < 0) {
            d[2] = static_cast<int16_t>(d[2] + 10);
            --d[3];
        }
        if (d[3] == -1) {
            d[3] = 9;
            --d[4];
        }
    }
    if (d[4] < 0) d[4] = 0;
    updateV();
}

void Systems::ReEntryDot() {
    MissionState& S = S_;
    if (dotTicks_ < std::numeric_limits<int32_t>::max()) ++dotTicks_;
    if (dotTicks_ % 2 != 0) return;
    if (dotTicks_ == kDotHomeCount || dotTicks_ == kDotLastCount) {
        // Call 78 puts the marker at the corner and still shows it; call 80 hides it there and
        // clears `ReentryDotOn`.
        front_.placeTrackMarker(0, 0, dotTicks_ != kDotLastCount);
        if (dotTicks_ == kDotLastCount) S.ReentryDotOn = 0;
        return;
    }
    // Call 2 gives point 0 and call 76 gives point 37, the last. Later even calls fall outside the
    // table and leave the marker alone.
    const size_t point = static_cast<size_t>(dotTicks_ / 2 - 1);
    if (point < std::size(kTrack)) front_.placeTrackMarker(kTrack[point].x, kTrack[point].y, true);
}

void Systems::reentfail() {
    if (S_.ConsoleView > 3) return;
    plat::Random& rnd = platform_.random;
    rnd.Randomize(platform_.clock.secondsSinceMidnight());
    [[maybe_unused]] const int face = 1 + static_cast<int>(6 * rnd.Rnd());
}
