#pragma once
// The clips, the clip player, the terrain file and the configuration file.
#include <string>
#include <vector>

#include "tools/assetgen/host_files.h"

namespace assetgen {

// Writes every clip card and clipshow.exe; returns false when a file could not be written.
bool writeClips(DriveWriter& drive);

constexpr int kTerrainRows = 400;
constexpr int kTerrainColumns = 300;
constexpr int kSiteRow = 93;
constexpr int kSiteColumn = 133;

// The heights, row by row, as the landing approach reads them.
std::vector<int> terrainHeights();
std::string terrainText(const std::vector<int>& heights);

bool writeTerrainAndConfig(DriveWriter& drive);

} // namespace assetgen
