// libFuzzer target for the terrain reader: any file must be read without leaving the grid,
// never more values than the grid holds, and the same values however the text is split.
//   cmake -S . -B build-fuzz -DMISSION_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
//   cmake --build build-fuzz --target fuzz_terrain && ./build-fuzz/fuzz_terrain -max_total_time=30
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "screens/terrain_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    static TerrainGrid whole, pieces;
    parseTerrain(text, whole);

    // The same text fed in pieces whose lengths the first byte chooses.
    pieces.clear();
    TerrainReader reader(pieces);
    const size_t piece = size == 0 ? 1 : 1 + data[0] % 7;
    for (size_t at = 0; at < size; at += piece) reader.feed(text.substr(at, piece));
    reader.finish();
    if (reader.values() > kTerrainValues) std::abort();
    pieces.setMark(kSiteRow, kSiteColumn, -1);

    for (int r = -1; r <= TerrainGrid::kLastRow + 1; ++r)
        for (int c = -1; c <= TerrainGrid::kLastColumn + 1; ++c)
            if (whole.height(r, c) != pieces.height(r, c) || whole.mark(r, c) != pieces.mark(r, c))
                std::abort();
    if (whole.height(-1, 0) != 0 || whole.height(TerrainGrid::kLastRow, 0) != 0 ||
        whole.height(0, TerrainGrid::kLastColumn) != 0)
        std::abort();
    return 0;
}
