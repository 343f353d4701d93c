// The way home flown on the whole program in virtual time, from the state the ascent leaves at
// the start of the return to splashdown: the run loop dispatches the return and re-entry
// scripts, the master tick runs the waits, the star finder and the re-entry model, and a crew
// answers, sets the burns, changes bands, locks the stars, re-arms the pyros and steers the
// entry. The mission must end with the crew alive and the verdict "I actually made it!".
//
// Two shortcuts, each covered by its own tests: the crew fixes no malfunction (the windows the
// script arms are closed again at once), and it drifts the star field by setting the drift the
// pad's buttons would set, rather than clicking them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"
#include "screens/docking.h"
#include "tests/frame/fixture_files.h"
#include "timeline/steps.h"

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int16_t kReturnStart = 2330;

// Where a crew leaves the golden path.
enum class Slip {
    None,
    NoReply,       // never answers the go/no-go
    BurnUnarmed,   // leaves the first course correction's burn switches off
    EntryTooSteep, // holds the steepest attitude through the entry
};

struct ReturnFlight : ::testing::Test {
    Slip slip = Slip::None;
    frame_test::TempFolder driveC, driveD;
    plat::Harness h{11};
    Program prog{h.app(), "D:"};
    MissionState& S = prog.S;
    frmLunarForm& csm = prog.frmLunar;
    std::vector<int16_t> dispatched; // the clocks whose steps ran, as the run loop sees them

    void SetUp() override {
        driveC.file("windows/taurel.ini", "C:\\TAUREL\\,\"other\"\r\n");
        const std::string player = driveD.file("avi/clipshow.exe", "");
        for (const char* clip :
             {"death/shot16", "death/shot17", "success/shot18", "success/shot29", "general/tau09"})
            driveD.file(std::string("avi/") + clip + ".avi", "");
        h.backend().drives().setDrive('C', driveC.path().string());
        h.backend().drives().setDrive('D', driveD.path().string());
        h.backend().processes().addProgram(player, kSecond / 10);
    }

    // --- The crew ---------------------------------------------------------------------------
    // A switch turned on as the crew turns it: with its panel in front, by the press protocol.
    void turnOn(int16_t panel, int16_t index) {
        csm.showPanel(panel);
        if (timeline::Step(prog).cell({panel, index}) != kSwitchOn) csm.pressSwitch(panel, index);
    }
    // The selector stepped and the lever moved to what mission control announced.
    void setBurn() {
        csm.showPanel(1);
        // Down steps to the next shorter duration, round to the longest after the shortest.
        for (int n = 0; n < 10 && S.DurationSetOK != -1; ++n) csm.ThrustDuration_SpinDown();
        csm.Thrust.setValue(S.AssignedThrustPercent);
    }
    void reply(const std::string& text) {
        csm.showPanel(3);
        csm.imgCSM3Aos_Click();
        csm.FeedBack.setText(text);
        csm.imgCSM3Aos_Click();
    }
    // In the star finder: the field drifted by the pad until the star lies in the sight, then
    // the lock. Called every pass; true once the lock is made.
    bool sightAndLock() {
        dockingForm& d = prog.docking;
        if (S.ConsoleView != 7 || !d.isLoaded() || d.FinderStarted == 0) return false;
        const bool rowsIn = d.StarLastY >= 460 && d.StarLastY <= 482;
        const bool columnsIn = d.StarLastX >= 504 && d.StarLastX <= 529;
        S.DriftY = rowsIn ? 0 : (d.StarLastY < 460 ? -4 : 4);
        S.DriftX = columnsIn ? 0 : (d.StarLastX < 504 ? -2 : 2);
        if (!rowsIn || !columnsIn) return false;
        d.Image1_Click(2);
        return d.StarLockDone == -1;
    }
    // During the entry: the attitude that brings the corridor in and then holds it, against the
    // buffeting's nudges. Called every pass; presses at most once a pass.
    void steerEntry() {
        if (S.ReentryActive != 1 || S.RunState != 1) return;
        if (S.ConsoleView != 2) csm.showPanel(2);
        if (!csm.ReentryScreen.Visible()) csm.pressSwitch(2, 18); // the re-entry page
        const int16_t want = slip == Slip::EntryTooSteep ? 10 : S.ReentryCorridor < -40 ? 6 : 4;
        const int up = (want - S.ReentryAttitude + 20) % 20;
        if (up == 0) return;
        csm.REButton_Click(up <= 10 ? 1 : 0);
    }

