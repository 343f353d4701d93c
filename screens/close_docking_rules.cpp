// Where the craft stands against the docking box: the approach announcements, which sprite is in
// front, the crash speeds, the bounces and the docking.
#include <cmath>

#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "screens/close_docking.h"

namespace {

constexpr int kDepthAxis = 0, kHeightAxis = 1, kRangeAxis = 2;

bool on(int16_t f) {
    return f == plat::kTrue;
}

// The target CSM's answer to each bounce: by axis and entry code.
int targetJetFor(int axis, int entry) {
    // Column 0 stays 0, which bounce takes as no jet to fire. Range entries 1 and 3 both answer
    // with jet 6. The axis isn't checked, so callers must pass one of the three constants.
    constexpr int kJets[3][4] = {{0, 2, 1, 0}, {0, 4, 3, 0}, {0, 6, 5, 6}};
    return entry >= 0 && entry <= 3 ? kJets[axis][entry] : 0;
}

} // namespace

// Compares the craft's position with PrevDepth, PrevY and PrevX to tell which face of the box it
// came through. Entry 1 means from below the low edge, 2 from above the high edge and 0 already
// inside; the range axis adds 3 for a slow, aligned entry that may dock. The depth and height
// codes last one call, but RangeEntry is a member, so that a 3 survives while the craft creeps on
// to the docking line.
void CloseDockingForm::CheckForCrossing() {
    if (rulesSuspended()) return;
    int DepthEntry = 0, HeightEntry = 0;
    auto announce = [this](int16_t& announced) {
        Blurb(kDashes);
        Blurb("APPROACHING");
        Blurb(kDashes);
        announced = plat::kTrue;
    };

    // 1. Depth.
    if (k.outerDepth.holds(CraftDepth)) {
        // The height and range flags here are still those of the previous call, as their sections
        // run later.
        if (on(InHeightBand) && on(InRangeBand) && !on(DepthAnnounced)) announce(DepthAnnounced);
        InDepthBand = 0;
        if (k.nearDepth.holds(CraftDepth)) {
            InDepthBand = CraftInFront = plat::kTrue;
            DepthEntry = PrevDepth < k.nearDepth.lo ? 1 : 0;
        } else if (k.farDepth.holds(CraftDepth)) {
            InDepthBand = plat::kTrue;
            CraftInFront = 0;
            DepthEntry = PrevDepth > k.farDepth.hi ? 2 : 0;
        }
    } else {
        // Leaving the outer band rearms the announcement for the next approach.
        DepthAnnounced = 0;
    }

    // 2. Height.
    if (k.outerHeight.holds(CraftY)) {
        if (on(InDepthBand) && on(InRangeBand) && !on(HeightAnnounced)) announce(HeightAnnounced);
        InHeightBand = 0;
        if (k.innerHeight.holds(CraftY)) {
            InHeightBand = plat::kTrue;
            HeightEntry = PrevY < k.innerHeight.lo ? 1 : (PrevY > k.innerHeight.hi ? 2 : 0);
        }
    } else {
        HeightAnnounced = 0;
    }

    // 3. Range.
    if (k.outerRange.holds(CraftX)) {
        if (on(InDepthBand) && on(InHeightBand) && !on(RangeAnnounced)) announce(RangeAnnounced);
        InRangeBand = 0;
        if (k.innerRange.holds(CraftX)) {
            InRangeBand = plat::kTrue;
            if (PrevX < k.innerRange.lo) {
                RangeEntry = 1;
            } else if (PrevX > k.innerRange.hi) {
                const bool inLine = CraftDepth > k.inLineDepthLo && CraftDepth < k.inLineDepthHi &&
                                    CraftY > k.inLineYLo && CraftY < k.inLineYHi;
                // One FWD burst from rest gives -0.05 and passes this test; two give -0.1, which
                // bounces unless entry 3 was already granted.
                if (VelX < -0.05f) {
                    if (RangeEntry != 3) RangeEntry = 2;
                } else {
                    RangeEntry = inLine ? 3 : 2;
                }
            } else if (RangeEntry != 3) {
                RangeEntry = 0;
            }
        } else if (RangeEntry != 3) {
            RangeEntry = 0;
        }
    } else {
        RangeAnnounced = 0;
    }

    // 4.
    InContactBox = plat::vbBool(on(InDepthBand) && on(InHeightBand) && on(InRangeBand));

    // 5.
    if (!on(InContactBox)) return;
    // Crash speeds are tested before the bounces. After that one axis at most answers per call:
    // depth, then height, then range.
    if (std::fabs(VelDepth) > 0.25f || std::fabs(VelY) > 0.5f || std::fabs(VelX) > 0.5f) {
        Crashed = plat::kTrue;
        Running = 0;
    } else if (DepthEntry != 0) {
        bounce(kDepthAxis, DepthEntry);
    } else if (HeightEntry == 0) {
        if (RangeEntry == 1 || RangeEntry == 2) {
            bounce(kRangeAxis, RangeEntry);
        } else if (RangeEntry == 3) {
            if (VelX <= 0.05f) {
                if (CraftX <= k.dockingLine)
                    dock();
                else
                    Docked = 0;
            } else {
                // Cleared first, so the entry code goes to bounce as a literal 3.
                RangeEntry = 0;
                bounce(kRangeAxis, 3);
            }
        }
    } else {
        bounce(kHeightAxis, HeightEntry);
    }
}

void CloseDockingForm::bounce(int axis, int entry) {
    if (axis == kDepthAxis) {
        // The last position lies outside the face the craft came through, and the reversed
        // velocity carries it away with no loss of speed.
        CraftDepth = PrevDepth;
        VelDepth = -VelDepth;
        JetX.setEnabled(false);
        // With JetX stopped, no tick is left to put this flame out.
        if (entry == 1) InFlameOn = 0;
    } else if (axis == kHeightAxis) {
        CraftY = PrevY;
        VelY = -VelY;
        JetY.setEnabled(false);
    } else {
        CraftX = PrevX;
        VelX = -VelX;
        JetZ.setEnabled(false);
    }
    if (const int jet = targetJetFor(axis, entry)) fireTargetJet(jet);
    for (const char* line : {kDashes, "//////CAREFUL//////", kDashes, "CSM THRUST TO LM", kDashes})
        Blurb(line);
}

// The flags, the lamp and the time limit change before the log and the sounds, so an exit or a
// timer tick inside the log's yields finds the docking made.
void CloseDockingForm::dock() {
    VelDepth = VelY = VelX = 0;
    InFlameOn = UpFlameOn = DownFlameOn = FwdFlameOn = RevFlameOn = 0;
    JetX.setEnabled(false);
    JetY.setEnabled(false);
    JetZ.setEnabled(false);
    // Read before dockedState runs, so that a call with the docking already made skips the log
    // lines and lmdock1.wav.
    const bool first = !on(Docked);
    dockedState();
    if (first) {
        for (int i = 0; i < 8; ++i) Blurb("  ");
        for (const char* line : {kDashes, "DOCKING", "SUCCESSFUL", kDashes, "GOOD JOB", kDashes})
            Blurb(line);
        dockedLogTail();
        sound("lmdock1.wav", 4);
    }
    sound("probe.wav", 3);
}
