/*
 * Scrolls a large source picture under a smaller work picture and lays masked sprites over a
 * destination. ScrollBackground moves the offsets held in MissionState and copies the view;
 * DrawSprite reads the same offsets to turn a sprite's background position into a place on the
 * view, so a frame scrolls first and draws its sprites after. CreateSprite has to come before
 * either: it puts copies of the pictures in the host and leaves pointers to them in SpriteInfo.
 * MakeSpriteMask may then rebuild a copy's mask from a key colour.
 */
#include "screens/sprite_tools.h"

#include "platform/graphics/blit.h"

namespace {

using plat::Rop;
using plat::Surface;

// One correction, as the scroller always made; anything still outside 0..size (a drift larger
// than the picture) is reduced modulo, which gives the same view.
int16_t wrapOffset(int32_t offset, int size) {
    // With size 100, 130 becomes 30 and -20 becomes 80, while 100 itself stays 100.
    if (offset > size)
        offset -= size;
    else if (offset < 0)
        offset += size;
    // 250 is still 150 after the step above and ends as 50; -130 is then -30 and ends as 70, the
    // last addition being needed because % keeps the sign. A size of 0 would divide by zero, so
    // ScrollBackground returns before calling with one.
    if (offset < 0 || offset > size) {
        offset %= size;
        if (offset < 0) offset += size;
    }
    return static_cast<int16_t>(offset);
}

// SpriteInfo holds sizes in 16 bits: a longer side is kept at 32767 instead of changing value in
// the cast.
int16_t clamp16(int v) {
    return static_cast<int16_t>(v < 0 ? 0 : v > INT16_MAX ? INT16_MAX : v);
}

} // namespace

void ScrollBackground(MissionState& S, Surface& work, const Surface& source, int32_t dx,
                      int32_t dy) {
    const int W = source.width(), H = source.height();
    const int w = work.width(), h = work.height();
    if (W <= 0 || H <= 0) return; // no field to scroll over
    S.ScrollOffsetX = wrapOffset(int32_t{S.ScrollOffsetX} + dx, W);
    S.ScrollOffsetY = wrapOffset(int32_t{S.ScrollOffsetY} + dy, H);
    const int ox = S.ScrollOffsetX, oy = S.ScrollOffsetY;
    const bool wrapX = ox + w > W, wrapY = oy + h > H;
    // The columns and rows left before the source's right and bottom edges. With W 100, w 40 and
    // ox 80, a is 20: source columns 80 to 99 go to work columns 0 to 19, and source columns 0 to
    // 19 go to 20 to 39. An offset equal to W gives a = 0, so the first piece is empty and the
    // view starts at column 0.
    const int a = W - ox, b = H - oy;
    if (!wrapX && !wrapY) {
        plat::bitBlt(work, 0, 0, w, h, source, ox, oy, Rop::Copy);
    } else if (wrapX && !wrapY) {
        plat::bitBlt(work, 0, 0, a, h, source, ox, oy, Rop::Copy);
        plat::bitBlt(work, a, 0, w - a, h, source, 0, oy, Rop::Copy);
    } else if (!wrapX) {
        plat::bitBlt(work, 0, 0, w, b, source, ox, oy, Rop::Copy);
        plat::bitBlt(work, 0, b, w, h - b, source, ox, 0, Rop::Copy);
    } else {
        // The four pieces meet at (a, b) in the work picture; each one past a or b reads from
        // source column or row 0.
        plat::bitBlt(work, 0, 0, a, b, source, ox, oy, Rop::Copy);
        plat::bitBlt(work, a, 0, w - a, b, source, 0, oy, Rop::Copy);
        plat::bitBlt(work, a, b, w - a, h - b, source, 0, 0, Rop::Copy);
        plat::bitBlt(work, 0, b, a, h - b, source, ox, 0, Rop::Copy);
    }
}