    // At the clock value, once.
    void at(int16_t clock, std::function<void()> action) {
        h.when([this, clock] { return S.MissionClock >= clock && S.MissionClock < 3000; },
               std::move(action));
    }

    // The state the ascent and the docking leave at the start of the return: the crew back in
    // the CSM with the LM's main breaker left on, power up, both stations tuned, the burn and
    // engine switches on, and burn 7's duration announced.
    void startOfTheReturn() {
        S.OnPad = 0;
        S.MissionPhase = 9;
        S.MissionClock = kReturnStart;
        S.StageTick = 5; // in step with the clock: the scripts run on the multiples of 5
        S.AmbienceLoop = 1;
        S.CSMMainPowerOn = -1;
        S.LMPanel3Switches.set(31, kSwitchOn);
        S.PrimeStation = S.PrimeStationRequired = 2;
        S.SecondStation = S.SecondStationRequired = 4;
        S.OmniBandOn = -1;
        S.BravoBandOn = 0;
        // Left on since the launch and the rendezvous: the pumps, the flows, the engine breaker.
        for (int16_t i : {1, 6, 20, 27, 22}) {
            S.CSMPanel3Switches.set(i, kSwitchOn);
            csm.imgCSM3bf(i).loadPicture(S.CSMPanel3OnPictures.get(i));
        }
        S.EngineBreakerOn = -1;
        for (int16_t i : {8, 10, 11}) turnOn(1, i);
        prog.timeline.ThrustDuration(7);
        setBurn();
        csm.showPanel(1);
    }

    void flyHome() {
        at(-349, [this] { startOfTheReturn(); });
        at(2346, [this] { setBurn(); });
        if (slip != Slip::NoReply) at(2381, [this] { reply("go"); });
        // The LM goes while PYRO ARM is armed, before the band change disarms it.
        at(2386, [this] {
            csm.EmergencyCover_Click();
            turnOn(2, 25);
            turnOn(2, 31);
        });
        at(2396, [this] { turnOn(2, 36); }); // BRAVO
        // Malfunctions are fixed in their own tests: each window is closed as it opens.
        h.when([this] { return S.ProblemArmed == -1 && S.MissionClock < 2440; },
               [this] { S.ProblemArmed = 0; });
        h.when([this] { return S.ProblemArmed == -1 && S.MissionClock >= 2580; },
               [this] { S.ProblemArmed = 0; });
        at(2446, [this] { turnOn(2, 30); }); // STAR FINDER
        h.when([this] { return sightAndLock(); }, [] {});
        at(2495, [this] { setBurn(); });
        at(2515, [this] { setBurn(); });
        if (slip != Slip::BurnUnarmed)
            at(2540, [this] {
                for (int16_t i : {8, 10, 11}) turnOn(1, i);
            });
        at(2586, [this] { turnOn(2, 30); });
        h.when([this] { return S.MissionClock >= 2586 && sightAndLock(); }, [] {});
        at(2635, [this] { setBurn(); });
        at(2655, [this] { setBurn(); });
        at(2680, [this] {
            for (int16_t i : {8, 10, 11}) turnOn(1, i);
        });
        at(2727, [this] { turnOn(2, 35); }); // OMNI
        at(2730, [this] {
            for (int16_t i : {18, 25, 32, 9, 16, 23}) turnOn(3, i); // batteries A-B-C, buses
        });
        at(2740, [this] { turnOn(2, 25); }); // PYRO ARM for the entry
        at(2787, [this] { turnOn(2, 37); }); // SPS JETT
        at(2846, [this] { turnOn(2, 4); });  // the inertial unit, for the entry's read-outs
        h.when(
            [this] {
                steerEntry();
                return S.MissionClock >= 2960;
            },
            [] {});
        h.when([this] { return prog.BackDrop.OK.Visible(); },
               [this] { h.invokeClick("BackDrop", "OK"); });
        h.when(
            [this] {
                if (dispatched.empty() || dispatched.back() != prog.frmTime.lastDispatchedClock())
                    dispatched.push_back(prog.frmTime.lastDispatchedClock());
                return false;
            },
            [] {});
        h.run([this] { prog.run(); }, 1500 * kSecond);
    }

