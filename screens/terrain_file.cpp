/*
 * Turns a text of numbers into the grid of terrain heights and sets the site mark. Both entry
 * points clear the grid, feed the text to a TerrainReader, finish it and then mark the site; the
 * file version feeds it in pieces. The reader carries its half-read token and its place in the
 * grid from one piece to the next, so finish must follow the last piece or a number at the very
 * end is lost.
 */
#include "screens/terrain_file.h"

#include <array>

#include "platform/system/host_files.h"

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isLineBreak(char c) {
    return c == '\r' || c == '\n';
}

} // namespace

// The last cell's index plus one: 400 * 301 + 300 + 1 = 120701 cells, in each of the two vectors.
TerrainGrid::TerrainGrid()
    : heights_(cell(kLastRow, kLastColumn) + 1, 0), marks_(cell(kLastRow, kLastColumn) + 1, 0) {}

int16_t TerrainGrid::height(int row, int column) const {
    return inside(row, column) ? heights_[cell(row, column)] : 0;
}

int16_t TerrainGrid::mark(int row, int column) const {
    return inside(row, column) ? marks_[cell(row, column)] : 0;
}

void TerrainGrid::setHeight(int row, int column, int16_t value) {
    if (inside(row, column)) heights_[cell(row, column)] = value;
}

void TerrainGrid::setMark(int row, int column, int16_t value) {
    if (inside(row, column)) marks_[cell(row, column)] = value;
}

void TerrainGrid::clear() {
    std::fill(heights_.begin(), heights_.end(), 0);
    std::fill(marks_.begin(), marks_.end(), 0);
}

void TerrainReader::store(int16_t value) {
    if (full()) return;
    // Rows take 300 values though the grid is 301 wide, so column 300 is skipped. With 28033
    // values stored, the next goes to row 93, column 133.
    grid_.setHeight(values_ / kTerrainColumns, values_ % kTerrainColumns, value);
    ++values_;
}

void TerrainReader::endToken() {
    int16_t v = 0;
    // "12a", a lone "-" and "70000" each store 0, so a bad token still takes its cell and later
    // values keep their places.
    if (!bad_ && digits_) {
        const int32_t signedValue = negative_ ? -magnitude_ : magnitude_;
        if (signedValue >= INT16_MIN && signedValue <= INT16_MAX)
            v = static_cast<int16_t>(signedValue);
    }
    store(v);
    inToken_ = negative_ = digits_ = bad_ = false;
    magnitude_ = 0;
}

void TerrainReader::feed(std::string_view text) {
    for (char c : text) {
        if (full()) return;
        if (c == ',') {
            // In "5,,6" the first comma ends the 5 and the second stores a 0.
            if (inToken_)
                endToken();
            else if (!valueBeforeComma_)
                store(0);
            valueBeforeComma_ = false;
        } else if (isBlank(c) || isLineBreak(c)) {
            if (inToken_) {
                endToken();
                // In "5 , 6" the blank has already stored the 5, so the comma must not add a 0. A
                // line break drops this, so a comma that opens the next line does count as an
                // empty value.
                valueBeforeComma_ = isBlank(c);
            } else if (isLineBreak(c)) {
                valueBeforeComma_ = false;
            }
        } else {
            if (!inToken_) {
                inToken_ = true;
                valueBeforeComma_ = false;
                // A sign counts only as the first character; later, as in "1-2", it makes the
                // token bad.
                if (c == '-' || c == '+') {
                    negative_ = c == '-';
                    continue;
                }
            }
            // Growth stops above 100000, so the magnitude never passes 1000009 and cannot overflow
            // 32 bits.
            if (c >= '0' && c <= '9') {
                digits_ = true;
                // Past 16 bits the value no longer matters: it gives 0 either way.
                if (magnitude_ <= 100000) magnitude_ = magnitude_ * 10 + (c - '0');
            } else {
                bad_ = true;
            }
        }
    }
}

void TerrainReader::finish() {
    if (inToken_) endToken();
}

void parseTerrain(std::string_view text, TerrainGrid& grid) {
    grid.clear();
    TerrainReader reader(grid);
    reader.feed(text);
    reader.finish();
    grid.setMark(kSiteRow, kSiteColumn, -1);
}

int loadTerrainFile(const std::optional<std::string>& hostPath, TerrainGrid& grid) {
    grid.clear();
    TerrainReader reader(grid);
    if (hostPath) {
        const plat::RegularFile in(*hostPath);
        std::array<char, 64 * 1024> buffer{};
        std::size_t total = 0;
        while (in.ok() && !reader.full() && total < kMaxTerrainBytes) {
            const std::size_t got = in.readAt(total, buffer.data(), buffer.size());
            if (got == 0) break;
            // Trims the last piece so that the total stops at kMaxTerrainBytes exactly.
            const std::size_t take = std::min(got, kMaxTerrainBytes - total);
            reader.feed(std::string_view(buffer.data(), take));
            total += take;
        }
        reader.finish();
    }
    // Set after clear, which wipes the marks, and also when there was no file to read.
    grid.setMark(kSiteRow, kSiteColumn, -1);
    return reader.values();
}
