// The pieces of a scene step that both docking screens share.
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"
#include "screens/close_docking.h"

// PrevX and PrevY must still hold the position before the move, or the steps come out wrong.
void CloseDockingForm::moveCraft() {
    CraftX += VelX;
    StepX = CraftX - PrevX;
    CraftY += VelY;
    StepY = CraftY - PrevY;
    CraftDepth += VelDepth;
}

void CloseDockingForm::depthLimits() {
    // Put back 0.1 inside the limit, so the next call doesn't trip on it again while the craft
    // rests.
    if (CraftDepth <= -18)
        CraftDepth = -17.9f;
    else if (CraftDepth >= 31)
        CraftDepth = 30.9f;
    else
        return;
    VelDepth = 0;
    JetX.setEnabled(false);
    InFlameOn = 0;
    LimitMessagePending = plat::kTrue;
    LimitMessage = "CSM THRUST TO LM";
}

void CloseDockingForm::logDepthLimit() {
    if (LimitMessagePending != plat::kTrue) return;
    // Cleared before the log calls, whose yields could let a tick in and print the message twice.
    LimitMessagePending = 0;
    Blurb(kDashes);
    Blurb(LimitMessage);
    Blurb(kDashes);
}

void CloseDockingForm::copyAt(plat::Surface& dst, double x, double y, const plat::Surface& src,
                              double sx, double sy, int w, int h) {
    int32_t ix, iy, isx, isy;
    // A coordinate that fails to convert to an integer drops the whole copy.
    if (!plat::tryCLng(x, ix) || !plat::tryCLng(y, iy) || !plat::tryCLng(sx, isx) ||
        !plat::tryCLng(sy, isy))
        return;
    plat::bitBlt(dst, ix, iy, w, h, src, isx, isy, plat::Rop::Copy);
}
