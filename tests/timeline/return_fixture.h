#pragma once
// The CSM console in front on the way home, for the return and re-entry scripts' steps: both
// radio links up, the clips of these scripts on the drive, the random draws pinned on demand.
#include <string>
#include <vector>

#include "tests/support/played_clips.h"
#include "tests/timeline/timeline_fixture.h"

namespace timeline_test {

struct ReturnFixture : TimelineFixture {
    void SetUp() override {
        TimelineFixture::SetUp();
        player = driveD.file("avi/clipshow.exe", "");
        h.backend().processes().addProgram(player, csm_test::kSecond / 10);
        for (const char* clip : {"death/shot16", "death/shot17", "success/shot29"})
            driveD.file(std::string("avi/") + clip + ".avi", "");
        MissionState& s = S();
        s.RunState = 1;
        s.MissionPhase = 9;
        s.ConsoleView = 1;
        prog->frmLunar.showPanel(1);
        s.PrimeStation = s.PrimeStationRequired = 3;
        s.SecondStation = s.SecondStationRequired = 4;
        s.OmniBandOn = -1;
        s.BravoBandOn = -1;
        s.EngineBreakerOn = -1;
        s.DurationSetOK = s.ThrustSetOK = -1;
    }

    // Runs the step of `clock` of the script of its range.
    void run(int16_t clock) {
        S().MissionClock = clock;
        if (clock >= 2825)
            prog->timeline.main7();
        else
            prog->timeline.main6();
    }

    // The clips played, as "death\shot17.avi".
    std::vector<std::string> clips() { return testing_support::playedClips(h, driveD.path()); }

    // The next draw of the program's generator falls in bucket `k` of `n`.
    void nextDrawIn(int k, int n) {
        for (uint32_t seed = 1;; ++seed) {
            plat::Random probe(seed);
            if (static_cast<int>(n * probe.Rnd()) == k) {
                h.app().platform().random.seed(seed);
                return;
            }
        }
    }

    // The digits places 0..3 of a rate read-out show; -1 for a picture that is no digit.
    std::vector<int> shown(plat::ControlArray<plat::Image>& places) {
        std::vector<int> out;
        for (int k = 0; k < 4; ++k) {
            int d = -1;
            for (int i = 0; i <= 9; ++i)
                if (places(k).Picture() &&
                    places(k).Picture() == prog->frmTime.imgdnum(i).Picture())
                    d = i;
            out.push_back(d);
        }
        return out;
    }

    std::string player;
};

} // namespace timeline_test
