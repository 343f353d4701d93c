/*
 * Runs the docking scene in which the LM closes on the CSM, and adds the CSM's own jets to what
 * the base form supplies. UpdatePosition moves the craft, applies the limits and the crossing
 * check, then builds background, LM and LM flames in the block Picture1 and copies that block to
 * the scene Picture3. SnapShot holds the scene with the CSM but no flames, so PositionLandingSite
 * has to run before anything is restored from it. The CSM's jets have their own timer:
 * fireTargetJet loads a counter, JetCSM_Timer turns it into a flame frame, drawTargetJets shows
 * the frame, and wipeTargetJet restores the scene when the counter runs out.
 */
#include "screens/Dock2CSM.h"

#include "art/close_docking_art.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"

namespace {

// The values fill CloseDockingConstants by position, so inserting or moving one shifts every value
// after it.
const CloseDockingConstants kDock2CSM{"Dock2CSM",
                                      619,
                                      478,
                                      11,
                                      "L M 3",
                                      83,
                                      108, // the LM
                                      214,
                                      108,
                                      100,
                                      100, // the CSM and where it stands
                                      155,
                                      246,
                                      111,
                                      145,
                                      100,
                                      {-15.75f, 45.65f},
                                      {-11.75f, 0.7f},
                                      {0.7f, 12.65f},
                                      {-29.7f, 222.7f},
                                      {4.7f, 187.7f},
                                      {-7.004f, 332.746f},
                                      {26.996f, 298.746f},
                                      0,
                                      1,
                                      93,
                                      96,
                                      297,
                                      130,
                                      true,
                                      330,
                                      55.4f,
                                      135.3f,
                                      2.4f,
                                      560,
                                      -17.65f,
                                      18.95f,
                                      298.746f};

// REV, FWD, DOWN, UP, IN.
const std::array<std::vector<FlamePoint>, 5> kLmFlames{{
    {{13, 21, 17.42f, 28.14f}, {17, 91, 22.78f, 121.94f}},
    {{50, 22, 67, 29.48f}, {54, 92, 72.36f, 121.94f}},
    {{37, 8, 49.58f, 10.72f}},
    {{41, 105, 54.94f, 140.7f}},
    {{38, 22, 50.92f, 29.48f}, {41, 92, 54.94f, 123.28f}},
}};

// The CSM's jets: which flames, the block each point is drawn as, and the points on the scene.
struct TargetJet {
    // The kind also decides how far a frame's mask lies from its picture, see drawTargetJets.
    int kind; // 0 none, 1 in-jet, 2 vertical, 3 horizontal
    int w, h;
    std::vector<std::pair<int, int>> points;
};
const TargetJet kTargetJets[7] = {
    {},
    {1, 20, 8, {{228, 107}, {227, 198}}},
    {0, 0, 0, {}},
    {2, 8, 13, {{235, 161}}},
    {2, 8, 13, {{229, 128}}},
    {3, 20, 8, {{205, 146}, {198, 103}, {200, 197}}},
    {3, 20, 8, {{250, 146}, {242, 103}, {242, 197}}},
};

// The strips, where they were taken, and which jet's stop wipes which.
struct Strip {
    int x, y, w, h;
};
// Each strip has to contain whole flame blocks. Jet 1 draws 20 by 8 at (228, 107) and (227, 198):
// rows 107 to 114 lie in the top strip (98 to 119) and rows 198 to 205 in the bottom one (189 to
// 210), hence its wipe bits 1 and 4. A moved flame point needs its strip and bits checked again.
constexpr Strip kTop{182, 98, 91, 22}, kMiddle{189, 119, 91, 64}, kBottom{189, 189, 91, 22};
// Bits: 1 top, 2 middle, 4 bottom.
constexpr int kWipes[7] = {0, 1 | 4, 0, 2, 2, 7, 7};
// Jets 4 and 6 show frames 4..6, the others 1..3.
constexpr int kFrameBase[7] = {0, 1, 1, 1, 4, 1, 4};

} // namespace

