#pragma once
// The landing-site terrain: 400 rows of 300 heights from a text file, and the one site mark.
// The file is outside input: whatever it holds, reading it stays inside the grid, takes at most
// kTerrainValues numbers and a bounded number of bytes, and leaves 0 wherever a value is
// missing or unreadable.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTerrainRows = 400, kTerrainColumns = 300;
inline constexpr int kTerrainValues = kTerrainRows * kTerrainColumns;
inline constexpr int kSiteRow = 93, kSiteColumn = 133;
// A well-formed file is well under a megabyte; past this many bytes nothing more is read.
inline constexpr std::size_t kMaxTerrainBytes = 8u << 20;

// TerrainHeights and SiteMarks, both (0 To 400, 0 To 300): row 400 and column 300 stay 0. A read
// outside the grid gives 0 and a write outside it is not made.
class TerrainGrid {
public:
    static constexpr int kLastRow = kTerrainRows, kLastColumn = kTerrainColumns;

    TerrainGrid();

    static bool inside(int row, int column) {
        return row >= 0 && row <= kLastRow && column >= 0 && column <= kLastColumn;
    }
    int16_t height(int row, int column) const;
    int16_t mark(int row, int column) const;
    void setHeight(int row, int column, int16_t value);
    void setMark(int row, int column, int16_t value);
    // Every height and mark 0.
    void clear();

private:
    static std::size_t cell(int row, int column) {
        return static_cast<std::size_t>(row) * (kLastColumn + 1) + column;
    }
    std::vector<int16_t> heights_, marks_;
};

// The file's text read in pieces of any size: whole numbers separated by commas, blanks or line
// breaks, filled into the grid in row order. A token that is not a whole number, or one that
// does not fit 16 bits, gives 0 for its cell and reading goes on; two commas with nothing between
// them are an empty value, also 0.
class TerrainReader {
public:
    explicit TerrainReader(TerrainGrid& grid) : grid_(grid) {}

    void feed(std::string_view text);
    // Ends a token still open at the end of the text.
    void finish();
    // All kTerrainValues cells are filled: the rest of the file is not looked at.
    bool full() const { return values_ >= kTerrainValues; }
    int values() const { return values_; }

private:
    void endToken();
    void store(int16_t value);

    TerrainGrid& grid_;
    int values_ = 0;
    bool inToken_ = false;
    bool valueBeforeComma_ = false; // a blank-ended value that a comma may still close
    bool negative_ = false;
    bool digits_ = false;
    bool bad_ = false;
    int32_t magnitude_ = 0;
};

// Parses a whole text into a cleared grid (heights and marks 0), then marks the site.
void parseTerrain(std::string_view text, TerrainGrid& grid);

// loadYvals: clears the grid, reads the file at `hostPath` (none: a flat terrain), marks the
// site. Returns the number of values read.
int loadTerrainFile(const std::optional<std::string>& hostPath, TerrainGrid& grid);
