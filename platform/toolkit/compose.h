#pragma once
// The copies the desktop composition is made of: clipped to a rectangle of the destination.
#include "platform/graphics/surface.h"
#include "platform/toolkit/geometry.h"

namespace plat {

// Copies `src` with its top left at (x, y), only inside `clip`. Keyed: pixels whose alpha is 0
// are left out (the transparent parts of labels, shapes and lines).
void blitClipped(Surface& dst, int x, int y, const Surface& src, const Rect& clip, bool keyed);

// Nearest-neighbour scale of `src` into a new surface of w by h (empty when either is <= 0).
void scaleInto(Surface& out, const Surface& src, int w, int h);

void fillClipped(Surface& dst, const Rect& r, const Rect& clip, Pixel p);

} // namespace plat