Dock2CSMForm::Dock2CSMForm(Program& prog)
    : CloseDockingForm(prog, kDock2CSM), JetCSM(*this, "JetCSM") {
    JetCSM.setInterval(100);
    // The timer stays off until fireTargetJet starts a burst, and UpdatePosition reads its state
    // as the sign that a jet may be burning.
    JetCSM.setEnabled(false);
    JetCSM.onTimer = [this] { JetCSM_Timer(); };
    art::SpritePair lm = art::drawCloseLm(83, 108, false);
    Craft = std::move(lm.picture);
    CraftMask = std::move(lm.mask);
    art::SpritePair csm = art::drawCloseCsm(214, 108, true);
    Target = std::move(csm.picture);
    TargetMask = std::move(csm.mask);
    endDesign();
}

const std::array<std::vector<FlamePoint>, 5>& Dock2CSMForm::flamePoints() const {
    return kLmFlames;
}

// The CSM goes into both the visible scene and SnapShot, so a later copy from SnapShot brings back
// the CSM along with the background.
void Dock2CSMForm::PositionLandingSite() {
    paint(Picture3.surface(), k.targetX, k.targetY, k.targetW, k.targetH, Target, TargetMask);
    paint(SnapShot, k.targetX, k.targetY, k.targetW, k.targetH, Target, TargetMask);
    // The strips are cut after the CSM is painted and before any jet fires; cut later from a scene
    // with flames, they would put flames back instead of removing them.
    for (auto [strip, place] : {std::pair{&Ctop, kTop}, {&Cmiddle, kMiddle}, {&Cbottom, kBottom}}) {
        *strip = plat::Surface(place.w, place.h);
        copyAt(*strip, 0, 0, SnapShot, place.x, place.y, place.w, place.h);
    }
    prog_.app.doEvents();
}

void Dock2CSMForm::UpdatePosition() {
    plat::Application& app = prog_.app;
    ScaledFlames = plat::kTrue;
    FlamesVisible = plat::kTrue;
    moveCraft();
    depthLimits();
    Radar();
    logDepthLimit();
    // This needs the depth of the previous pass, so PrevDepth may only be renewed at the end of
    // the method.
    StepDepth = CraftDepth - PrevDepth;
    CheckForCrossing();
    // The background under the craft, from the clean copy.
    Picture1.fill(0xFF000000u);
    // The block's top left corner lies SpriteOffset up and left of the craft. The background
    // around the craft is part of the block, and it covers the craft's previous picture when the
    // block lands on the scene.
    copyAt(Picture1, 0, 0, SnapShot, CraftX - SpriteOffsetX, CraftY - SpriteOffsetY,
           Picture1.width(), Picture1.height());
    // These flames go straight onto Picture3, not into the block, so where the two overlap the
    // block copied later covers them.
    if (JetCSM.Enabled()) drawTargetJets();
    app.doEvents();
    const float s = scale();
    // Nearer than -17 the craft keeps one fixed size, and its flames are flagged as unscaled to
    // match. Depth 0 is painted at its natural size without stretching, and other depths are
    // stretched by scale().
    if (CraftDepth < -17) {
        paintStretched(Picture1, SpriteOffsetX, SpriteOffsetY, k.nearW, k.nearH, Craft, CraftMask);
        ScaledFlames = 0;
    } else if (CraftDepth == 0) {
        paint(Picture1, SpriteOffsetX, SpriteOffsetY, k.craftW, k.craftH, Craft, CraftMask);
    } else {
        paintStretched(Picture1, SpriteOffsetX, SpriteOffsetY, k.craftW * s, k.craftH * s, Craft,
                       CraftMask);
    }
    app.doEvents();
    if (FlamesVisible == plat::kTrue) drawCraftFlames(SpriteOffsetX, SpriteOffsetY, s);
    app.doEvents();
    // The CSM in front of the LM behind it.
    if (CraftInFront != plat::kTrue)
        paint(Picture1, 0, 0, Picture1.width(), Picture1.height(), Target, TargetMask,
              CraftX - SpriteOffsetX - k.targetX, CraftY - SpriteOffsetY - k.targetY);
    app.doEvents();
    // The scene receives the finished block in one copy, so the yields above do not show a
    // half-drawn craft.
    copyAt(Picture3.surface(), CraftX - SpriteOffsetX, CraftY - SpriteOffsetY, Picture1, 0, 0,
           Picture1.width(), Picture1.height());
    app.doEvents();
    PrevDepth = CraftDepth;
    PrevY = CraftY;
    PrevX = CraftX;
}

