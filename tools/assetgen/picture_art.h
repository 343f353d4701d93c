#pragma once
// The drawn pictures of the drive: switches, covers, display pages, star fields, sprites and
// their masks. Each function is deterministic in its arguments.
#include <string>

#include "platform/graphics/surface.h"

namespace assetgen {

enum class Art {
    SwitchOff,       // toggle down, unlit
    SwitchOn,        // toggle up, lit cap
    CsmCover,        // a CSM console cover as the console draws it; seed is the picture
    LampButton,      // a round push-button; caption is its legend
    LampButtonLit,   // the same, lit red
    AxisButton,      // the attitude-ball axis button, released
    AxisButtonDown,  // pressed
    Screen,          // a green display page with the caption as its title
    CameraView,      // an external camera view, the caption naming the scene
    Snow,            // picture noise; seed varies the frame
    RadarStrip,      // a tall scrolling radar strip
    StarField,       // stars on black
    TargetStarField, // stars with the bright target star the sight locks on
    SightWindow,     // the star-finder sight: reticle ring on black
    SightMask,       // its mask: black where the sight shows, white elsewhere
    DockSprite,      // docking target, frame n (1..18) smaller as n grows: 18 is the farthest
    DockMask,        // its mask
    LmScreen,        // the landing-approach cockpit view background
    LmWindow,        // an LM window view of the surface
    LmOrbitWindow,   // the LM's right window before the landing: the Moon seen from orbit
    Rocket,          // the launch vehicle on the pad
    EntryCorridor,   // the re-entry screen: the corridor band and the attitude marker's ring
};

struct PictureSpec {
    std::string dosPath;
    int width;
    int height;
    Art art;
    std::string caption;
    int seed;           // variation: frame number, switch index, ...
    plat::Pixel accent; // lit colour of switches and lamps
};

plat::Surface drawPicture(const PictureSpec& spec);

} // namespace assetgen
