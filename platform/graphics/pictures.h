#pragma once
// Decoded pictures, shared and cached by host path.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/graphics/surface.h"

namespace plat {

// A decoded picture. Immutable and shared: assigning one control's picture to another
// (`A.Picture = B.Picture`) copies the pointer. nullptr is "no picture".
using Picture = std::shared_ptr<const Surface>;

// Pictures by resolved host path. The program writes no picture files, so a path decodes to the
// same picture for the whole run and the docking tick's reload of a frame every 55 ms is a map
// look-up. Thread-safe.
class PictureCache {
public:
    // The picture decoded from the BMP file at hostPath (see decodeBmp), from the cache when it
    // was loaded before. nullptr when the file is missing or not an acceptable BMP; failures are
    // not cached, so a file that appears later is found then.
    Picture load(const std::string& hostPath);
    // Forgets every picture (pictures still held by controls stay valid).
    void clear();
    // The number of cached pictures.
    size_t size() const;

private:
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Picture> pictures_;
};

} // namespace plat
