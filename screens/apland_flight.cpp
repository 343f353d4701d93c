// The touchdown screen's working core: the step that moves and draws the LM each pass, the two
// terms of its sink, the throttle, the RCS buttons and their jet timers, the propellant, the
// read-outs and the touchdown rules.
#include <cmath>

#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"
#include "platform/legacy/text.h"
#include "screens/Apland.h"

namespace {

// LanderX and LanderY are measured in this area, with Y growing downwards, so a negative vertical
// push lifts the LM.
constexpr int kFormWidthPx = 621, kSceneHeightPx = 375;
constexpr int kBoxWidth = 127, kBoxHeight = 85;
constexpr int kBoxTop = 385, kBoxParked = 1000;
constexpr plat::Pixel kLampLit = plat::fromVbColor(0x00FF00);
constexpr plat::Pixel kLampDark = plat::fromVbColor(0x004000);
// The counter loses 2 a tick, so a burst reads 18 and 16, then 14 to 8, then 6 to 2, and is out on
// the tenth tick.
constexpr int16_t kBurstCount = 20;

// The throttle's flame bands, from the top of the range down.
struct FlameRow {
    int16_t minThrottle;
    int16_t band;
};
// The first row whose minimum is reached wins, so the rows must stay in falling order. Bands are
// odd because each owns two frames: throttle 300 gives band 5, and the flame alternates between
// frames 5 and 6.
constexpr FlameRow kFlameBands[] = {{421, 1}, {341, 3}, {261, 5}, {181, 7}, {101, 9}, {1, 11}};

// The RCS buttons: which way each pushes and which counter and timer it starts.
struct Push {
    float dvx, dvy;
    int16_t AplandForm::*pulse;
    bool sideways;
};
// The order is that of the SSCommand1 buttons, since the click's index selects the row.
const Push kPushes[4] = {
    {0, -0.05f, &AplandForm::UpPulse, false},
    {0.1f, 0, &AplandForm::RightPulse, true},
    {0, 0.05f, &AplandForm::DownPulse, false},
    {-0.1f, 0, &AplandForm::LeftPulse, true},
};

// A push's flame from its pulse counter: the push's three frames in falling size, then off.
void followCounter(int16_t& counter, int16_t first, int16_t& on, int16_t& frame) {
    if (counter >= 15) {
        frame = first;
    } else if (counter >= 8) {
        frame = static_cast<int16_t>(first + 1);
    } else if (counter >= 1) {
        frame = static_cast<int16_t>(first + 2);
    } else {
        counter = 0;
        on = 0;
        return;
    }
    on = -1;
}

void setLamp(plat::Shape& lamp, plat::Pixel colour) {
    if (lamp.FillColor() != colour) lamp.setFillColor(colour);
}

// Sums are worked out in double and rounded once, when stored.
float single(double v) {
    return static_cast<float>(v);
}

} // namespace

void AplandForm::playPulseSound() {
    MissionState& S = prog_.S;
    const std::string path =
        S.UseHdAudio != 0 ? S.HdAudioPath + "\\rcssmall.wav" : S.AssetDrive + "\\sfx\\rcssmall.wav";
    playSound(S, prog_.sound, path, 3, kPlayOnce);
}

// Channel 0 is the one UpdateLanderPosition flushes when the engine is off, so the two numbers
// must agree.
void AplandForm::playEngineLoop() {
    MissionState& S = prog_.S;
    const std::string path =
        S.UseHdAudio != 0 ? S.HdAudioPath + "\\lmengmin.wav" : S.AssetDrive + "\\sfx\\lmengmin.wav";
    playSound(S, prog_.sound, path, 0, kPlayLoop);
}