void Dock2CSMForm::drawTargetJets() {
    // Jet 2 is left out because its table entry has no flame points.
    for (int jet : {1, 3, 4, 5, 6}) {
        if (CSMJetOn[jet] != plat::kTrue) continue;
        const TargetJet& t = kTargetJets[jet];
        const std::vector<plat::Surface>& frames =
            t.kind == 1 ? Iflames : (t.kind == 2 ? Vflames : Hflames);
        // A frame's mask follows its picture by 3 places for the in-jets and by 6 for the others:
        // frame 2 pairs with 5, or with 8.
        const int f = CSMJetFrame[jet], m = f + (t.kind == 1 ? 3 : 6);
        // Frame 0 means the jet has not been given a frame yet; the upper test keeps the mask
        // index inside the vector.
        if (f < 1 || m >= static_cast<int>(frames.size())) continue;
        for (auto [x, y] : t.points)
            paint(Picture3.surface(), x, y, t.w, t.h, frames[f], frames[m]);
    }
}

// Strips are shared between jets, so a wipe can also remove the flame of a jet still burning. The
// next UpdatePosition draws that one again.
void Dock2CSMForm::wipeTargetJet(int jet) {
    const int bits = kWipes[jet];
    if (bits & 1) copyAt(Picture3.surface(), kTop.x, kTop.y, Ctop, 0, 0, kTop.w, kTop.h);
    if (bits & 2)
        copyAt(Picture3.surface(), kMiddle.x, kMiddle.y, Cmiddle, 0, 0, kMiddle.w, kMiddle.h);
    if (bits & 4)
        copyAt(Picture3.surface(), kBottom.x, kBottom.y, Cbottom, 0, 0, kBottom.w, kBottom.h);
}

void Dock2CSMForm::JetCSM_Timer() {
    for (int jet = 1; jet <= 6; ++jet)
        if (CSMJetPulse[jet] > 0) CSMJetPulse[jet] -= 2;
    bool any = false;
    for (int jet = 1; jet <= 6; ++jet) {
        const int16_t c = CSMJetPulse[jet];
        // A burst loaded with 20 reads 18 and 16 (first frame), 14 to 8 (second), 6 to 2 (third),
        // and goes out on the tenth tick at 0.
        const int step = c > 14 ? 0 : c > 7 ? 1 : c > 0 ? 2 : -1;
        if (step >= 0) {
            CSMJetOn[jet] = plat::kTrue;
            CSMJetFrame[jet] = static_cast<int16_t>(kFrameBase[jet] + step);
            any = true;
        } else {
            CSMJetPulse[jet] = 0;
            // The wipe happens only on the change from burning to off, so idle jets do not keep
            // copying strips over the scene.
            if (CSMJetOn[jet] == plat::kTrue) wipeTargetJet(jet);
            CSMJetOn[jet] = 0;
        }
    }
    if (!any) JetCSM.setEnabled(false);
}

void Dock2CSMForm::fireTargetJet(int jet) {
    if (jet < 1 || jet > 6) return;
    // Firing a jet that is already burning starts its count again at 20 and does not add to it.
    CSMJetPulse[jet] = 20;
    JetCSM.setEnabled(true);
}

void Dock2CSMForm::dockedState() {
    // Docked makes succeeded() and pressRefused() answer true, so thruster presses are refused
    // from here on, while Running at 0 ends the loop.
    Crashed = 0;
    Running = 0;
    Docked = plat::kTrue;
    Shape10.setFillColor(plat::fromVbColor(0x00FF00));
    GameTimer.setEnabled(false);
}
