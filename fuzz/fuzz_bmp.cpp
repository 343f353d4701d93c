// libFuzzer target for the BMP decoder: any input must be refused or decoded, never crash, and
// a decoded picture must respect the size limits.
// Built as the CMake file's fuzz section says (with coverage inside the library):
//   cmake --build build-fuzz --target fuzz_bmp && ./build-fuzz/fuzz_bmp -max_total_time=30
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/graphics/bmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::optional<plat::Surface> s = plat::decodeBmp(data, size);
    if (s) {
        if (s->width() <= 0 || s->height() <= 0 || s->width() > plat::kMaxBmpSide ||
            s->height() > plat::kMaxBmpSide ||
            s->pixels().size() != static_cast<size_t>(s->width()) * s->height())
            std::abort();
        for (plat::Pixel p : s->pixels())
            if ((p >> 24) != 0xFFu) std::abort();
    }
    return 0;
}
