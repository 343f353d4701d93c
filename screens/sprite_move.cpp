// The flight screen's second sprite routine: the target frame drawn over the star field at the
// window's own offsets, without the scroller. The screens draw their sprites themselves, so
// nothing calls it.
#include <cstdint>

#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "screens/docking.h"

namespace {

// The work area of the routine: 2090 by 2020 twips.
constexpr int kWorkWidthPx = 2090 / 15, kWorkHeightPx = 2020 / 15;

} // namespace

void dockingForm::GetNextPos(int16_t /*AWidth*/, int16_t /*AHeight*/) {
    MissionState& S = prog_.S;
    S.SpriteStepX = S.DriftX;
    S.SpriteStepY = S.DriftY;
    // The offsets only grow with the drift; they are kept inside 32 bits.
    const auto step = [](int32_t& offset, int32_t by) {
        const int64_t next = int64_t{offset} + by;
        if (next >= INT32_MIN && next <= INT32_MAX) offset = static_cast<int32_t>(next);
    };
    step(SpriteBackgroundX, S.SpriteStepX);
    step(SpriteBackgroundY, S.SpriteStepY);
}

void dockingForm::FlickerlessSpriteMove() {
    using plat::Rop;
    plat::Surface& work = PicWork.surface();
    work.resize(kWorkWidthPx, kWorkHeightPx);
    GetNextPos(static_cast<int16_t>(PicImage.widthPx()), static_cast<int16_t>(PicImage.heightPx()));
    // Offsets beyond the field copy nothing; the blits clip to both pictures.
    const auto place = [](int32_t v) {
        return static_cast<int>(v < -(1 << 20) ? -(1 << 20) : v > (1 << 20) ? (1 << 20) : v);
    };
    plat::bitBlt(work, 0, 0, kWorkWidthPx, kWorkHeightPx, picBGoriginal.surface(),
                 place(SpriteBackgroundX), place(SpriteBackgroundY), Rop::Copy);
    const plat::Surface& mask = PicMask.surface();
    const plat::Surface& image = PicImage.surface();
    plat::bitBlt(work, 1, 1, mask.width(), mask.height(), mask, 0, 0, Rop::And);
    plat::bitBlt(work, 1, 1, image.width(), image.height(), image, 0, 0, Rop::Paint);
    plat::bitBlt(picBackground.surface(), 0, 0, kWorkWidthPx, kWorkHeightPx, work, 0, 0, Rop::Copy);
    app().doEvents();
}

void dockingForm::Pause(float Seconds) {
    plat::Application& a = app();
    const int64_t until = a.now() + static_cast<int64_t>(static_cast<double>(Seconds) * 1e6);
    while (a.now() < until) a.doEvents();
}
