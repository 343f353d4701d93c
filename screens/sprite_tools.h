#pragma once
// The background scroller and a small kit of masked sprites. The scroller keeps an offset into
// a source picture larger than the view and copies the part under the view into a work picture,
// in one, two or four pieces where the view runs past the source's right or bottom edge and goes
// on from its left or top edge. A sprite is drawn with its mask by AND and its picture by OR.
#include <cstdint>
#include <map>

#include "frame/mission_state.h"
#include "platform/graphics/surface.h"

// Adds (dx, dy) to ScrollOffsetX/Y, wrapping them once into the source (an offset equal to the
// source's size stays), then copies the source from the offset into the whole work picture.
// An offset still outside the source after that one correction is brought in by the modulo; a
// source or work picture of any size, empty included, is read and written only inside.
void ScrollBackground(MissionState& S, plat::Surface& work, const plat::Surface& source, int32_t dx,
                      int32_t dy);

// The pictures a window gives the sprite kit: picture, mask and save element n of each sprite,
// the work picture, and the size of the background the sprites move over.
struct SpriteHost {
    std::map<int, plat::Surface> picSpriteImage, picSpriteMask, picSpriteSave;
    plat::Surface picSpriteWork;
    int BackgroundWidth = 0, BackgroundHeight = 0;
};

struct SpriteInfo {
    plat::Surface* ImageDC = nullptr;
    int16_t PosX = 0, PosY = 0;
    int16_t ImageWidth = 0, ImageHeight = 0;
    int16_t Margin = 0;
    int16_t SpriteNumber = 0;
    int16_t Active = 0; // -1 once created
    plat::Surface* DestDC = nullptr;
    int16_t DestWidth = 0, DestHeight = 0;
    plat::Surface* SaveDC = nullptr;
    int16_t SaveWidth = 0, SaveHeight = 0;
    plat::Surface* MaskDC = nullptr;
    int16_t MaskWidth = 0, MaskHeight = 0;
    plat::Surface* WorkDC = nullptr;
    int16_t WorkWidth = 0, WorkHeight = 0;
};

// The sprite kit's count of sprites made; each new one takes the next number.
struct SpriteKit {
    int16_t SpriteCount = 0;

    // Makes sprite SpriteCount + 1 in the host from copies of `image` and `mask`, drawn onto
    // `destination`, with a save picture `margin` larger each way.
    void CreateSprite(SpriteInfo& sprite, SpriteHost& host, const plat::Surface& image,
                      const plat::Surface& mask, plat::Surface& destination, int16_t margin);
};

// Pixels of sprite n's picture in the key colour become black with a white mask; all others
// get a black mask.
void MakeSpriteMask(SpriteHost& host, int n, plat::Pixel keyColour);
// Draws an active sprite at (x, y) of the scrolled background: mask by AND, picture by OR.
void DrawSprite(const MissionState& S, const SpriteHost& host, SpriteInfo& sprite, int16_t x,
                int16_t y);
void MoveSpriteBy(const MissionState& S, const SpriteHost& host, SpriteInfo& sprite, int16_t dx,
                  int16_t dy);
// Copies the saved picture back over the sprite's last place.
void EraseSprite(SpriteInfo& sprite);
