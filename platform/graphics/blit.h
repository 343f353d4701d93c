#pragma once
// The gdi32 BitBlt and StretchBlt stand-ins: rectangle copies with the three raster operations the
// program uses (SRCCOPY, SRCAND, SRCPAINT).
//
// Rules common to both:
// - A size that is zero or negative draws nothing (GDI's mirroring by a negative size is not
//   needed: the screens' sizes are never negative, and the notes settle "draws nothing").
// - Clipping against both surfaces: a destination pixel is written only when it lies inside the
//   destination and the source pixel it maps to lies inside the source. Everything else, also a
//   destination pixel whose source falls outside the source, is left unchanged.
// - src may be the same surface as dst, with overlapping rectangles (scrolling): the result is as
//   if the source rectangle had been copied away first.
// - The operations work on RGB. And and Paint give alpha 0xFF; Copy copies the source pixels as
//   they are (every surface the platform makes is opaque, so the result is alpha 0xFF too).
#include "platform/graphics/surface.h"

namespace plat {

enum class Rop {
    Copy,  // SRCCOPY:  dst = src
    And,   // SRCAND:   dst = dst AND src (a mask: black keeps nothing, white keeps the background)
    Paint, // SRCPAINT: dst = dst OR src  (the sprite over the masked hole)
};

// Copies the w x h rectangle at (sx, sy) of src to (x, y) of dst. The Copy path is a row memmove.
void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop);

// Stretches the sw x sh rectangle at (sx, sy) of src onto the w x h rectangle at (x, y) of dst,
// nearest neighbour: destination column i (0-based in the rectangle) takes source column
// sx + floor((i + 1/2) * sw / w), and rows the same way. The mapping depends only on the
// rectangles, so a mask and its picture stretched with the same arguments hit identical pixel
// sets. With sw == w and sh == h it is exactly bitBlt.
void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop);

} // namespace plat
