#pragma once
// Decoded pictures, shared and cached by host path.
#include <cstddef>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/graphics/surface.h"

namespace plat {

// A decoded picture. Immutable and shared: assigning one control's picture to another
// (`A.Picture = B.Picture`) copies the pointer. nullptr is "no picture".
using Picture = std::shared_ptr<const Surface>;

// What the cache keeps decoded by default: every picture of the default drive at once, several
// times over, yet far below what hostile drives full of large pictures would take.
constexpr size_t kPictureCacheBudgetBytes = size_t{256} * 1024 * 1024;

// Pictures by resolved host path. The program writes no picture files, so a path decodes to the
// same picture for the whole run and the docking tick's reload of a frame every 55 ms is a map
// look-up. When the decoded pictures pass the budget, the least recently loaded ones are
// forgotten (a control still showing one keeps it; a later load decodes it again).
// Thread-safe.
class PictureCache {
public:
    explicit PictureCache(size_t budgetBytes = kPictureCacheBudgetBytes) : budget_(budgetBytes) {}

    // The picture decoded from the BMP file at hostPath (see decodeBmp), from the cache when it
    // was loaded before. nullptr when the file is missing or not an acceptable BMP; failures are
    // not cached, so a file that appears later is found then.
    Picture load(const std::string& hostPath);
    // Forgets every picture (pictures still held by controls stay valid).
    void clear();
    // The number of cached pictures and the bytes of their pixels.
    size_t size() const;
    size_t bytes() const;

private:
    struct Entry {
        std::string path;
        Picture picture;
        size_t bytes;
    };
    void evictOverBudget(); // with the lock held; keeps the most recent entry

    const size_t budget_;
    mutable std::mutex mutex_;
    std::list<Entry> recent_; // most recently loaded first
    std::unordered_map<std::string, std::list<Entry>::iterator> byPath_;
    size_t bytes_ = 0;
};

} // namespace plat
