#pragma once
// Pictures a display shows again and again by DOS path: each path is resolved through the drive
// map once, and its picture comes from the picture cache after that, so a pass that shows one
// does not wait on the disk. A path that named no picture when first asked stays missing for
// the run (the program writes no pictures, so the drive does not change under it). The first
// resolution of a path is traced as a picture load is.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/graphics/pictures.h"

namespace plat {
struct Platform;
}

class ResolvedPictures {
public:
    explicit ResolvedPictures(plat::Platform& platform) : platform_(platform) {}

    // The picture at `dosPath`; nullptr when there is none.
    plat::Picture load(const std::string& dosPath);

private:
    plat::Platform& platform_;
    std::unordered_map<std::string, std::optional<std::string>> hostPaths_;
};