// One pass of motion and drawing. It uses the GravityEffect and ThrottleTerm worked out
// beforehand, and leaves StepX and StepY for UpdateReadings to judge the touchdown by. While
// Landed is -1 the motion is skipped but the drawing goes on.
void AplandForm::UpdateLanderPosition() {
    Kept& k = kept;
    // 1
    k.FlameFlicker = k.FlameFlicker == 0 ? -1 : 0;
    // 2
    if (Landed != -1) {
        LanderX = single(double(LanderX) + VelX);
        StepX = LanderX - k.PrevX;
        // The camera gives way to noise at X up to 47 or from 494, and at Y up to 85 or from 290.
        // One box takes the visible place and the other is parked at 1000.
        k.NearSideEdge =
            plat::vbBool(LanderX <= kBoxWidth - 80 || LanderX >= kFormWidthPx - kBoxWidth);
        // GravityEffect is negative or zero, so subtracting it adds to the sink.
        LanderY = single(double(LanderY) + VelY - GravityEffect + ThrottleTerm);
        StepY = LanderY - k.PrevY;
        k.NearTopOrBottom =
            plat::vbBool(LanderY <= kBoxHeight || LanderY >= kSceneHeightPx - kBoxHeight);
        const bool noise = k.NearSideEdge == -1 || k.NearTopOrBottom == -1;
        Picture2.setTop(noise ? kBoxTop : kBoxParked);
        Picture1.setTop(noise ? kBoxParked : kBoxTop);
        NoiseView = plat::vbBool(noise);
    }
    // 3
    if (NoiseView == -1) {
        // The counter runs from 0 to 13, so pictures 0 to 2 last four passes each and picture 3
        // lasts two.
        k.NoiseCounter = k.NoiseCounter <= 12 ? static_cast<int16_t>(k.NoiseCounter + 1) : 0;
        Picture2.setPicture(Noises[k.NoiseCounter / 4]);
    }
    // 4
    Picture1.Cls();
    plat::Surface& box = Picture1.surface();
    int32_t sx = 0, sy = 0;
    // If a coordinate cannot be converted, the copy is left out and the box keeps the cleared
    // ground from Cls.
    if (plat::tryCLng(LanderX - CameraOffsetX, sx) && plat::tryCLng(LanderY - CameraOffsetY, sy))
        plat::bitBlt(box, 0, 0, kBoxWidth, kBoxHeight, SnapShot, sx, sy, plat::Rop::Copy);
    // 5
    if (prog_.S.LandingSiteBelow != 0) drawMarkers(SnapShot);
    // 6
    if (EngineOn != 0) {
        // The flag starts the loop once per engine run; without it the sound would begin again on
        // every pass.
        if (k.EngineSoundOn != -1) {
            playEngineLoop();
            k.EngineSoundOn = -1;
        }
        const int frame = k.FlameFlicker != 0 ? FlameBand : FlameBand + 1;
        if (frame >= 1 && frame <= static_cast<int>(VMflames.size()))
            drawSprite(box, VMflames[frame - 1], CameraOffsetX + 19, CameraOffsetY + 35);
    } else {
        k.EngineSoundOn = 0;
        prog_.sound.FlushMixChannel(0);
    }
    // 7
    auto flame = [&](int16_t on, int16_t frame, double dx, double dy,
                     const std::vector<art::Sprite>& frames) {
        if (on == -1 && frame >= 1 && frame <= static_cast<int>(frames.size()))
            drawSprite(box, frames[frame - 1], CameraOffsetX + dx, CameraOffsetY + dy);
    };
    // Each flame sits opposite to its push, so the right push burns at the LM's left side. The
    // flames are drawn before the LM, which covers their inner ends.
    flame(RightFlameOn, RightFlameFrame, -6, 8, Hflames);
    flame(LeftFlameOn, LeftFlameFrame, 40, 10, Hflames);
    flame(DownFlameOn, DownFlameFrame, 10, -1, Vflames);
    flame(UpFlameOn, UpFlameFrame, 10, 12, Vflames);
    // 8
    drawSprite(box, LM, CameraOffsetX, CameraOffsetY);
    // 9 .. 12
    app().doEvents();
    // CameraOffset is the LM's place within the box, so subtracting it puts the LM at LanderX,
    // LanderY on the form.
    copyBoxToForm(LanderX - CameraOffsetX, LanderY - CameraOffsetY);
    app().doEvents();
    // Renewed after the steps have been taken, and also while landed, so the first step after a
    // lift-off is measured from the resting place.
    k.PrevY = LanderY;
    k.PrevX = LanderX;
}

void AplandForm::Calculations() {
    // Gravity grows with the way down: 0 at the top, -0.08 at Y 187.5 and -0.16 at 375. The
    // throttle term is +0.25 at 0, nothing at 250 and -0.25 at 500, so at Y 187.5 a throttle of
    // 330 gives -0.08 and balances the sink.
    GravityTerm = Landed != 0 ? 0.0f : single(-0.016 * (double(LanderY) / 375) * 10);
    ThrottleTerm = single((25 - ThrottleValue / 10.0) / 100);
}

void AplandForm::CalculateGravityEffect() {
    // The motion step reads GravityEffect and not GravityTerm, so a new term counts only after
    // this call.
    GravityEffect = GravityTerm;
}