    std::vector<std::string> traced(const std::string& prefix) {
        std::vector<std::string> out;
        for (const plat::TraceEntry& e : h.backend().trace().entries())
            if (e.what.rfind(prefix, 0) == 0) out.push_back(e.what);
        return out;
    }
};

TEST_F(ReturnFlight, FromTheTEIToSplashdownTheCrewMakesIt) {
    flyHome();
    EXPECT_EQ(traced("end "), std::vector<std::string>{"end 999 crew alive"});
    EXPECT_EQ(traced("verdict "), std::vector<std::string>{"verdict \"I actually made it!\" \"\""});
    EXPECT_EQ(S.EndReason, 999);
    EXPECT_EQ(S.CrewLost, 0);
    EXPECT_EQ(S.MissionPhase, 12);
    EXPECT_EQ(traced("star locked").size(), 2u);
    EXPECT_EQ(S.SPSJettisoned, -1) << "the service module left before the entry";
    EXPECT_GE(S.ReentryCorridor, -75) << "the entry was steered into the corridor";
    EXPECT_LE(S.ReentryCorridor, 75);
    EXPECT_TRUE(csm.Geez.Visible()) << "the crew read its G load";

    // The run loop handed the clock from one script to the next at its boundaries.
    for (int16_t clock : {2335, 2405, 2440, 2445, 2560, 2695, 2815, 2825, 2865, 2960, 2990})
        EXPECT_NE(std::find(dispatched.begin(), dispatched.end(), clock), dispatched.end())
            << clock << " was dispatched";

    std::vector<std::string> clips;
    for (const auto& s : h.backend().processes().starts()) clips.push_back(s.args.back());
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_NE(clips[0].find("shot18.avi"), std::string::npos) << "the LM jettisoned";
    EXPECT_NE(clips[1].find("shot29.avi"), std::string::npos) << "the parachutes";
}

struct Ending {
    Slip slip;
    int16_t clock; // the second the mission ends
    const char* end;
    const char* button;
};

void PrintTo(const Ending& e, std::ostream* os) {
    *os << e.end << " at " << e.clock;
}

struct ReturnEndingFlown : ReturnFlight, ::testing::WithParamInterface<Ending> {};

TEST_P(ReturnEndingFlown, TheSlipEndsTheMissionWithItsCodeAndVerdictButton) {
    const Ending& e = GetParam();
    slip = e.slip;
    flyHome();
    EXPECT_EQ(traced("end "), std::vector<std::string>{e.end});
    const std::vector<std::string> verdicts = traced("verdict ");
    ASSERT_EQ(verdicts.size(), 1u);
    EXPECT_EQ(verdicts[0].rfind(std::string("verdict \"") + e.button + "\"", 0), 0u) << verdicts[0];
    EXPECT_EQ(S.MissionClock, e.clock);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ReturnEndingFlown,
    ::testing::Values(Ending{Slip::NoReply, 2392, "end 0 crew lost", "goodbye, cruel world"},
                      Ending{Slip::BurnUnarmed, 2560, "end 4 crew lost", "goodbye, cruel world"},
                      Ending{Slip::EntryTooSteep, 2882, "end 1 crew lost",
                             "goodbye, cruel world"}));

} // namespace