void SpriteKit::CreateSprite(SpriteInfo& sprite, SpriteHost& host, const Surface& image,
                             const Surface& mask, Surface& destination, int16_t margin) {
    // With the numbers used up, `sprite` is left as it was, so a fresh one stays inactive.
    if (SpriteCount == INT16_MAX) return;
    const int n = ++SpriteCount;
    sprite.SpriteNumber = static_cast<int16_t>(n);
    // A std::map keeps its elements in place when others are added, so the pointers stored below
    // survive later sprites. The host and the destination must outlive the SpriteInfo.
    Surface& img = host.picSpriteImage[n] = image;
    Surface& msk = host.picSpriteMask[n];
    // White first, so that where `mask` is smaller than the image the rest keeps the destination
    // under AND.
    msk.resize(image.width(), image.height(), 0xFFFFFFFFu);
    plat::bitBlt(msk, 0, 0, msk.width(), msk.height(), mask, 0, 0, Rop::Copy);
    Surface& save = host.picSpriteSave[n];
    save.resize(image.width() + 2 * margin, image.height() + 2 * margin);
    sprite.Margin = margin;

    sprite.ImageDC = &img;
    sprite.ImageWidth = clamp16(img.width());
    sprite.ImageHeight = clamp16(img.height());
    sprite.PosX = 0;
    sprite.PosY = 0;
    sprite.MaskDC = &msk;
    sprite.MaskWidth = clamp16(msk.width());
    sprite.MaskHeight = clamp16(msk.height());
    sprite.DestDC = &destination;
    sprite.DestWidth = clamp16(destination.width());
    sprite.DestHeight = clamp16(destination.height());
    save.resize(msk.width(), msk.height());
    sprite.SaveDC = &save;
    sprite.SaveWidth = clamp16(save.width());
    sprite.SaveHeight = clamp16(save.height());
    sprite.WorkDC = &host.picSpriteWork;
    sprite.WorkWidth = clamp16(host.picSpriteWork.width());
    sprite.WorkHeight = clamp16(host.picSpriteWork.height());
    // DrawSprite passes over a sprite until this is -1.
    sprite.Active = -1;
}

void MakeSpriteMask(SpriteHost& host, int n, plat::Pixel keyColour) {
    // Looked up with find, since [] would add empty pictures for an unknown number. The copies
    // made by CreateSprite are changed, not the caller's pictures.
    auto img = host.picSpriteImage.find(n);
    auto msk = host.picSpriteMask.find(n);
    if (img == host.picSpriteImage.end() || msk == host.picSpriteMask.end()) return;
    Surface& image = img->second;
    Surface& mask = msk->second;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Colours compare without their alpha byte.
            if ((image.get(x, y) & 0xFFFFFFu) == (keyColour & 0xFFFFFFu)) {
                // Black adds nothing under OR and white keeps the destination under AND, so the
                // background shows through here. Elsewhere the black mask clears the place for the
                // picture.
                image.set(x, y, 0xFF000000u);
                mask.set(x, y, 0xFFFFFFFFu);
            } else {
                mask.set(x, y, 0xFF000000u);
            }
        }
}

void DrawSprite(const MissionState& S, const SpriteHost& host, SpriteInfo& sprite, int16_t x,
                int16_t y) {
    if (sprite.Active != -1 || sprite.DestDC == nullptr) return;
    sprite.PosX = x;
    sprite.PosY = y;
    // PosX and PosY stay in background coordinates; only sx and sy are places on the view.
    int sx = x - S.ScrollOffsetX, sy = y - S.ScrollOffsetY;
    // A sprite wholly left of the view may belong past the seam. With a background 600 wide,
    // scroll 580, x 10 and a sprite 32 wide, sx is -570 and becomes 30.
    if (sx < -sprite.ImageWidth) sx += host.BackgroundWidth;
    if (sy < -sprite.ImageHeight) sy += host.BackgroundHeight;
    if (sprite.MaskDC != nullptr)
        plat::bitBlt(*sprite.DestDC, sx, sy, sprite.ImageWidth, sprite.ImageHeight, *sprite.MaskDC,
                     0, 0, Rop::And);
    if (sprite.ImageDC != nullptr)
        plat::bitBlt(*sprite.DestDC, sx, sy, sprite.ImageWidth, sprite.ImageHeight, *sprite.ImageDC,
                     0, 0, Rop::Paint);
}

void MoveSpriteBy(const MissionState& S, const SpriteHost& host, SpriteInfo& sprite, int16_t dx,
                  int16_t dy) {
    // An inactive sprite does not move: DrawSprite returns before it stores the new position.
    DrawSprite(S, host, sprite, static_cast<int16_t>(sprite.PosX + dx),
               static_cast<int16_t>(sprite.PosY + dy));
}

void EraseSprite(SpriteInfo& sprite) {
    if (sprite.DestDC == nullptr || sprite.SaveDC == nullptr) return;
    plat::bitBlt(*sprite.DestDC, sprite.PosX, sprite.PosY, sprite.SaveWidth, sprite.SaveHeight,
                 *sprite.SaveDC, 0, 0, Rop::Copy);
}
