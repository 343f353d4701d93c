// The docking screens' instrument strip (radar dot, RCS gauge and its log lines, read-outs), the
// explosion, and the masked drawing the scene is made of.
#include <algorithm>
#include <cmath>

#include "art/close_docking_art.h"
#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"
#include "platform/legacy/text.h"
#include "screens/close_docking.h"

namespace {

// A drawing position from a Single, or false when it does not fit (the drawing is skipped).
bool px(double v, int& out) {
    int32_t r = 0;
    if (!plat::tryCLng(v, r)) return false;
    out = r;
    return true;
}

float clampTo(float v, float lo, float hi) {
    return v <= lo ? lo : (v >= hi ? hi : v);
}

constexpr int kExplosionY = 100, kExplosionW = 240, kExplosionH = 125;

} // namespace

void CloseDockingForm::paint(plat::Surface& dst, double x, double y, double w, double h,
                             const plat::Surface& pic, const plat::Surface& mask, double sx,
                             double sy) {
    if (pic.empty() || mask.width() != pic.width() || mask.height() != pic.height()) return;
    int ix, iy, iw, ih, isx, isy;
    if (!px(x, ix) || !px(y, iy) || !px(w, iw) || !px(h, ih) || !px(sx, isx) || !px(sy, isy))
        return;
    plat::bitBlt(dst, ix, iy, iw, ih, mask, isx, isy, plat::Rop::And);
    plat::bitBlt(dst, ix, iy, iw, ih, pic, isx, isy, plat::Rop::Paint);
}

void CloseDockingForm::paintStretched(plat::Surface& dst, double x, double y, double w, double h,
                                      const plat::Surface& pic, const plat::Surface& mask) {
    if (pic.empty() || mask.width() != pic.width() || mask.height() != pic.height()) return;
    int ix, iy, iw, ih;
    if (!px(x, ix) || !px(y, iy) || !px(w, iw) || !px(h, ih)) return;
    plat::stretchBlt(dst, ix, iy, iw, ih, mask, 0, 0, mask.width(), mask.height(), plat::Rop::And);
    plat::stretchBlt(dst, ix, iy, iw, ih, pic, 0, 0, pic.width(), pic.height(), plat::Rop::Paint);
}

void CloseDockingForm::drawCraftFlames(double ox, double oy, double s) {
    struct Jet {
        int16_t on, frame;
        const std::vector<plat::Surface>* frames;
        int maskStep;
    };
    const Jet jets[5] = {{RevFlameOn, RevFlameFrame, &Hflames, 6},
                         {FwdFlameOn, FwdFlameFrame, &Hflames, 6},
                         {DownFlameOn, DownFlameFrame, &Vflames, 6},
                         {UpFlameOn, UpFlameFrame, &Vflames, 6},
                         {InFlameOn, InFlameFrame, &Iflames, 3}};
    const bool scaled = ScaledFlames == plat::kTrue;
    for (int j = 0; j < 5; ++j) {
        const Jet& jet = jets[j];
        if (jet.on != plat::kTrue) continue;
        const int f = jet.frame, m = jet.frame + jet.maskStep;
        if (f < 1 || m >= static_cast<int>(jet.frames->size())) continue;
        const plat::Surface& pic = (*jet.frames)[f];
        const plat::Surface& mask = (*jet.frames)[m];
        for (const FlamePoint& p : flamePoints()[j]) {
            const double x = scaled ? ox + p.a * s : ox + p.nearX;
            const double y = scaled ? oy + p.b * s : oy + p.nearY;
            if (j < 4) {
                const double w = j < 2 ? 20 : 8, h = j < 2 ? 8 : 13;
                paintStretched(Picture1, x, y, w * s, h * s, pic, mask);
            } else if (!scaled && fixedNearInBlock()) {
                paint(Picture1, x, y, 11, 17, pic, mask);
            } else {
                const double depthScale = (50.0f - CraftDepth) / 75.0f;
                paint(Picture1, x, y, depthScale * 8, depthScale * 13, pic, mask);
            }
        }
    }
}

void CloseDockingForm::Radar() {
    const float top = clampTo(CraftY, k.radarYLo, k.radarYHi) + k.radarTopOffset;
    const float left = k.radarDepthScale * clampTo(CraftDepth, k.radarDepthLo, k.radarDepthHi) +
                       k.radarDepthOffset;
    RadarDot.Move(left, top);
}

void CloseDockingForm::UpdateReadings() {
    if (RCSEmpty != plat::kTrue) {
        if (RCSUnits >= 0) {
            Gauge1.setValue(RCSUnits);
        } else {
            Gauge1.setValue(0);
            RCSUnits = 0;
            RCSEmpty = plat::kTrue;
            Blurb(kDashes);
            Blurb("RCS AT 0%");
            Blurb(kDashes);
        }
        if (RCSEmpty != plat::kTrue) {
            const double rounded = plat::roundHalfEven(RCSUnits);
            const bool onLine = std::fmod(rounded, RCSUnits > 99 ? 100.0 : 10.0) == 0;
            if (onLine && std::floor(RCSUnits) != std::floor(LastRCSUnits)) {
                Blurb(kDashes);
                Blurb("RCS AT " + plat::CStr(static_cast<int32_t>(std::floor(RCSUnits / 10.0f))) +
                      "%");
                Blurb(kDashes);
            }
        }
    }
    Readings(0).setCaption(plat::Format(StepDepth * 15.0f, "#0.00"));
    Readings(1).setCaption(plat::Format(StepY * 15.0f, "#0.00"));
    Readings(2).setCaption(plat::Format(StepX * 15.0f, "#0.00"));
    Readings(3).setCaption(plat::Format((CraftX - k.distanceZero) / 200.0f * 30.0f, "###.00"));
    LastRCSUnits = RCSUnits;
    prog_.app.doEvents();
}

// Drawn only when a docking ends in one: the frames are a few megabytes that most missions
// never show.
void CloseDockingForm::drawExplosion() {
    if (!Image1.empty()) return;
    art::Explosion e = art::drawCloseExplosion();
    Image1 = std::move(e.frames);
    Image2 = std::move(e.masks);
}

void CloseDockingForm::ExplosionSub() {
    beforeExplosion();
    drawExplosion();
    plat::Application& app = prog_.app;
    const plat::Surface bare = Picture3.Picture()
                                   ? *Picture3.Picture()
                                   : plat::Surface(SnapShot.width(), SnapShot.height());
    Picture3.Cls();
    SnapShot = bare;
    sound("explode5.wav", 3);
    const int ex = k.explosionX;
    auto show = [&] {
        plat::bitBlt(Picture3.surface(), ex, kExplosionY, kExplosionW, kExplosionH, SnapShot, ex,
                     kExplosionY, plat::Rop::Copy);
        app.platform().display.present(app.composite());
        app.platform().clock.sleepUntil(app.now() + kExplosionFrameMillis * 1000);
    };
    for (int f = 1; f <= 14; ++f) {
        SnapShot = bare;
        if (f < static_cast<int>(Image1.size()) && f < static_cast<int>(Image2.size()))
            paint(SnapShot, ex, kExplosionY, kExplosionW, kExplosionH, Image1[f], Image2[f]);
        show();
    }
    SnapShot = bare;
    show();
}
