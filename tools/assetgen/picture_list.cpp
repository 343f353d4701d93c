/*
 * Produces the work list for the picture generator: one PictureSpec per file, holding the path,
 * size, art kind and the parameters that drawPicture reads. Switch pictures follow a naming rule
 * applied to a small table, irregular names stand in a second table, and numbered series come from
 * loops. Nothing is written here, and the only pictures drawn are the console covers, to learn
 * their sizes. The seed carries a different meaning for each art kind, so an entry has to be read
 * together with its painter.
 */
#include "tools/assetgen/picture_list.h"

#include <string>

#include "art/csm_covers.h"

namespace assetgen {
namespace {

constexpr plat::Pixel kGreenCap = 0xFF3CE65Au;
// Lit colour of the LM panels, where the CSM panels use green. Off pictures receive it too, but
// are drawn without it.
constexpr plat::Pixel kAmberCap = 0xFFFFB020u;
// Side of the square switch pictures made from kPanels; switches listed in kFixed state their own
// size.
constexpr int kSwitchSide = 32;

// The six panels' switch pictures: cell c has number n = c + 1 in its file name; the off
// picture ends in "A", the on picture in "C".
struct SwitchPanel {
    // Has to end in a backslash, since the file name is appended directly.
    const char* folder;
    // Joined to the number with nothing between, so an underscore belongs here if the name has
    // one. "LM1" with cell 0 gives LM11A.BMP, while "LM2_" gives LM2_1A.BMP.
    const char* prefix;
    // Cells run from 0 to count - 1, and each yields two pictures.
    int count;
    bool firstUnnumbered; // cell 0 is "<prefix>A.BMP" without a number
    plat::Pixel accent;
};

// Together these describe 156 switches, and so 312 pictures. Only the first panel leaves out the
// number of its first cell: its names run CSM1_A.BMP, CSM1_2A.BMP and on to CSM1_14A.BMP.
constexpr SwitchPanel kPanels[] = {
    {"D:\\PANELS\\CBUTTONS\\CSM1\\", "CSM1_", 14, true, kGreenCap},
    {"D:\\PANELS\\CBUTTONS\\CSM2\\", "CSM2_", 40, false, kGreenCap},
    {"D:\\PANELS\\CBUTTONS\\CSM3\\", "3CSM", 33, false, kGreenCap},
    {"D:\\PANELS\\LBUTTONS\\LM1\\", "LM1", 9, false, kAmberCap},
    {"D:\\PANELS\\LBUTTONS\\LM2\\", "LM2_", 23, false, kAmberCap},
    {"D:\\PANELS\\LBUTTONS\\LM3\\", "LM3_", 37, false, kAmberCap},
};

// A row for a picture whose name follows no rule. It holds plain pointers so the table can be
// constexpr; allPictures turns them into strings. There is no accent field, as the colour is
// chosen from the art kind when the row is copied.
struct Fixed {
    const char* path;
    int width;
    int height;
    Art art;
    const char* caption;
    // Page, frame or scene number, as the art kind requires; 0 where the painter ignores it.
    int seed;
};

// The CSM centre screen that the camera, noise, re-entry and guidance pictures fill.
constexpr int kScreenW = 276, kScreenH = 210;

// Display pages, covers, cameras and screens, at sizes that fit a 640 by 480 console.
constexpr Fixed kFixed[] = {
    {"D:\\PANELS\\LBUTTONS\\LM2\\LM2_13B.BMP", 32, 32, Art::SwitchOn, "", 13},
    {"D:\\PANELS\\EIGHTBAL\\GX\\gimbon.BMP", 24, 24, Art::AxisButtonDown, "", 0},
    {"D:\\PANELS\\EIGHTBAL\\GX\\gomboff.BMP", 24, 24, Art::AxisButton, "", 0},
    {"D:\\PANELS\\REENTRY\\reentry1.BMP", kScreenW, kScreenH, Art::Screen, "ENTRY 1", 1},
    {"D:\\PANELS\\REENTRY\\reentry2.BMP", kScreenW, kScreenH, Art::Screen, "ENTRY 2", 2},
    {"D:\\PANELS\\REENTRY\\reentry3.BMP", kScreenW, kScreenH, Art::Screen, "ENTRY 3", 3},
    {"D:\\PANELS\\REENTRY\\reentry4.BMP", kScreenW, kScreenH, Art::Screen, "ENTRY 4", 4},
    {"D:\\PANELS\\snow\\snow1.BMP", kScreenW, kScreenH, Art::Snow, "", 1},
    {"D:\\PANELS\\snow\\snow2.BMP", kScreenW, kScreenH, Art::Snow, "", 2},
    {"D:\\PANELS\\snow\\snow3.BMP", kScreenW, kScreenH, Art::Snow, "", 3},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncslau.BMP", kScreenW, kScreenH, Art::Screen, "GNCS LAUNCH", 0},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncstli.BMP", kScreenW, kScreenH, Art::Screen, "GNCS TLI", 1},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncstran.BMP", kScreenW, kScreenH, Art::Screen, "GNCS TRANSLUNAR",
     2},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncsloi.BMP", kScreenW, kScreenH, Art::Screen, "GNCS LOI", 3},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncslif.BMP", kScreenW, kScreenH, Art::Screen, "GNCS LIFTOFF", 4},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncstei.BMP", kScreenW, kScreenH, Art::Screen, "GNCS TEI", 5},
    {"D:\\PANELS\\RADARCSM\\GNCS\\gncsent.BMP", kScreenW, kScreenH, Art::Screen, "GNCS ENTRY", 7},
    {"D:\\panels\\radarcsm\\EXTCAM.BMP", kScreenW, kScreenH, Art::Screen, "EXTERNAL CAMERA", 8},
    {"D:\\panels\\radarcsm\\gscrn.BMP", kScreenW, kScreenH, Art::Screen, "GUIDANCE", 9},
    {"D:\\panels\\radarCSM\\rentscrn.bmp", 276, 210, Art::EntryCorridor, "", 0},
    {"D:\\panels\\radarlm\\hirez.bmp", 120, 600, Art::RadarStrip, "", 1},
    {"D:\\panels\\radarlm\\lowrez.bmp", 120, 600, Art::RadarStrip, "", 2},
    {"D:\\panels\\radarlm\\lunastrp.bmp", 120, 600, Art::RadarStrip, "", 3},
    {"D:\\panels\\csm\\ASCENT.BMP", 160, 120, Art::Screen, "ASCENT TRACK", 11},
    {"D:\\panels\\csm\\Reentry.BMP", 160, 120, Art::Screen, "ENTRY TRACK", 12},
    {"D:\\PANELS\\CBUTTONS\\CSM1\\dlesabrt.BMP", 48, 48, Art::LampButton, "LES ABORT", 0},
    {"D:\\panels\\CBUTTONS\\csm1\\redles.BMP", 48, 48, Art::LampButtonLit, "LES ABORT", 0},
    {"D:\\panels\\camera\\1ENGINE.BMP", kScreenW, kScreenH, Art::CameraView, "ENGINE", 1},
    {"D:\\panels\\camera\\2DAYROCK.BMP", kScreenW, kScreenH, Art::CameraView, "PAD DAY", 2},
    {"D:\\panels\\camera\\5WHITERM.BMP", kScreenW, kScreenH, Art::CameraView, "WHITE ROOM", 5},
    {"D:\\panels\\camera\\6DAYROCK.BMP", kScreenW, kScreenH, Art::CameraView, "PAD DAY 2", 6},
    {"D:\\panels\\camera\\8WHITEOT.BMP", kScreenW, kScreenH, Art::CameraView, "WHITE ROOM OUT", 8},
    {"D:\\panels\\camera\\9HOLDOWN.BMP", kScreenW, kScreenH, Art::CameraView, "HOLD-DOWN ARMS", 9},
    {"D:\\panels\\camera\\9S4BPAD.BMP", kScreenW, kScreenH, Art::CameraView, "S-IVB ON PAD", 10},
    {"D:\\panels\\camera\\ARM1.BMP", kScreenW, kScreenH, Art::CameraView, "ACCESS ARM 1", 11},
    {"D:\\panels\\camera\\ARM2.BMP", kScreenW, kScreenH, Art::CameraView, "ACCESS ARM 2", 12},
    {"D:\\panels\\camera\\ARM4.BMP", kScreenW, kScreenH, Art::CameraView, "ACCESS ARM 4", 13},
    {"D:\\panels\\camera\\ARM5.BMP", kScreenW, kScreenH, Art::CameraView, "ACCESS ARM 5", 14},
    {"D:\\panels\\camera\\EARTHCAM.BMP", kScreenW, kScreenH, Art::Screen, "EARTH VIEW", 16},
    {"D:\\panels\\camera\\STARCAM.BMP", kScreenW, kScreenH, Art::StarField, "", 17},
    {"D:\\panels\\camera\\MOONCAM.BMP", kScreenW, kScreenH, Art::Screen, "MOON VIEW", 18},
    {"D:\\panels\\starfind\\strfld4.bmp", 800, 600, Art::TargetStarField, "", 4},
    {"D:\\panels\\starfind\\strfndw.bmp", 640, 347, Art::SightWindow, "", 0},
    {"D:\\panels\\starfind\\strfndm.bmp", 640, 347, Art::SightMask, "", 0},
    {"D:\\docking\\csm4\\strfld2.bmp", 800, 600, Art::StarField, "", 2},
    {"D:\\docking\\csm4\\strfld3.bmp", 800, 600, Art::StarField, "", 3},
    {"D:\\landsite\\lmScren.bmp", 640, 346, Art::LmScreen, "", 0},
    {"D:\\landsite\\leftw.bmp", 282, 430, Art::LmWindow, "", 1},
    {"D:\\landsite\\rightw.bmp", 282, 430, Art::LmWindow, "", 2},
    {"D:\\landsite\\rightm.bmp", 282, 430, Art::LmOrbitWindow, "", 2},
    {"D:\\avi\\GENERAL\\rocket1.bmp", 240, 420, Art::Rocket, "", 0},
};

} // namespace