void AplandForm::UpdateReadings() {
    MissionState& S = prog_.S;
    // 1, 2
    if (EngineOn != 0) MainFuelLeft = single(double(MainFuelLeft) - ThrottleValue / 800.0);
    // Throttle 500 burns 0.625 units a pass. The empty flag is set before the bar is zeroed, so a
    // VScroll1_Change that follows finds it and keeps the engine off.
    if (MainFuelLeft <= 0) {
        MainFuelLeft = 0;
        MainFuelEmpty = -1;
        VScroll1.setValue(0);
        EngineOn = 0;
    } else {
        MainFuelEmpty = 0;
    }
    // 3, 4
    MainFuel.setValue(MainFuelLeft > 1200 ? 1200.0 : MainFuelLeft);
    if (RCSUnits <= 0) {
        RCSUnits = 0;
        RCSEmpty = -1;
    } else {
        RCSEmpty = 0;
    }
    RCSFuel.setValue(RCSUnits);
    // 5: from the last pass's values; a store that does not fit is not made.
    const double offset = kept.TargetOffset;
    // An offset of 30 and an altitude of 40 read 100. Squaring drops the sign of the offset, so
    // either side of the target reads alike.
    plat::storeInt16(TargetReading,
                     2 * std::sqrt(offset * offset + double(AltReading) * AltReading));
    // 6
    plat::storeInt16(LVelReading, double(StepX) * 10);
    DVelReading = single(plat::Int(double(StepY) * 1000));
    // Altitude is a share of TargetY scaled to 500: 500 at the top, 250 halfway, 0 on the ground.
    // The tests for zero guard the divisions and leave the old value standing.
    if (TargetY != 0) plat::storeInt16(AltReading, (TargetY - double(LanderY)) / TargetY * 500);
    if (TargetX != 0) kept.TargetOffset = single((TargetX - double(LanderX)) / TargetX * 500);
    // 7
    if (LanderY >= TargetY) {
        setLamp(Shape10, kLampLit);
        // Only the pass that reaches the ground is judged: the LM at rest is not judged again.
        const bool reaching = Landed != -1;
        // This must be read before the velocities are cleared below. A descent step of 0.025
        // counts as 25 and passes, while 0.035 counts as 35 and is hard; one sideways push of 0.1
        // that is not countered is hard too.
        const bool hard = reaching && (std::fabs(VelX) > 0.05f || 1000.0f * StepY > 30.0f);
        // Setting the LM exactly on TargetY keeps the ground test true on the passes that follow,
        // so the countdown goes on.
        LanderY = TargetY;
        LVelReading = 0;
        DVelReading = 0;
        AltReading = 0;
        VelX = 0;
        VelY = 0;
        if (hard) {
            Running = 0;
            HardLanding = -1;
        }
        UpFlameOn = DownFlameOn = RightFlameOn = LeftFlameOn = 0;
        OnGround = -1;
        Landed = -1;
        // A throttle change sets the count to 100, so the LM has to rest that many passes, about a
        // second at the loop's rate, before the landing is settled.
        if (TouchdownCountdown > INT16_MIN) --TouchdownCountdown;
        if (TouchdownCountdown <= 0) {
            TouchdownCountdown = 0;
            // Set before the bar is moved, so that VScroll1_Change only stops the engine and does
            // not treat the cut as the player lifting off.
            ThrottleCutPending = -1;
            VScroll1.setValue(0);
            // The pad reaches less than 10 pixels to each side: with TargetX 300, an LM at 309 is
            // on it and one at 310 is not.
            if (LanderX > TargetX - 10 && LanderX < TargetX + 10) S.LandedOnPad = -1;
        }
    } else {
        OnGround = 0;
        setLamp(Shape10, kLampDark);
    }
    // 8, 9
    Readings[0].setCaption(plat::CStr(int32_t{LVelReading}));
    Readings[1].setCaption(plat::CStr(DVelReading));
    Readings[2].setCaption(plat::CStr(int32_t{AltReading}));
    Readings[3].setCaption(plat::CStr(int32_t{TargetReading}));
    app().doEvents();
}

