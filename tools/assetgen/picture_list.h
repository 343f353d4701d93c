#pragma once
// Every picture the program loads, as a list of specs to draw.
#include <vector>

#include "tools/assetgen/picture_art.h"

namespace assetgen {

std::vector<PictureSpec> allPictures();

} // namespace assetgen
