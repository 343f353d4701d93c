#pragma once
// The old language's drawing methods on a surface (Line, Line B/BF, PSet, Point, Circle), the GDI
// Ellipse, QBColor, and the fills and bevels the toolkit draws its controls with.
//
// Common rules:
// - Coordinates given as doubles are rounded to whole pixels half to even, as the old language
//   converted them (2.5 -> 2, 3.5 -> 4). A coordinate that is not finite draws nothing, and
//   coordinates are clamped to +-2^28 first (GDI's own range is smaller).
// - Everything is clipped to the surface; nothing outside is touched.
// - Drawn pixels are opaque: the colour's alpha byte is replaced by 0xFF.
// - The same call with the same arguments always writes the same pixel set, so drawing a figure
//   and then drawing it again in the background colour (erasing) restores the surface exactly.
// - A pen width below 1 is width 1.
#include "platform/graphics/surface.h"

namespace plat {

// QBColor(n): the 16-colour palette, 0 black, 1 blue (&H800000), 2 green (&H8000), 3 cyan,
// 4 red (&H80), 5 magenta, 6 yellow (brown, &H8080), 7 light grey (&HC0C0C0), 8 grey (&H808080),
// 9 light blue (&HFF0000), 10 light green (&HFF00), 11 light cyan, 12 light red (&HFF),
// 13 light magenta, 14 light yellow (&HFFFF), 15 white. The old language raised "Invalid procedure
// call" for n outside 0..15; here that gives black (0xFF000000), and the caller that must mirror
// the error checks the range itself.
Pixel qbColor(int n);

// Line (x1,y1)-(x2,y2), color with DrawWidth `width`.
// - width 1: Bresenham from the rounded start to the rounded end. The end pixel is NOT drawn (as
//   GDI LineTo and the old Line method), so a line whose ends round to the same pixel draws
//   nothing. Ties in the minor axis round away from the start.
// - width > 1: a round pen: every pixel whose centre lies closer than width/2 to the segment
//   between the rounded ends (for even widths the pen is centred half a pixel right and down, so
//   a width-2 pen covers 2 pixels across). Both ends get round caps, the end pixel included.
void drawLine(Surface& s, double x1, double y1, double x2, double y2, Pixel color, int width = 1);

// Line (x1,y1)-(x2,y2), color, B (filled false) or BF (filled true): the box with corners at the
// rounded points, both corners included, whatever their order. BF fills it. With width > 1 the
// outline is drawn with the round pen of drawLine centred on the box edges (BF: fill and outline),
// so it grows width/2 outward.
void drawBox(Surface& s, double x1, double y1, double x2, double y2, Pixel color, bool filled,
             int width = 1);

// PSet (x,y), color: one pixel; with width > 1 a round dot of that diameter centred on the point
// (the same dot the wide pen of drawLine puts at its ends).
void setPixel(Surface& s, double x, double y, Pixel color, int width = 1);

// GetPixel / Point: the pixel at (x, y). Outside the surface: 0xFFFFFFFF, GDI's CLR_INVALID (the
// old Point method's -1). Note that an opaque white pixel inside is also 0xFFFFFFFF: a caller that
// must tell the two apart asks Surface::contains first.
constexpr Pixel kInvalidPixel = 0xFFFFFFFFu;
Pixel getPixel(const Surface& s, int x, int y);

// GDI Ellipse(left, top, right, bottom) with a solid pen and no fill (FillStyle transparent). The
// rectangle is normalised (corners in any order); right and bottom are exclusive, so the ellipse
// spans the pixels left..right-1 and top..bottom-1 and an empty rectangle draws nothing. The
// outline is drawn inside the rectangle whatever the pen width (as GDI's inside-frame pen): a
// ring penWidth pixels thick whose outer edge touches the rectangle's sides; a 1-pixel outline is
// 8-connected without gaps. Nothing is ever drawn outside the rectangle.
void drawEllipse(Surface& s, int left, int top, int right, int bottom, Pixel pen, int penWidth);

// Circle (cx, cy), radius, color with DrawWidth `width`: the circle around the rounded centre
// with the rounded radius; the pen is centred on the radius (width 1: the outermost pixels are
// cx-radius and cx+radius). Radius 0 is one dot; a negative or non-finite radius draws nothing.
void drawCircle(Surface& s, double cx, double cy, double radius, Pixel color, int width = 1);

// Fills the w x h rectangle at (x, y), clipped. Zero or negative sizes fill nothing.
void fillRect(Surface& s, int x, int y, int w, int h, Pixel color);

// A classic grey 3-D bevel, two pixels wide, around the w x h rectangle at (x, y): raised (white
// and light grey top-left, black and dark grey bottom-right) or, when pressed, sunken (the
// shadows top-left, the lights bottom-right). Inside the bevel, pixels that are still fully
// transparent (alpha 0, as a control's fresh look is) become button grey (&HC0C0C0), so a
// button or spin button gets its face; pixels already painted (a text box's background, a list's
// items) are kept, so the same call frames a sunken field. The caller draws a button's caption
// or picture on top, offset by one pixel right and down when pressed.
void drawFrame3d(Surface& s, int x, int y, int w, int h, bool pressed);

} // namespace plat
