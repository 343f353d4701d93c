/*
 * Loads BMP files once and shares the decoded result through a list ordered by use and a map of
 * iterators into it. A hit moves its entry to the front, a miss decodes and inserts, then eviction
 * trims from the back; one mutex guards list, map and byte count together.
 */
#include "platform/graphics/pictures.h"

#include "platform/graphics/bmp.h"

namespace plat {

Picture PictureCache::load(const std::string& hostPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = byPath_.find(hostPath);
        if (it != byPath_.end()) {
            // Splicing relinks the node without copying it, so the iterator stored in byPath_
            // stays valid.
            recent_.splice(recent_.begin(), recent_, it->second);
            return it->second->picture;
        }
    }
    // Decoded outside the lock; two threads loading the same new path both decode, one wins.
    std::optional<Surface> decoded = loadBmpFile(hostPath);
    if (!decoded) return nullptr;
    const size_t pixelBytes = decoded->pixels().size() * sizeof(Pixel);
    Picture picture = std::make_shared<const Surface>(std::move(*decoded));
    std::lock_guard<std::mutex> lock(mutex_);
    // A thread that lost the race drops its own copy, so callers share one surface and bytes_
    // counts it once.
    if (auto it = byPath_.find(hostPath); it != byPath_.end()) return it->second->picture;
    recent_.push_front(Entry{hostPath, picture, pixelBytes});
    byPath_.emplace(hostPath, recent_.begin());
    bytes_ += pixelBytes;
    evictOverBudget();
    return picture;
}

void PictureCache::evictOverBudget() {
    while (bytes_ > budget_ && recent_.size() > 1) {
        const Entry& oldest = recent_.back();
        bytes_ -= oldest.bytes;
        // Must precede pop_back, which destroys the path that oldest refers to.
        byPath_.erase(oldest.path);
        recent_.pop_back();
    }
}

void PictureCache::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    byPath_.clear();
    recent_.clear();
    bytes_ = 0;
}

size_t PictureCache::size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return recent_.size();
}

size_t PictureCache::bytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bytes_;
}

} // namespace plat
