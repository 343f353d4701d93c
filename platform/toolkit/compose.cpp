/*
 * Copies, scales and fills pixels row by row. Copy and fill first cut their rectangle to the clip
 * and the destination, so callers may pass positions partly outside.
 */
#include "platform/toolkit/compose.h"

#include <algorithm>
#include <cstring>

namespace plat {

void blitClipped(Surface& dst, int x, int y, const Surface& src, const Rect& clip, bool keyed) {
    const Rect area = Rect{x, y, src.width(), src.height()}.intersect(clip).intersect(
        {0, 0, dst.width(), dst.height()});
    if (area.empty()) return;
    for (int row = area.y; row < area.bottom(); ++row) {
        // Skips the source pixels cut off at the left and top: with x = -5 and area.x = 0, copying
        // starts at source column 5.
        const Pixel* s = src.row(row - y) + (area.x - x);
        Pixel* d = dst.row(row) + area.x;
        if (!keyed) {
            std::memcpy(d, s, static_cast<size_t>(area.w) * sizeof(Pixel));
            continue;
        }
        for (int i = 0; i < area.w; ++i)
            if (s[i] >> 24) d[i] = s[i];
    }
}

void scaleInto(Surface& out, const Surface& src, int w, int h) {
    if (w <= 0 || h <= 0 || src.empty()) {
        out.resize(0, 0);
        return;
    }
    out.resize(w, h, 0);
    for (int y = 0; y < h; ++y) {
        // The product is widened before the division so that it cannot overflow an int. Scaling
        // height 2 to 4 reads source rows 0, 0, 1, 1.
        const Pixel* s = src.row(static_cast<int>(static_cast<long long>(y) * src.height() / h));
        Pixel* d = out.row(y);
        for (int x = 0; x < w; ++x) d[x] = s[static_cast<long long>(x) * src.width() / w];
    }
}

void fillClipped(Surface& dst, const Rect& r, const Rect& clip, Pixel p) {
    const Rect area = r.intersect(clip).intersect({0, 0, dst.width(), dst.height()});
    for (int row = area.y; row < area.bottom(); ++row)
        std::fill_n(dst.row(row) + area.x, area.w, p);
}

} // namespace plat
