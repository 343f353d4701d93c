// The approach zones and contact rules, on the form's own state without its loop: the bands,
// the entry codes, the crash speeds, the bounces with the CSM's answering jets, the docking.
#include <gtest/gtest.h>

#include "tests/screens/close_docking_fixture.h"

namespace {

using screens_test::CloseDockingFixture;

// Newest line first, as the log keeps them, so CAREFUL was written before the thrust line.
const std::vector<std::string> kCareful = {CloseDockingForm::kDashes, "CSM THRUST TO LM",
                                           CloseDockingForm::kDashes, "//////CAREFUL//////",
                                           CloseDockingForm::kDashes};

// Sets up positions and band flags by hand and calls the rules directly. The rules judge a move
// from the previous and current positions together with the flags, which hold -1 once the craft is
// inside a band.
struct ApproachRules : CloseDockingFixture {
    Dock2CSMForm& f() { return prog->Dock2CSM; }

    // Inside the depth and height bands, about to cross into the range band from the right.
    void atTheBox(float velX, float y = 94.5f, float depth = 0.5f) {
        Dock2CSMForm& d = f();
        d.CraftY = d.PrevY = y;
        d.CraftDepth = d.PrevDepth = depth;
        // Marks these two bands as already entered, so the pass is judged on the range crossing
        // and not bounced by the others.
        d.InDepthBand = d.InHeightBand = -1;
        // The edge lies just left of here: at -0.05 the craft lands on 298.73, which already
        // counts as an entry.
        d.PrevX = 298.78f;
        d.VelX = velX;
        d.CraftX = d.PrevX + velX;
    }
    // One pass of the rules after a move along x.
    void pass() {
        Dock2CSMForm& d = f();
        // The rules run before the move, so they see the step made at the end of the previous
        // pass.
        d.CheckForCrossing();
        d.PrevX = d.CraftX;
        d.PrevY = d.CraftY;
        d.PrevDepth = d.CraftDepth;
        d.CraftX += d.VelX;
        d.CraftY += d.VelY;
        d.CraftDepth += d.VelDepth;
    }
    std::vector<std::string> topOfLog(size_t n) {
        std::vector<std::string> log = f().log();
        // Without the minimum, resize would pad a short log with empty strings.
        log.resize(std::min(n, log.size()));
        return log;
    }
};

TEST_F(ApproachRules, ASlowInLineCrossingDocksAtTheDockingLine) {
    atTheBox(-0.05f);
    pass();
    // 3 is the code of an accepted entry, 2 that of a bounce. Being accepted does not dock the
    // craft yet; it still has to reach the docking line.
    EXPECT_EQ(f().RangeEntry, 3);
    EXPECT_EQ(f().Docked, 0);
    int passes = 1;
    // From 298.73 to 297 at 0.05 a pass takes about 35 passes, well under the cap.
    while (f().Docked != -1 && passes < 100) {
        pass();
        ++passes;
    }
    EXPECT_EQ(f().Docked, -1);
    // pass() moves the craft after the check, so taking VelX off again gives the position that the
    // check saw.
    EXPECT_LE(f().CraftX - f().VelX, 297.0f); // it docked on the pass it reached the line
    EXPECT_EQ(f().Running, 0);
    EXPECT_FALSE(f().GameTimer.Enabled());
    EXPECT_EQ(f().Shape10.FillColor(), plat::fromVbColor(0x00FF00));
    EXPECT_EQ(plays("lmdock1.wav", 4), 1);
    EXPECT_EQ(plays("probe.wav", 3), 1);
    EXPECT_EQ(topOfLog(6), (std::vector<std::string>{CloseDockingForm::kDashes, "GOOD JOB",
                                                     CloseDockingForm::kDashes, "SUCCESSFUL",
                                                     "DOCKING", CloseDockingForm::kDashes}));
    EXPECT_EQ(f().log()[6], "  ");
}

struct WrongEntry {
    const char* name;
    float velX, y;
    int targetJet;
};

// The fixture already brings in the test base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class RangeBounce : public ApproachRules, public ::testing::WithParamInterface<WrongEntry> {};

TEST_P(RangeBounce, TheCraftIsPushedBackAndTheCsmFiresItsJet) {
    const WrongEntry& e = GetParam();
    atTheBox(e.velX, e.y);
    const float before = f().PrevX;
    // Set running so that the bounce can be seen to cut the craft's own burst short.
    f().JetZ.setEnabled(true);
    f().CheckForCrossing();
    EXPECT_EQ(f().RangeEntry, 2);
    EXPECT_EQ(f().CraftX, before);
    EXPECT_EQ(f().VelX, -e.velX);
    EXPECT_FALSE(f().JetZ.Enabled());
    EXPECT_EQ(f().CSMJetPulse[e.targetJet], 20);
    EXPECT_TRUE(f().JetCSM.Enabled());
    EXPECT_EQ(topOfLog(5), kCareful);
    EXPECT_EQ(f().Docked, 0);
}

// A single burst, 0.05, is accepted at y 94.5, so the first row fails on speed alone and the other
// two on height alone.
INSTANTIATE_TEST_SUITE_P(Entries, RangeBounce,
                         ::testing::Values(WrongEntry{"TooFast", -0.1f, 94.5f, 5},
                                           WrongEntry{"OutOfLineAtTheStrictBound", -0.05f, 96, 5},
                                           WrongEntry{"OutOfLineBelow", -0.05f, 93, 5}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(ApproachRules, EnteringTheHeightBandFromAboveBouncesWithJetFour) {
    Dock2CSMForm& d = f();
    d.CraftDepth = d.PrevDepth = 0.5f;
    d.CraftX = d.PrevX = 200;
    d.InDepthBand = d.InRangeBand = -1;
    // The upper edge of the height band lies between 4.5 and 4.8. The bounce puts the craft back
    // at 4.5, outside it, with the speed reversed.
    d.PrevY = 4.5f;
    d.CraftY = 4.8f;
    d.VelY = 0.3f;
    d.CheckForCrossing();
    EXPECT_EQ(d.CraftY, 4.5f);
    EXPECT_EQ(d.VelY, -0.3f);
    EXPECT_EQ(d.CSMJetPulse[4], 20);
    EXPECT_EQ(topOfLog(5), kCareful);
}

TEST_F(ApproachRules, EnteringTheDepthBandFromEitherSideBouncesWithItsJet) {
    struct Case {
        float prev, now;
        int jet;
    };
    // Each row steps over one edge of the depth band: upwards past about -11.75, or downwards past
    // about 12.65.
    for (const Case& c : {Case{-11.8f, -11.7f, 2}, Case{12.7f, 12.6f, 1}}) {
        Dock2CSMForm& d = f();
        d.CSMJetPulse[1] = d.CSMJetPulse[2] = 0;
        d.CraftX = d.PrevX = 200;
        d.CraftY = d.PrevY = 94;
        d.InHeightBand = d.InRangeBand = -1;
        d.PrevDepth = c.prev;
        d.CraftDepth = c.now;
        d.VelDepth = c.now - c.prev;
        d.InFlameOn = -1;
        d.CheckForCrossing();
        EXPECT_EQ(d.CraftDepth, c.prev) << c.jet;
        EXPECT_EQ(d.CSMJetPulse[c.jet], 20) << c.jet;
        // The IN flame is put out on the entry with rising depth, the direction an IN burst
        // drives. On the other side it is left burning.
        EXPECT_EQ(d.InFlameOn, c.jet == 2 ? 0 : -1) << c.jet;
    }
}

TEST_F(ApproachRules, CrashSpeedsInsideTheBoxDependOnSinglePrecision) {
    struct Case {
        int button, presses;
        bool crash;
    };
    // IN, DOWN, FWD; five depth bursts are 0.25 exactly, ten of the others just above 0.5.
    for (const Case& c : {Case{1, 5, false}, Case{1, 6, true}, Case{2, 9, false}, Case{2, 10, true},
                          Case{5, 10, true}}) {
        Dock2CSMForm& d = f();
        d.VelX = d.VelY = d.VelDepth = 0;
        // A row that crashed leaves Crashed at -1 and Running at 0, so both are put back for the
        // next one.
        d.Crashed = 0;
        d.Running = -1;
        d.RangeEntry = 0;
        // The speed is built from presses, not assigned, because the rounding of repeated
        // additions decides the result: a plain 0.5f would not be the sum of ten bursts.
        for (int i = 0; i < c.presses; ++i) d.SSCommand1_Click(c.button);
        d.CraftX = d.PrevX = 200;
        d.CraftY = d.PrevY = 94;
        d.CraftDepth = d.PrevDepth = 0.5f;
        // Already inside all three bands and not moving between Prev and Craft, so there is no
        // entry to bounce and the speed alone is judged.
        d.InDepthBand = d.InHeightBand = d.InRangeBand = -1;
        d.CheckForCrossing();
        EXPECT_EQ(d.Crashed, c.crash ? -1 : 0) << c.button << " x" << c.presses;
        EXPECT_EQ(d.Running, c.crash ? 0 : -1) << c.button << " x" << c.presses;
    }
}

TEST_F(ApproachRules, ADepthOfExactlyZeroPointSevenIsTheNearHalf) {
    f().CraftInFront = 0;
    f().CraftDepth = f().PrevDepth = 0.7f;
    f().CheckForCrossing();
    EXPECT_EQ(f().CraftInFront, -1);
    // The flag is still -1 from the call above, so this also shows that it is cleared again.
    f().CraftDepth = f().PrevDepth = 0.75f;
    f().CheckForCrossing();
    EXPECT_EQ(f().CraftInFront, 0);
}

TEST_F(ApproachRules, EachAxisAnnouncesTheApproachOncePerEntryIntoItsOuterBand) {
    Dock2CSMForm& d = f();
    d.CraftY = d.PrevY = 94;
    d.CraftX = d.PrevX = 200;
    d.InHeightBand = d.InRangeBand = -1;
    auto approaching = [&] {
        int n = 0;
        for (const std::string& l : d.log()) n += l == "APPROACHING";
        return n;
    };
    // 44 adds nothing because the craft has not left the band since 45. 47 is outside, so coming
    // back to 45 announces a second time.
    for (float depth : {46.0f, 45.0f, 44.0f, 47.0f, 45.0f}) {
        d.CraftDepth = d.PrevDepth = depth;
        d.CheckForCrossing();
    }
    EXPECT_EQ(approaching(), 2);
}

TEST_F(ApproachRules, Dock2LmDockedHoldsTheStackStillAndNoLongerJudgesIt) {
    Dock2LMForm& d = prog->Dock2LM;
    d.AwaitingFirstBurst = -1;
    d.VelX = -0.3f;
    d.VelY = 0.2f;
    // Above the 0.3 that crashes Dock2CSM inside the box, and the craft is inside all bands here,
    // yet no crash may follow.
    d.VelDepth = 0.4f;
    d.CraftX = d.PrevX = 150;
    d.CraftY = d.PrevY = 140;
    d.InDepthBand = d.InHeightBand = d.InRangeBand = -1;
    d.CheckForCrossing();
    EXPECT_EQ(d.VelX, 0);
    EXPECT_EQ(d.VelY, 0);
    EXPECT_EQ(d.VelDepth, 0);
    EXPECT_EQ(d.Crashed, 0);
}

TEST_F(ApproachRules, Dock2LmBouncesAFastEntryAndCrashesAnExcessiveOne) {
    struct Case {
        float velX;
        bool crash;
    };
    for (const Case c : {Case{-0.1f, false}, Case{-0.55f, true}}) {
        Dock2LMForm& d = prog->Dock2LM;
        d.List1.Clear();
        d.Crashed = 0;
        d.Running = -1;
        d.RangeEntry = 0;
        d.CraftY = d.PrevY = 140;
        d.CraftDepth = d.PrevDepth = 0;
        d.InDepthBand = d.InHeightBand = -1;
        // This screen's range edge is near 200, not near 298.75 as on Dock2CSM. The two speeds
        // land on 199.95 and 199.5, both past it.
        d.PrevX = 200.05f;
        d.VelX = c.velX;
        d.CraftX = d.PrevX + c.velX;
        d.CheckForCrossing();
        EXPECT_EQ(d.Crashed, c.crash ? -1 : 0) << c.velX;
        if (!c.crash) {
            EXPECT_EQ(d.CraftX, 200.05f);
            EXPECT_EQ(d.VelX, 0.1f);
            const auto log = d.log();
            EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 5), kCareful);
        }
    }
}

TEST_F(ApproachRules, Dock2LmDockingArmsTheExtraction) {
    Dock2LMForm& d = prog->Dock2LM;
    d.CraftY = d.PrevY = 140;
    d.CraftDepth = d.PrevDepth = 0;
    d.InDepthBand = d.InHeightBand = -1;
    d.PrevX = 200.02f;
    d.VelX = -0.05f;
    d.CraftX = 199.97f;
    d.Running = -1;
    // The distance read-out reaches zero at 197, about 60 passes of 0.05 from here, so 100 is
    // enough.
    for (int i = 0; i < 100 && d.Docked != -1; ++i) {
        d.CheckForCrossing();
        d.PrevX = d.CraftX;
        d.CraftX += d.VelX;
    }
    EXPECT_EQ(d.Docked, -1);
    EXPECT_EQ(d.ExtractionArmed, -1);
    EXPECT_EQ(d.AwaitingFirstBurst, -1);
    // Unlike Dock2CSM, where docking leaves Running at 0, this screen goes on, since a first burst
    // must still start the extraction.
    EXPECT_EQ(d.Running, -1);
    EXPECT_EQ(d.SpriteOffsetX, 53);
    EXPECT_EQ(d.SpriteOffsetY, 10.5f);
    EXPECT_FALSE(d.GameTimer.Enabled());
    EXPECT_EQ(d.log()[0], CloseDockingForm::kDashes);
    EXPECT_EQ(d.log()[1], "EXTRACTION...");
}

} // namespace
