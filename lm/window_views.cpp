// The LM console's view tick: the landing-radar strip scrolling through the radar display, the
// window views sliding away after lift-off and the right view swaying before the descent; and
// the reset of the panel-3 screens.
#include <algorithm>

#include "frame/program.h"
#include "lm/frmLander.h"
#include "platform/graphics/blit.h"
#include "platform/graphics/draw.h"

namespace {

constexpr int kSlideTicks = 900;  // ticks of the ascent slide; the views go on the next one
constexpr int kSlideEvery = 3;    // one move every third tick
constexpr double kSlideStep = 10; // twips a move
constexpr int kSwayRedraw = 100;  // ticks between two draws of the sway steps

// The screen selectors of panel 3 (switch 4 is a panel change, not a screen).
constexpr int kScreenSwitches[] = {0, 1, 2, 3, 5, 6};

} // namespace

void frmLanderForm::copyStripRows(int from, int rows, int at) {
    const plat::Surface& strip = lunastrip.surface();
    plat::Surface& display = raddisplay.surface();
    const int stripH = lunastrip.Picture() ? lunastrip.Picture()->height() : 0;
    // Clipped to the strip's picture and to the display.
    const int first = std::max(from, 0);
    const int last = std::min({from + rows, stripH, from + display.height() - at});
    if (last <= first) return;
    plat::bitBlt(display, 0, at + (first - from), strip.width(), last - first, strip, 0, first,
                 plat::Rop::Copy);
}

void frmLanderForm::Timer1_Timer() {
    MissionState& S = prog_.S;

    // 1. The strip moves down the display a row a tick and wraps without a seam. Without a
    // strip picture there is nothing to copy.
    const int stripH = lunastrip.Picture() ? lunastrip.Picture()->height() : 0;
    const int displayH = raddisplay.surface().height();
    StripRow = static_cast<int16_t>(StripRow - 1);
    if (StripRow < 0) StripRow = static_cast<int16_t>(stripH);
    if (stripH > 0) {
        if (StripRow > stripH - displayH) {
            const int head = stripH - StripRow;
            copyStripRows(StripRow, head, 0);
            copyStripRows(0, displayH - head, head);
            // A strip shorter than the display leaves the rest of it dark.
            const int covered = head + std::min(stripH, displayH - head);
            if (covered < displayH)
                plat::fillRect(raddisplay.surface(), 0, covered, raddisplay.surface().width(),
                               displayH - covered, raddisplay.BackColor());
        } else {
            copyStripRows(StripRow, displayH, 0);
        }
    }

    // 2. After lift-off the window views slide down out of sight, then the radar may show.
    if (S.MissionPhase > 6) {
        if (S.AscentWindowsMoving != 0) {
            if (SlideTicks >= kSlideTicks) {
                S.AscentWindowsMoving = 0;
                LeftWindow.setVisible(false);
                RightWindow.setVisible(false);
                prog_.app.doEvents();
                S.LMRadarOn = -1;
            } else {
                ++SlideTicks;
                if (SlideTicks % kSlideEvery == 0) {
                    LeftWindow.setTop(LeftWindow.Top() + kSlideStep);
                    prog_.app.doEvents();
                    RightWindow.setTop(RightWindow.Top() + kSlideStep);
                    prog_.app.doEvents();
                }
            }
        }
        return;
    }

    // 3. While the crew gets ready for the descent the right view sways. Each step is drawn
    // with its own last value as the generator's argument (the old rule: 0 repeats the last
    // number, -1 reseeds), then bounces off the bounds.
    if (S.LMWindowDriftOn == 0) return;
    if (SwayTicks > kSwayRedraw) {
        SwayTicks = 0;
        plat::Random& rnd = prog_.app.platform().random;
        for (float* step : {&SwayStepX, &SwayStepY})
            *step = static_cast<int>(2 * rnd.Rnd(*step)) == 0 ? -1.0f : 1.0f;
    } else {
        ++SwayTicks;
    }
    if (RightWindow.Left() < WindowLeftMin || RightWindow.Left() > WindowLeftMax)
        SwayStepX = -SwayStepX;
    if (RightWindow.Top() < WindowTopMin || RightWindow.Top() > WindowTopMax)
        SwayStepY = -SwayStepY;
    RightWindow.Move(RightWindow.Left() + SwayStepX, RightWindow.Top() + SwayStepY);
}

void frmLanderForm::resetTrajectory() {
    MissionState& S = prog_.S;
    for (int i : kScreenSwitches) {
        if (S.LMPanel3Switches.get(i) != kSwitchOn) continue;
        S.LMPanel3Switches.set(i, kSwitchOff);
        imgLM3bf(i).loadPicture(S.LMPanel3OffPictures.get(i));
    }
    S.LMSystemsDisplayOn = 0;
    for (plat::PictureBox* screen :
         {&CompStatus, &inputLM, &lmdata, &gimbledisplay, &CurveBox, &LMUpdate})
        screen->setVisible(false);
}
