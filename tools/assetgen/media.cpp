/*
 * Builds the drive's film clips, their player, the terrain and a configuration file in memory, and
 * hands each to a DriveWriter as bytes under a DOS path. For a clip, a caption is laid out once on
 * a coloured card, the card is copied into frames with a growing progress bar, and the frames are
 * encoded as AVI. The terrain goes from a formula to a grid of heights and then to comma-separated
 * text. Both writers try every file even after a failure, so a false result means at least one
 * step failed, not that the rest were skipped.
 */
#include "tools/assetgen/media.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <tuple>

#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"
#include "tools/assetgen/avi_file.h"

namespace assetgen {
namespace {

struct Clip {
    const char* name; // relative to "\avi\"
    const char* caption;
    plat::Pixel colour;
};

constexpr plat::Pixel kLoss = 0xFF801010u;
constexpr plat::Pixel kGood = 0xFF104080u;

constexpr Clip kClips[] = {
    {"death\\shot10.avi", "FIRST STAGE FAILURE", kLoss},
    {"death\\shot11.avi", "SECOND STAGE FAILURE", kLoss},
    {"death\\shot12.avi", "ESCAPE TOWER FAILURE", kLoss},
    {"death\\shot16.avi", "ENGINE EXPLOSION", kLoss},
    {"death\\shot17.avi", "LOSS OF SPACECRAFT", kLoss},
    {"death\\shot21.avi", "LM CRASH", kLoss},
    {"death\\shot22.avi", "LM CRASH ON SURFACE", kLoss},
    {"death\\shot23.avi", "OFF COURSE", kLoss},
    {"death\\shot31.avi", "LAUNCH VEHICLE LOST", kLoss},
    {"death\\shot33.avi", "DOCKING COLLISION", kLoss},
    {"success\\shot06.avi", "LM UNDOCKING", kGood},
    {"success\\shot15.avi", "SURFACE SIGNAL", kGood},
    {"success\\shot18.avi", "LM JETTISON", kGood},
    {"success\\shot19a.avi", "TOUCHDOWN", kGood},
    {"success\\shot19c.avi", "ON THE SURFACE", kGood},
    {"success\\shot24.avi", "SURFACE WALK", kGood},
    {"success\\shot29.avi", "SPLASHDOWN", kGood},
    {"success\\shot40.avi", "LIFTOFF", kGood},
    {"success\\shot41.avi", "STAGE SEPARATION", kGood},
    {"success\\shot42.avi", "SECOND STAGE SEPARATION", kGood},
    {"success\\shot43.avi", "THIRD STAGE JETTISON", kGood},
    {"general\\tau09.avi", "LOSS OF CREW", 0xFF202020u},
};

constexpr int kClipWidth = 160;
constexpr int kClipHeight = 120;
// With kClipSeconds this gives 30 frames a clip. The same rate goes to the encoder, so changing it
// alters smoothness but not playing time.
constexpr int kClipFps = 10;
constexpr int kClipSeconds = 3;

// Words of the caption on lines that fit the card, largest type that fits.
void drawCaption(plat::Surface& s, const std::string& caption) {
    std::vector<std::string> words;
    std::istringstream in(caption);
    for (std::string w; in >> w;) words.push_back(w);
    plat::FontSpec font{16, true};
    // Greedy wrap: a word joins the last line while the result stays within the width less 10,
    // which is 150 pixels on a clip card. The empty test must come first, since back() on an empty
    // vector is undefined. A word that is too wide alone still gets its own line. The font is
    // captured by reference, so each call measures at the current size.
    auto layout = [&] {
        std::vector<std::string> lines;
        for (const auto& w : words) {
            if (!lines.empty() && plat::textWidth(lines.back() + " " + w, font) <= s.width() - 10)
                lines.back() += " " + w;
            else
                lines.push_back(w);
        }
        return lines;
    };
    auto lines = layout();
    auto fits = [&] {
        const bool wide = std::all_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return plat::textWidth(l, font) <= s.width() - 10;
        });
        return wide && static_cast<int>(lines.size()) * plat::lineHeight(font) <= s.height() - 30;
    };
    // A smaller size can change where the lines break, so the layout is redone after each step. At
    // 6 points the loop ends and the caption is drawn even if it still does not fit.
    while (font.points > 6 && !fits()) {
        font.points -= 1;
        lines = layout();
    }
    const int lh = plat::lineHeight(font);
    // Centres the block above the bottom 16 rows, which are left to the progress bar. Two lines of
    // height 20 on a 120-row card start at (120 - 16 - 40) / 2 = 32.
    int y = (s.height() - 16 - static_cast<int>(lines.size()) * lh) / 2;
    for (const auto& l : lines) {
        plat::drawText(s, (s.width() - plat::textWidth(l, font)) / 2, y, l, font, 0xFFFFFFFFu);
        y += lh;
    }
}

std::vector<plat::Surface> clipFrames(const Clip& clip) {
    std::vector<plat::Surface> frames;
    const int count = kClipFps * kClipSeconds;
    plat::Surface card(kClipWidth, kClipHeight, clip.colour);
    plat::drawBox(card, 2, 2, kClipWidth - 3, kClipHeight - 3, 0xFFC0C0C0u, false);
    drawCaption(card, clip.caption);
    // Each frame starts from a copy of the finished card. The bar's length multiplies before it
    // divides: 140 * 1 / 30 gives 4 pixels in the first frame, and 140 * 30 / 30 gives the full
    // 140 in the last.
    for (int i = 0; i < count; ++i) {
        plat::Surface frame = card;
        // A bar that fills as the clip runs, so a still card is visibly playing.
        const int filled = (kClipWidth - 20) * (i + 1) / count;
        plat::fillRect(frame, 10, kClipHeight - 12, kClipWidth - 20, 4, 0xFF404040u);
        plat::fillRect(frame, 10, kClipHeight - 12, filled, 4, 0xFFE0E0E0u);
        frames.push_back(std::move(frame));
    }
    return frames;
}

