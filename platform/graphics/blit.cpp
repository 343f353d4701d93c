#include "platform/graphics/blit.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plat {

namespace {

constexpr Pixel kOpaque = 0xFF000000u;

void applyRow(Pixel* d, const Pixel* s, int n, Rop rop) {
    switch (rop) {
    case Rop::Copy:
        std::memmove(d, s, static_cast<size_t>(n) * sizeof(Pixel));
        break;
    case Rop::And:
        for (int i = 0; i < n; ++i) d[i] = (d[i] & s[i]) | kOpaque;
        break;
    case Rop::Paint:
        for (int i = 0; i < n; ++i) d[i] = d[i] | s[i] | kOpaque;
        break;
    }
}

// One axis of a nearest-neighbour stretch: for each destination index i of [0, n) whose
// destination coordinate d0 + i lies in [0, dstLimit), the source coordinate
// s0 + floor((2i + 1) * sn / (2n)). Only the run whose source lies in [0, srcLimit) is kept
// (the mapping is monotone, so that run is contiguous). Integer stepping, no division per index.
struct AxisMap {
    int first = 0;            // destination coordinate of the first kept index
    std::vector<int> sources; // source coordinate of each kept index, in order
};

AxisMap mapAxis(int d0, int n, int dstLimit, int s0, int sn, int srcLimit) {
    AxisMap map;
    const int64_t lo = std::max<int64_t>(0, -static_cast<int64_t>(d0));
    const int64_t hi = std::min<int64_t>(n, static_cast<int64_t>(dstLimit) - d0);
    if (lo >= hi) return map;
    __extension__ typedef __int128 Wide;
    const int64_t den = 2 * static_cast<int64_t>(n);
    const Wide start = static_cast<Wide>(2 * lo + 1) * sn;
    int64_t q = static_cast<int64_t>(start / den);
    int64_t r = static_cast<int64_t>(start % den);
    const int64_t qStep = sn / n;
    const int64_t rStep = (2 * static_cast<int64_t>(sn)) % den;
    map.sources.reserve(static_cast<size_t>(hi - lo));
    bool started = false;
    for (int64_t i = lo; i < hi; ++i) {
        const int64_t s = static_cast<int64_t>(s0) + q;
        if (s >= 0 && s < srcLimit) {
            if (!started) {
                map.first = static_cast<int>(d0 + i);
                started = true;
            }
            map.sources.push_back(static_cast<int>(s));
        } else if (started || s >= srcLimit) {
            break; // past the source: nothing further maps inside
        }
        q += qStep;
        r += rStep;
        if (r >= den) {
            r -= den;
            ++q;
        }
    }
    return map;
}

} // namespace

void bitBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy, Rop rop) {
    if (w <= 0 || h <= 0) return;
    const int64_t i0 = std::max<int64_t>({0, -static_cast<int64_t>(x), -static_cast<int64_t>(sx)});
    const int64_t i1 = std::min<int64_t>(
        {w, static_cast<int64_t>(dst.width()) - x, static_cast<int64_t>(src.width()) - sx});
    const int64_t j0 = std::max<int64_t>({0, -static_cast<int64_t>(y), -static_cast<int64_t>(sy)});
    const int64_t j1 = std::min<int64_t>(
        {h, static_cast<int64_t>(dst.height()) - y, static_cast<int64_t>(src.height()) - sy});
    if (i0 >= i1 || j0 >= j1) return;
    const int n = static_cast<int>(i1 - i0), rows = static_cast<int>(j1 - j0);
    const int dx = static_cast<int>(x + i0), dy = static_cast<int>(y + j0);
    const int cx = static_cast<int>(sx + i0), cy = static_cast<int>(sy + j0);

    const bool same = &dst == &src;
    const bool overlap = same && dx < cx + n && cx < dx + n && dy < cy + rows && cy < dy + rows;
    if (overlap && rop != Rop::Copy) {
        // Read the whole source rectangle before the first write.
        std::vector<Pixel> copy(static_cast<size_t>(n) * rows);
        for (int j = 0; j < rows; ++j)
            std::memcpy(copy.data() + static_cast<size_t>(j) * n, src.row(cy + j) + cx,
                        static_cast<size_t>(n) * sizeof(Pixel));
        for (int j = 0; j < rows; ++j)
            applyRow(dst.row(dy + j) + dx, copy.data() + static_cast<size_t>(j) * n, n, rop);
        return;
    }
    if (overlap && dy > cy) {
        // Copying down within one surface: bottom row first, so no source row is overwritten
        // before it is read. Within a row memmove handles the overlap.
        for (int j = rows - 1; j >= 0; --j)
            applyRow(dst.row(dy + j) + dx, src.row(cy + j) + cx, n, rop);
        return;
    }
    for (int j = 0; j < rows; ++j) applyRow(dst.row(dy + j) + dx, src.row(cy + j) + cx, n, rop);
}

void stretchBlt(Surface& dst, int x, int y, int w, int h, const Surface& src, int sx, int sy,
                int sw, int sh, Rop rop) {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) return;
    if (w == sw && h == sh) {
        bitBlt(dst, x, y, w, h, src, sx, sy, rop);
        return;
    }
    const AxisMap cols = mapAxis(x, w, dst.width(), sx, sw, src.width());
    if (cols.sources.empty()) return;
    const AxisMap rows = mapAxis(y, h, dst.height(), sy, sh, src.height());
    if (rows.sources.empty()) return;

    // A stretch within one surface reads from a copy of the source rows it needs.
    Surface copy;
    const Surface* from = &src;
    int rowBase = 0;
    if (&dst == &src) {
        const int top = rows.sources.front(), bottom = rows.sources.back();
        copy.resize(src.width(), bottom - top + 1);
        for (int r = top; r <= bottom; ++r)
            std::memcpy(copy.row(r - top), src.row(r),
                        static_cast<size_t>(src.width()) * sizeof(Pixel));
        from = &copy;
        rowBase = top;
    }

    const int n = static_cast<int>(cols.sources.size());
    const int* map = cols.sources.data();
    for (size_t j = 0; j < rows.sources.size(); ++j) {
        Pixel* d = dst.row(rows.first + static_cast<int>(j)) + cols.first;
        const Pixel* s = from->row(rows.sources[j] - rowBase);
        switch (rop) {
        case Rop::Copy:
            for (int i = 0; i < n; ++i) d[i] = s[map[i]];
            break;
        case Rop::And:
            for (int i = 0; i < n; ++i) d[i] = (d[i] & s[map[i]]) | kOpaque;
            break;
        case Rop::Paint:
            for (int i = 0; i < n; ++i) d[i] = d[i] | s[map[i]] | kOpaque;
            break;
        }
    }
}

} // namespace plat
