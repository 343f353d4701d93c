#pragma once
// A minimal uncompressed AVI: one video stream of 24-bit frames, with an index.
#include <cstdint>
#include <vector>

#include "platform/graphics/surface.h"

namespace assetgen {

// All frames must have the same size; fps frames per second.
std::vector<uint8_t> encodeAvi(const std::vector<plat::Surface>& frames, int fps);

} // namespace assetgen
