/*
 * Supplies elapsed time and time of day, from the system's clocks for the real clock and from a
 * stored counter for the virtual one.
 */
#include "platform/system/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

namespace plat {

namespace {
using Steady = std::chrono::steady_clock;

int64_t steadyMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Steady::now().time_since_epoch())
        .count();
}

constexpr double kSecondsPerDay = 86400.0;
} // namespace

RealClock::RealClock() : start_(steadyMicros()) {}

int64_t RealClock::nowMicros() const {
    return steadyMicros() - start_;
}

void RealClock::sleepUntil(int64_t micros) {
    // Adding the start turns clock time back into steady time, the reverse of nowMicros().
    std::this_thread::sleep_until(Steady::time_point(std::chrono::microseconds(start_ + micros)));
}

double RealClock::secondsSinceMidnight() const {
    auto now = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // The part of a second that the whole-second value leaves out.
    auto sinceWhole = now - std::chrono::system_clock::from_time_t(t);
    double fraction = std::chrono::duration<double>(sinceWhole).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

double VirtualClock::secondsSinceMidnight() const {
    double s = std::fmod(midnightOffset_ + static_cast<double>(now_) / 1e6, kSecondsPerDay);
    // fmod keeps the sign of its input, so an offset of -3600 at time 0 becomes 82800.
    return s < 0 ? s + kSecondsPerDay : s;
}

} // namespace plat