// The clip player: started as clipshow.exe -pfx -f4 <clip>, it returns when the clip ends.
constexpr const char* kClipPlayer = R"(#!/bin/sh
# Plays a clip full-screen with a player this machine has, and returns when it ends.
# Started as: clipshow.exe -pfx -f4 <clip>
clip=""
for arg in "$@"; do
    case "$arg" in
        -pfx|-f4) ;;
        *) clip="$arg" ;;
    esac
done
if [ -n "$clip" ] && [ -f "$clip" ]; then
    if command -v ffplay >/dev/null 2>&1; then
        exec ffplay -autoexit -fs -loglevel quiet "$clip"
    fi
    if command -v mpv >/dev/null 2>&1; then
        exec mpv --fs --really-quiet "$clip"
    fi
    if command -v vlc >/dev/null 2>&1; then
        exec vlc --play-and-exit -f "$clip"
    fi
fi
sleep 2
exit 0
)";

} // namespace

bool writeClips(DriveWriter& drive) {
    bool ok = true;
    for (const auto& clip : kClips)
        ok &= drive.write(std::string("D:\\avi\\") + clip.name, Kind::Avi,
                          encodeAvi(clipFrames(clip), kClipFps));
    // The bytes are a shell script despite the .exe name, copied without the string's terminating
    // null. It ends with a two-second sleep when there is no clip or no player to run.
    const std::string player(kClipPlayer);
    const std::string dosPath = "D:\\avi\\clipshow.exe";
    ok &= drive.write(dosPath, Kind::Exe, std::vector<uint8_t>(player.begin(), player.end()));
    // Has to follow the write, because chmod needs an existing file. Without the execute bits the
    // script could not be started directly.
    ok &= chmod(drive.prepare(dosPath).c_str(), 0755) == 0;
    return ok;
}

std::vector<int> terrainHeights() {
    // One flat array, row after row: cell (r, c) is at r * kTerrainColumns + c, the same index
    // terrainText uses.
    std::vector<int> h(static_cast<size_t>(kTerrainRows) * kTerrainColumns);
    for (int r = 0; r < kTerrainRows; ++r) {
        for (int c = 0; c < kTerrainColumns; ++c) {
            // Rolling hills with a few ridges and craters, 0 to about 20.
            double v = 8 + 4 * std::sin(r / 23.0) * std::cos(c / 17.0) +
                       3 * std::sin((r + 2 * c) / 41.0) + 2 * std::cos((3 * r - c) / 29.0);
            // Row, column and radius of each crater, in cells. The distance d is a fraction of the
            // radius, so one profile serves every size.
            for (const auto& [cr, cc, rad] :
                 {std::tuple{180, 60, 14.0}, {260, 210, 18.0}, {40, 250, 10.0}, {330, 120, 12.0}}) {
                const double d = std::hypot(r - cr, c - cc) / rad;
                // The bowl is 6 deep at the centre and runs out to 0 at the edge. The rim outside
                // it starts at 3 and fades to 0 at 1.4 radii, which for radius 14 is 19.6 cells.
                if (d < 1.0)
                    v -= 6 * (1 - d * d);
                else if (d < 1.4)
                    v += 3 * (1.4 - d) / 0.4;
            }
            // The landing site: a flat pad, blended into the hills around it.
            const double site = std::hypot(r - kSiteRow, c - kSiteColumn);
            // Applied after hills and craters so that nothing disturbs the pad. The blend weight
            // is 0 at distance 8 and 1 at 16, so both ends join without a step: at distance 12, a
            // hill of 11 becomes 3 + 8 * 0.5 = 7.
            if (site < 8)
                v = 3;
            else if (site < 16)
                v = 3 + (v - 3) * (site - 8) / 8;
            h[static_cast<size_t>(r) * kTerrainColumns + c] =
                std::clamp(static_cast<int>(std::lround(v)), 0, 20);
        }
    }
    return h;
}

// Needs at least kTerrainRows * kTerrainColumns heights, as the index is not checked. A row has
// commas between values but none at its end, and closes with CR LF.
std::string terrainText(const std::vector<int>& heights) {
    std::string out;
    for (int r = 0; r < kTerrainRows; ++r) {
        for (int c = 0; c < kTerrainColumns; ++c) {
            if (c) out += ',';
            out += std::to_string(heights[static_cast<size_t>(r) * kTerrainColumns + c]);
        }
        out += "\r\n";
    }
    return out;
}

bool writeTerrainAndConfig(DriveWriter& drive) {
    const std::string terrain = terrainText(terrainHeights());
    const std::string ini = "C:\\TAUREL\\,\r\n";
    bool ok = drive.write("D:\\landsite\\terrain.dat", Kind::Dat,
                          std::vector<uint8_t>(terrain.begin(), terrain.end()));
    ok &= drive.write("C:\\windows\\taurel.ini", Kind::Ini,
                      std::vector<uint8_t>(ini.begin(), ini.end()));
    return ok;
}

} // namespace assetgen
