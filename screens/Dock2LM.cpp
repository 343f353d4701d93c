/*
 * Runs the docking of the CSM with the LM in the third stage, followed by the extraction of the
 * LM. Contact does not end the loop: dockedState arms the extraction and holds the craft still,
 * and the next press, seen by pressRefused, starts it. From then on UpdatePosition draws CSM and
 * LM as one stack, and checkExtraction ends the run as a success or a crash. DrawOffsetX and
 * DrawOffsetY give the CSM's place inside the block Picture1, and they grow by the LM's size once
 * the stack is drawn.
 */
#include "screens/Dock2LM.h"

#include <cmath>

#include "art/close_docking_art.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"

namespace {

// The size is used for the LM's sprite, for the shift of the CSM in the block and for centring the
// stack in dockedState, so all of them change together.
constexpr int kLmW = 68, kLmH = 66;

const CloseDockingConstants kDock2LM{
    "Dock2LM",  620,        478,       10,        "CSM 3",     107,
    54,                                     // the CSM
    245,        136,        -25,       100, // the third stage and where it stands
    281,        141,        143,       72,        75,          {-15.75f, 50},
    {-9, 0.7f}, {0.7f, 10}, {23, 264}, {63, 224}, {-142, 240}, {-102, 200},
    -4,         2,          137,       143,       197,         130,
    false,      286,        99.24f,    178.8f,    3.5f,        574,
    -16,        8.75f,      197};

// REV, FWD, DOWN, UP, IN.
const std::array<std::vector<FlamePoint>, 5> kCsmFlames{{
    {{13, 21, 17.42f, 28.14f}, {17, 46, 22.78f, 61.64f}, {17, 0, 22.78f, 0}},
    {{46, 21, 61.64f, 28.14f}, {48, 46, 64.32f, 61.64f}, {49, 0, 65.66f, 0}},
    {{37, 8, 49.58f, 10.72f}},
    {{34, 31, 45.56f, 41.54f}},
    {{40, 1, 53.6f, 1.34f}, {37, 47, 49.58f, 62.98f}},
}};

// The extraction is over when the stack is this far right, broken when back below the other.
constexpr float kExtractedX = 268, kBrokenX = 195;

} // namespace

Dock2LMForm::Dock2LMForm(Program& prog) : CloseDockingForm(prog, kDock2LM) {
    art::SpritePair csm = art::drawCloseCsm(107, 54, false);
    Craft = std::move(csm.picture);
    CraftMask = std::move(csm.mask);
    art::SpritePair s4b = art::drawCloseS4b(245, 136);
    Target = std::move(s4b.picture);
    TargetMask = std::move(s4b.mask);
    art::SpritePair lm = art::drawCloseLm(kLmW, kLmH, true);
    Lm = std::move(lm.picture);
    LmMask = std::move(lm.mask);
}

const std::array<std::vector<FlamePoint>, 5>& Dock2LMForm::flamePoints() const {
    return kCsmFlames;
}

// The state changes before the log, so nothing inside its yields finds the extraction unfinished.
void Dock2LMForm::checkExtraction() {
    if (ExtractionArmed != plat::kTrue) return;
    // Depth and height may not cross a whole number between passes. A height going from 136.9 to
    // 137.1 breaks the stack, while 136.1 to 136.8 does not, so it is the crossing that counts and
    // not the distance.
    if (std::floor(CraftDepth) != std::floor(PrevDepth) ||
        std::floor(CraftY) != std::floor(PrevY) || CraftX < kBrokenX) {
        Crashed = plat::kTrue;
        Running = 0;
    } else if (CraftX > kExtractedX) {
        Running = 0;
        ExtractionDone = plat::kTrue;
        for (int i = 0; i < 8; ++i) Blurb("  ");
        for (const char* line : {kDashes, "DOCKING", "COMPLETED", kDashes, "GOOD JOB", kDashes})
            Blurb(line);
    }
}

