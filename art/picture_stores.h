#pragma once
// The picture stores of the master form: pictures that other forms copy into their images.
#include <vector>

#include "platform/graphics/surface.h"

namespace art {

// imgdnum(0..10): the digits 0 to 9 as green seven-segment figures on dark grey, 13 x 22; cell 10
// the narrow colon, 4 x 22.
std::vector<plat::Surface> drawDigitStore();

// gimble(0..11): the attitude ball, 64 x 64, turned 30 degrees further in each frame.
std::vector<plat::Surface> drawGimbleFrames();

// gradients(0..8): the nine gauge faces, 24 x 72, bands of colour from full (top) to empty.
std::vector<plat::Surface> drawGradients();

// CSMbaby(0..9): the capsule on the re-entry screen, 32 x 32; cell k shows it pitched as far as
// attitude index k flattens the attitude ellipse.
std::vector<plat::Surface> drawCsmBaby();

// The pitch in degrees that cell k of CSMbaby shows.
double capsulePitchDegrees(int cell);

} // namespace art
