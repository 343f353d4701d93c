#include "systems/resolved_pictures.h"

#include "platform/platform.h"

plat::Picture ResolvedPictures::load(const std::string& dosPath) {
    auto found = hostPaths_.find(dosPath);
    if (found != hostPaths_.end())
        return found->second ? platform_.pictures.load(*found->second) : nullptr;
    std::optional<std::string> host = platform_.drives.resolve(dosPath);
    plat::Picture picture = host ? platform_.pictures.load(*host) : nullptr;
    // A file that is there but no picture is as missing as one that is not there.
    if (picture == nullptr) host.reset();
    hostPaths_.emplace(dosPath, std::move(host));
    platform_.trace.add(platform_.clock.nowMicros(),
                        (picture ? "picture " : "picture missing ") + dosPath);
    return picture;
}