// The result holds the switches first, then the covers, the fixed table, the docking frames and
// the three numbered series. The braced entries fill PictureSpec by position, so a change to its
// field order has to be carried through every push_back here.
std::vector<PictureSpec> allPictures() {
    std::vector<PictureSpec> out;
    for (const auto& panel : kPanels) {
        for (int cell = 0; cell < panel.count; ++cell) {
            // Cell 0 of the first panel gives an empty string; elsewhere the number is the cell
            // plus one, so cell 12 of LM2 becomes LM2_13A.BMP and LM2_13C.BMP. The table below
            // adds LM2_13B.BMP, which this rule does not produce.
            const std::string number =
                (cell == 0 && panel.firstUnnumbered) ? "" : std::to_string(cell + 1);
            const std::string stem = std::string(panel.folder) + panel.prefix + number;
            // Both states share size and accent, so they can replace each other in the same place.
            // The cell goes into the seed, though the switch painter does not read it.
            out.push_back(
                {stem + "A.BMP", kSwitchSide, kSwitchSide, Art::SwitchOff, "", cell, panel.accent});
            out.push_back(
                {stem + "C.BMP", kSwitchSide, kSwitchSide, Art::SwitchOn, "", cell, panel.accent});
        }
    }
    // The console's covers, as the console draws them.
    for (int c = 0; c <= static_cast<int>(art::CoverPicture::SafetyOpen); ++c) {
        // The loop counts through the enum by value. It relies on the covers being numbered
        // without gaps from 0 and on SafetyOpen being the last; one added after it would not be
        // listed.
        const auto which = static_cast<art::CoverPicture>(c);
        // Drawn here just for its width and height. drawPicture draws it again later, from the
        // number stored as the seed.
        const plat::Surface picture = art::drawCsmCover(which);
        // The cover's path comes without a drive, so "D:" is put in front. The accent is 0 because
        // covers do not use it.
        out.push_back({"D:" + std::string(art::coverPicturePath(which)), picture.width(),
                       picture.height(), Art::CsmCover, "", c, 0});
    }
    // Of these kinds only the lit switch uses its accent, and it gets amber to match the LM panel
    // it belongs to. Green is just a filler for the others.
    for (const auto& f : kFixed)
        out.push_back({f.path, f.width, f.height, f.art, f.caption, f.seed,
                       f.art == Art::SwitchOn ? kAmberCap : kGreenCap});
    // Docking targets: 18 frames with masks for the third stage and for the CSM.
    for (int n = 1; n <= 18; ++n) {
        // The frame number serves both as part of the file name and as the seed that sets the
        // target's size, so the two must stay equal. Sprite and mask share 200 by 200 pixels,
        // which lets them be laid over each other. Each n adds four pictures, 72 in all.
        const std::string k = std::to_string(n);
        out.push_back(
            {"D:\\docking\\s4b\\s4b" + k + ".bmp", 200, 200, Art::DockSprite, "s4b", n, 0});
        // The mask's name ends in "m" and lies in a folder of its own.
        out.push_back(
            {"D:\\docking\\mask\\s4b" + k + "m.bmp", 200, 200, Art::DockMask, "s4b", n, 0});
        out.push_back(
            {"D:\\docking\\CSM\\csm" + k + ".bmp", 200, 200, Art::DockSprite, "csm", n, 0});
        // Here the name has no "m" suffix. The pixels equal those of the s4b mask with the same n,
        // because the mask ignores the caption.
        out.push_back(
            {"D:\\docking\\cMask\\cMask" + k + ".bmp", 200, 200, Art::DockMask, "csm", n, 0});
    }
    // Seeds 21 to 30 repeat the trace after five pages, so ASCENT 1 and ASCENT 6 differ only in
    // their titles.
    for (int n = 1; n <= 10; ++n)
        out.push_back({"D:\\panels\\radarlm\\ascent" + std::to_string(n) + ".bmp", 160, 120,
                       Art::Screen, "ASCENT " + std::to_string(n), 20 + n, 0});
    // Seeds 31 to 36 here and 41 to 49 below stay clear of each other and of the 1 and 2 used by
    // the large windows. A shared seed would start the craters from the same hashes.
    for (int n = 1; n <= 6; ++n)
        out.push_back({"D:\\panels\\lmcamera\\landing\\landcam" + std::to_string(n) + ".bmp", 160,
                       120, Art::LmWindow, "", 30 + n, 0});
    for (int n = 1; n <= 9; ++n)
        out.push_back({"D:\\panels\\lmcamera\\liftoff\\" + std::to_string(n) + ".bmp", 160, 120,
                       Art::LmWindow, "", 40 + n, 0});
    return out;
}

} // namespace assetgen
