#pragma once
// Time for the event pump. The pump is the only caller of sleepUntil, so in a headless run
// virtual time moves only when the program yields.
#include <cstdint>

namespace plat {

class Clock {
public:
    virtual ~Clock() = default;
    // Microseconds since the clock was made; never goes backwards.
    virtual int64_t nowMicros() const = 0;
    // Returns at or after `micros`. A virtual clock jumps there at once.
    virtual void sleepUntil(int64_t micros) = 0;
    // Seconds since local midnight, as the old language's Timer function gives them.
    virtual double secondsSinceMidnight() const = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    int64_t nowMicros() const override;
    void sleepUntil(int64_t micros) override;
    double secondsSinceMidnight() const override;

private:
    int64_t start_;
};

class VirtualClock final : public Clock {
public:
    // `midnightOffsetSeconds`: what secondsSinceMidnight() says at virtual time 0.
    explicit VirtualClock(double midnightOffsetSeconds = 12 * 3600.0)
        : midnightOffset_(midnightOffsetSeconds) {}
    int64_t nowMicros() const override { return now_; }
    void sleepUntil(int64_t micros) override {
        if (micros > now_) now_ = micros;
    }
    void advance(int64_t micros) {
        if (micros > 0) now_ += micros;
    }
    double secondsSinceMidnight() const override;

private:
    int64_t now_ = 0;
    double midnightOffset_;
};

} // namespace plat
