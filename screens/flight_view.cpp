// What each tick shows through the window: the scrolled field, the target, the cockpit frame.
#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"
#include "screens/docking.h"
#include "screens/sprite_tools.h"

void dockingForm::UpdateBackground() {
    MissionState& S = prog_.S;
    ScrollBackground(S, picWorkBG.surface(), picBGoriginal.surface(), S.DriftX, S.DriftY);
}

// The target (or the star) wraps round the field by fixed places rather than by the field's
// period, taken from the target picture's size and the cockpit picture's width.
template <class T> void dockingForm::wrapToField(T& x, int16_t& y) const {
    const int W = PicImage.widthPx(), H = PicImage.heightPx(), P = picPitSprite.widthPx();
    if (x < W - P)
        x = static_cast<T>(800 - P + W);
    else if (x > 800 - W)
        x = static_cast<T>(-W);
    if (y < -H)
        y = static_cast<int16_t>(600 - H);
    else if (y > 600 - H)
        y = static_cast<int16_t>(-H);
}

template void dockingForm::wrapToField<int32_t>(int32_t&, int16_t&) const;
template void dockingForm::wrapToField<int16_t>(int16_t&, int16_t&) const;

void dockingForm::composeWindow(bool withTarget) {
    using plat::Rop;
    plat::Surface& work = picWorkBG.surface();
    if (withTarget) {
        const int x = TargetSpriteX + 80, y = TargetSpriteY + 80;
        const plat::Surface& mask = PicMask.surface();
        const plat::Surface& image = PicImage.surface();
        plat::bitBlt(work, x, y, mask.width(), mask.height(), mask, 0, 0, Rop::And);
        plat::bitBlt(work, x, y, image.width(), image.height(), image, 0, 0, Rop::Paint);
    }
    const plat::Surface& pitMask = picPitMask.surface();
    const plat::Surface& pit = picPitSprite.surface();
    plat::bitBlt(work, 0, 0, pitMask.width(), pitMask.height(), pitMask, 0, 0, Rop::And);
    plat::bitBlt(work, 0, 0, pit.width(), pit.height(), pit, 0, 0, Rop::Paint);
    plat::bitBlt(picBackground.surface(), 0, 0, work.width(), work.height(), work, 0, 0, Rop::Copy);
}
