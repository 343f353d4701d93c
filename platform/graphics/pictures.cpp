#include "platform/graphics/pictures.h"

#include "platform/graphics/bmp.h"

namespace plat {

Picture PictureCache::load(const std::string& hostPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = pictures_.find(hostPath);
        if (it != pictures_.end()) return it->second;
    }
    // Decoded outside the lock; two threads loading the same new path both decode, one wins.
    std::optional<Surface> decoded = loadBmpFile(hostPath);
    if (!decoded) return nullptr;
    Picture picture = std::make_shared<const Surface>(std::move(*decoded));
    std::lock_guard<std::mutex> lock(mutex_);
    return pictures_.emplace(hostPath, std::move(picture)).first->second;
}

void PictureCache::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    pictures_.clear();
}

size_t PictureCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return pictures_.size();
}

} // namespace plat
