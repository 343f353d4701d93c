#pragma once
// The pictures the touchdown screen carries: the lunar scene, the LM and the two site markers,
// the engine and thruster flames, the impact frames and the camera noise. Every sprite comes
// with its mask: black where the picture shows, white around it.
#include <vector>

#include "platform/graphics/surface.h"

namespace art {

struct Sprite {
    plat::Surface picture, mask;
};

// The picture as it is, with the mask made from it (its black pixels are the transparent ones).
Sprite withMask(plat::Surface picture);

// 624 x 374: black sky with stars over two low grey hills, a flat grey plain from about y 300.
plat::Surface drawLunarScene();
// 60 x 41: the LM on its legs, the engine bell at x 26.
Sprite drawLander();
// 45 x 17: a descent stage left on the surface.
Sprite drawDescentStage();
// 26 x 30: a dish antenna on a small box.
Sprite drawAntenna();
// The main-engine flame, 14 x 18: frames 1 to 12 (element 0 is frame 1, the largest).
std::vector<Sprite> drawMainFlames();
// The vertical thruster flames, 31 x 13: frames 1 to 3 the up push's (below the LM, pointing
// down), 4 to 6 the down push's (above it, pointing up), each in falling size.
std::vector<Sprite> drawVerticalFlames();
// The sideways thruster flames, 20 x 8: frames 1 to 3 the right push's (pointing left), 4 to 6
// the left push's (pointing right).
std::vector<Sprite> drawSideFlames();
// The impact frames, 100 x 75, the LM at (34, 20) in them: element k is picture 2k + 1 of the
// frame numbering (1 the LM standing, 3 to 11 glowing, 13 the flash, 15 and 17 the break-up,
// 19 the fireball, 21 to 35 the cloud shrinking, 37 wreckage on the ground).
std::vector<Sprite> drawImpactFrames();
// Five pictures of coloured static, 127 x 85.
std::vector<plat::Surface> drawNoise();

} // namespace art