void Dock2LMForm::UpdatePosition() {
    plat::Application& app = prog_.app;
    ScaledFlames = plat::kTrue;
    FlamesVisible = plat::kTrue;
    moveCraft();
    // This has to follow moveCraft and come before PrevDepth and PrevY are renewed below, or it
    // would compare a position with itself.
    checkExtraction();
    depthLimits();
    Radar();
    logDepthLimit();
    StepDepth = CraftDepth - PrevDepth;
    CheckForCrossing();
    Picture1.fill(0xFF000000u);
    // The draw offsets here are still those of the previous pass. When the extraction starts they
    // change just below, and PasteHold, set by the same press, holds the paste back meanwhile.
    copyAt(Picture1, 0, 0, SnapShot, CraftX - DrawOffsetX, CraftY - DrawOffsetY, Picture1.width(),
           Picture1.height());
    app.doEvents();
    const bool extracting = Extracting == plat::kTrue;
    // The block is placed at CraftX - DrawOffsetX, so CraftX still means the CSM's own left edge
    // after the offset has grown by 68.
    DrawOffsetX = SpriteOffsetX + (extracting ? kLmW : 0);
    DrawOffsetY = SpriteOffsetY + (extracting ? kLmH : 0);
    const float s = scale();
    // Tested first, so the fixed near size and the far limit do not apply to the stack.
    if (extracting) {
        paint(Picture1, SpriteOffsetX + 7, SpriteOffsetY + 70, kLmW, kLmH, Lm, LmMask);
        paintStretched(Picture1, DrawOffsetX, DrawOffsetY, k.craftW * s, k.craftH * s, Craft,
                       CraftMask);
    } else if (CraftDepth < -17) {
        paintStretched(Picture1, DrawOffsetX, DrawOffsetY, k.nearW, k.nearH, Craft, CraftMask);
        ScaledFlames = 0;
    } else if (CraftDepth == 0) {
        paint(Picture1, DrawOffsetX, DrawOffsetY, k.craftW, k.craftH, Craft, CraftMask);
    } else if (CraftDepth > 30) {
        // Beyond 30 the craft and its flames are left out of this pass and the depth is set back
        // to 30, which itself falls in the scaled branch below.
        FlamesVisible = 0;
        CraftDepth = 30;
        VelDepth = 0;
    } else {
        paintStretched(Picture1, DrawOffsetX, DrawOffsetY, k.craftW * s, k.craftH * s, Craft,
                       CraftMask);
    }
    app.doEvents();
    if (FlamesVisible == plat::kTrue) drawCraftFlames(DrawOffsetX, DrawOffsetY, s);
    app.doEvents();
    // The third stage in front of the CSM behind it, and of the stack up to its open end.
    const double sx = CraftX - DrawOffsetX - k.targetX, sy = CraftY - DrawOffsetY - k.targetY;
    // While extracting, the painted width is the block's width + 44 - floor(CraftX). Each pixel
    // the block moves right takes one off, so the third stage stops covering the stack at a fixed
    // column of the scene.
    if (CraftInFront != plat::kTrue && !extracting)
        paint(Picture1, 0, 0, Picture1.width(), Picture1.height(), Target, TargetMask, sx, sy);
    else if (extracting)
        paint(Picture1, 0, 0, Picture1.width() - 164 - std::floor(CraftX) + 208, Picture1.height(),
              Target, TargetMask, sx, sy);
    app.doEvents();
    // The scene keeps its last picture between contact and the first burst, and until PasteHold is
    // cleared.
    if (AwaitingFirstBurst != plat::kTrue && PasteHold != plat::kTrue)
        copyAt(Picture3.surface(), CraftX - DrawOffsetX, CraftY - DrawOffsetY, Picture1, 0, 0,
               Picture1.width(), Picture1.height());
    app.doEvents();
    PrevDepth = CraftDepth;
    PrevY = CraftY;
    PrevX = CraftX;
}

// This is more than a question: between contact and the first press it also zeroes the three
// velocities, which holds the craft in place.
bool Dock2LMForm::rulesSuspended() {
    if (Extracting == plat::kTrue) return true;
    if (AwaitingFirstBurst == plat::kTrue) {
        VelDepth = VelY = VelX = 0;
        return true;
    }
    return false;
}

void Dock2LMForm::dockedState() {
    // The stack of CSM and LM is centred in the block, so the offsets are taken from the sum of
    // both sizes.
    SpriteOffsetX = (k.scratchW - (k.craftW + kLmW)) / 2.0f;
    SpriteOffsetY = (k.scratchH - (k.craftH + kLmH)) / 2.0f;
    Crashed = 0;
    ExtractionArmed = plat::kTrue;
    Docked = plat::kTrue;
    Shape10.setFillColor(plat::fromVbColor(0x00FF00));
    // Running is left alone, unlike in a docking that ends the flight, because the loop still has
    // to carry the extraction.
    AwaitingFirstBurst = plat::kTrue;
    GameTimer.setEnabled(false);
}

void Dock2LMForm::dockedLogTail() {
    Blurb("EXTRACTION...");
    Blurb(kDashes);
}

// It answers false in every case, so the press that starts the extraction also goes on to fire its
// jet.
bool Dock2LMForm::pressRefused() {
    if (AwaitingFirstBurst == plat::kTrue) {
        Extracting = plat::kTrue;
        PasteHold = plat::kTrue;
    }
    AwaitingFirstBurst = 0;
    return false;
}

void Dock2LMForm::afterJetZTick() {
    if (PasteHold != plat::kTrue) return;
    // The first tick leaves the hold in place and the second clears it, resetting the count.
    ++HoldTicks;
    if (HoldTicks > 1) {
        PasteHold = 0;
        HoldTicks = 0;
    }
}
