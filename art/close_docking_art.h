#pragma once
// The pictures the close-in docking screens carry: the star field, the craft and their masks,
// the jet flames and the explosion. Every sprite is drawn on black with a mask that is black
// where the sprite shows and white around it, so mask-AND then picture-OR paints it.
#include <vector>

#include "platform/graphics/surface.h"

namespace art {

struct SpritePair {
    plat::Surface picture;
    plat::Surface mask;
};

// Black sky with stars, w x h.
plat::Surface drawCloseStarField(int w, int h);

// The CSM side on: probe, command module, service module with its RCS quads, engine bell. The
// nose points left unless `noseRight`.
SpritePair drawCloseCsm(int w, int h, bool noseRight);
// The LM side on, its docking tunnel on the left (or on the right with `hatchRight`), the
// descent stage and its legs on the other side.
SpritePair drawCloseLm(int w, int h, bool hatchRight);
// The third stage with its adapter opened at the right end, where the LM waits.
SpritePair drawCloseS4b(int w, int h);

// Flame frames as the forms index them: frames 1..n, masks n+1..2n (index 0 unused).
// Horizontal 20 x 8: 1..3 burn leftwards from the right edge, 4..6 rightwards from the left.
std::vector<plat::Surface> drawCloseHorizontalFlames();
// Vertical 8 x 13: 1..3 burn downwards from the top, 4..6 upwards from the bottom.
std::vector<plat::Surface> drawCloseVerticalFlames();
// In-jet glow 7 x 7: 1..3 (masks 4..6).
std::vector<plat::Surface> drawCloseInJetFlames();

// The 14 explosion frames (index 1..14, 240 x 125) and their masks.
struct Explosion {
    std::vector<plat::Surface> frames; // index 0 unused
    std::vector<plat::Surface> masks;
};
Explosion drawCloseExplosion();

// Faces of the six RCS buttons (index as the buttons: 0 UP, 1 IN, 2 DOWN, 3 OUT, 4 REV,
// 5 FWD), small enough for the button's inner area.
std::vector<plat::Surface> drawRcsButtonFaces();

// The mask of a picture drawn on black: black where it is not black, white elsewhere.
plat::Surface maskOf(const plat::Surface& picture);

} // namespace art
