#pragma once
// The clips a run has played, as the mission names them below the asset drive's avi folder
// ("death\shot17.avi"): each started process's last argument is the clip's host path.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/harness.h"

namespace testing_support {

inline std::vector<std::string> playedClips(plat::Harness& h, const std::filesystem::path& driveD) {
    std::vector<std::string> out;
    const std::string root = (driveD / "avi").string() + "/";
    for (const auto& s : h.backend().processes().starts()) {
        std::string clip = s.args.back().substr(root.size());
        for (char& c : clip)
            if (c == '/') c = '\\';
        out.push_back(clip);
    }
    return out;
}

} // namespace testing_support
