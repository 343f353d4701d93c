/*
 * Time stands still until a test advances it or sleepUntil jumps to a later moment, so nothing
 * really waits.
 */
#pragma once
// A clock the test moves by hand.
#include <cstdint>

#include "platform/system/clock.h"

namespace plat::testing {

class ManualClock final : public Clock {
public:
    int64_t nowMicros() const override { return now_; }
    void sleepUntil(int64_t micros) override {
        // A time already past changes nothing.
        if (micros > now_) now_ = micros;
    }
    double secondsSinceMidnight() const override { return 43200.0 + now_ / 1e6; }
    void advance(int64_t micros) { now_ += micros; }

private:
    int64_t now_ = 0;
};

} // namespace plat::testing