void AplandForm::VScroll1_Change() {
    MissionState& S = prog_.S;
    // This test has to come first, because the code further down would clear Landed and raise the
    // LM off the ground.
    if (ThrottleCutPending != 0) {
        ThrottleCutPending = 0;
        EngineOn = 0;
        return;
    }
    if (MainFuelEmpty != 0 || S.CrewLost != 0) {
        VScroll1.setValue(0);
        ThrottleValue = 0;
        EngineOn = 0;
        return;
    }
    ThrottleValue = static_cast<int16_t>(VScroll1.Value());
    app().doEvents();
    app().doEvents();
    if (ThrottleValue == 0) {
        EngineOn = 0;
    } else {
        for (const FlameRow& row : kFlameBands)
            if (ThrottleValue >= row.minThrottle) {
                EngineOn = -1;
                FlameBand = row.band;
                break;
            }
    }
    // A throttle change at rest puts the LM one pixel above the ground and frees its motion, so
    // the next contact is judged as a new touchdown.
    if (Landed != 0) {
        Landed = 0;
        LanderY = static_cast<float>(TargetY - 1);
    }
    TouchdownCountdown = 100;
    // The caption is a percentage cut to one decimal: 500 gives 100, and 333 gives 66.6. Zero and
    // 100 are written out without a decimal.
    const double p = plat::Int(ThrottleValue / 0.5) / 10;
    Tst.setCaption(p == 0 ? "0" : p == 100 ? "100" : plat::Format(p, "##.0"));
    app().doEvents();
}

void AplandForm::SSCommand1_Click(int Index) {
    // Pushes need propellant and an LM off the ground; an index outside the table is ignored.
    if (RCSEmpty != 0 || OnGround == -1 || Index < 0 || Index > 3) return;
    const Push& push = kPushes[Index];
    if (push.sideways) {
        VelX = single(double(VelX) + push.dvx);
        // The full push acts at once and the burst value is set equal to it, so the jet timer has
        // no difference left to ramp unless the velocity is changed elsewhere.
        TargetVelX = VelX;
        JetX.setEnabled(true);
    } else {
        VelY = single(double(VelY) + push.dvy);
        TargetVelY = VelY;
        JetY.setEnabled(true);
    }
    // A second press during a burst restarts the counter at 20, while its velocity is added in
    // full.
    this->*push.pulse = kBurstCount;
    playPulseSound();
}

namespace {

// One jet tick on an axis: the counters fall, the velocity ramps toward the burst value or
// settles on it, the flames follow the counters.
struct Axis {
    // Plus and minus only name the two opposite pushes; on the vertical axis plus is the upward
    // one, although it lowers VelY.
    int16_t &plusPulse, &minusPulse;
    float &vel, &burst, &ramp;
    int16_t &plusOn, &plusFrame, &minusOn, &minusFrame;
    int16_t plusFirst, minusFirst;
};

void tickAxis(Axis a, bool lateral, plat::Timer& timer, float& rcsUnits) {
    if (a.plusPulse > 0) a.plusPulse -= 2;
    if (a.minusPulse > 0) a.minusPulse -= 2;
    a.ramp = single(double(a.ramp) + 0.001);
    // The ramp grows by 0.001 a tick and is kept between bursts. A burst value of 0.1 needs about
    // a hundred ticks to settle, while one of 0 settles on the next tick.
    if (a.ramp >= std::fabs(a.burst)) {
        a.ramp = 0;
        // Only the sideways axis comes to rest by itself: a speed under 0.05, such as a rounding
        // remainder of opposing pushes, becomes 0, and the tick that next settles clears the burst
        // value too.
        if (!lateral)
            a.vel = a.burst;
        else if (a.vel == 0)
            a.burst = 0;
        else if (std::fabs(a.vel) < 0.05f)
            a.vel = 0;
        else
            a.vel = a.burst;
    } else if (a.burst > a.vel) {
        a.vel = single(double(a.vel) + a.ramp);
    } else if (a.burst < a.vel) {
        a.vel = single(double(a.vel) - a.ramp);
    }
    followCounter(a.plusPulse, a.plusFirst, a.plusOn, a.plusFrame);
    followCounter(a.minusPulse, a.minusFirst, a.minusOn, a.minusFrame);
    // Both flames share the timer, so it stops only when neither push is burning.
    if (a.plusOn == 0 && a.minusOn == 0) timer.setEnabled(false);
    // The charge follows the counters after they have fallen: 18 + 16 + ... + 2 is 90, so an
    // uninterrupted burst costs 45 units.
    rcsUnits = single(double(rcsUnits) - (a.plusPulse + a.minusPulse) / 2.0);
}

} // namespace

void AplandForm::JetX_Timer() {
    tickAxis({RightPulse, LeftPulse, VelX, TargetVelX, kept.RampX, RightFlameOn, RightFlameFrame,
              LeftFlameOn, LeftFlameFrame, 1, 4},
             true, JetX, RCSUnits);
}

void AplandForm::JetY_Timer() {
    // Frames 1 to 3 belong to the upward push and 4 to 6 to the downward one.
    tickAxis({UpPulse, DownPulse, VelY, TargetVelY, kept.RampY, UpFlameOn, UpFlameFrame,
              DownFlameOn, DownFlameFrame, 1, 4},
             false, JetY, RCSUnits);
}
