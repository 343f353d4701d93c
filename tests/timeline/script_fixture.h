#pragma once
// The phase scripts' steps run one at a time, or flown over a stretch of clock as the run loop
// dispatches them: every fifth second, from a stored clock value on when a step (or a flight
// screen) stores one, and on past an announced abort. A stand-in clip player returns at once;
// the endings are collected from the trace.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/legacy/text.h"

#include "tests/support/played_clips.h"
#include "tests/timeline/timeline_fixture.h"

namespace timeline_test {

// The sounds a step asked for, by channel, lower-cased as the channels keep them; "" none.
using Asked = std::array<std::string, 8>;

struct ScriptFixture : TimelineFixture {
    std::vector<std::string> ends; // "end 20 crew lost", in order

    void SetUp() override {
        TimelineFixture::SetUp();
        const std::string player = driveD.file("avi/clipshow.exe", "");
        h.backend().processes().addProgram(player, csm_test::kSecond / 10);
        for (const char* clip :
             {"death/shot10", "death/shot11", "death/shot17", "death/shot31", "success/shot40"})
            driveD.file(std::string("avi/") + clip + ".avi", "");
        S().RunState = 1;
        S().OnPad = 0;
        S().CSMMainPowerOn = -1;
        S().ConsoleView = 1;
        prog->frmLunar.showPanel(1);
        tune(true, true);
        auto sink = S().traceSink;
        S().traceSink = [this, sink](std::string what) {
            if (what.rfind("end ", 0) == 0) ends.push_back(what);
            if (sink) sink(std::move(what));
        };
    }

    // Both stations on their required dials; the bands as given (both links up by default).
    void tune(bool omni, bool bravo) {
        S().PrimeStation = S().PrimeStationRequired = 3;
        S().SecondStation = S().SecondStationRequired = 1;
        S().OmniBandOn = omni ? -1 : 0;
        S().BravoBandOn = bravo ? -1 : 0;
    }
    void detune() { S().PrimeStation = S().SecondStation = 999; }

    // The step of `clock`, from the script of its range.
    Asked run(int16_t clock) {
        for (ChannelPlay& c : S().ChannelPlays) c.FileName.clear();
        S().MissionClock = clock;
        if (clock >= 415)
            prog->timeline.main3();
        else
            prog->timeline.main2();
        Asked asked;
        for (size_t c = 0; c < asked.size(); ++c) asked[c] = S().ChannelPlays[c].FileName;
        return asked;
    }

    // What the crew does just before the step of a clock is dispatched.
    std::function<void(int16_t clock)> crew;

    // The steps from `from` to `to` in the run loop's order; returns the clocks dispatched. An
    // abort is announced with the clock standing, then the clock runs on.
    std::vector<int16_t> fly(int16_t from, int16_t to) {
        std::vector<int16_t> ran;
        for (int16_t clock = from; clock <= to && S().RunState == 1;) {
            if (crew) crew(clock);
            ran.push_back(clock);
            run(clock);
            S().AbortPending = 0;
            clock = static_cast<int16_t>(S().MissionClock + 5);
        }
        return ran;
    }

    // The clips played, as "death\shot17.avi".
    std::vector<std::string> clips() { return testing_support::playedClips(h, driveD.path()); }

    static std::string voice(const std::string& file) {
        return plat::LCase("c:\\hdaudio\\" + file);
    }
    void setOn(SwitchRef sw) { setCell(sw, kSwitchOn); }
    void setCell(SwitchRef sw, int16_t value) {
        if (auto bank = switchBank(*prog, sw.panel)) bank->cells.set(sw.index, value);
    }
};

} // namespace timeline_test
