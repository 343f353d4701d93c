#pragma once
// The parts of a console's panel picture that both consoles draw alike from their own tables:
// group frames, labels and captions, read-out windows, gauge and thrust-lever sockets, and the
// layout outline used for looking at a panel.
#include <span>
#include <string_view>

#include "art/panel_drawing.h"

namespace art {

struct ConsoleArt {
    std::span<const ControlPlace> places;
    std::span<const PanelGroup> groups;
    std::span<const ControlLabel> labels;
    std::span<const PanelCaption> captions;
    // Each read-out window is sunk around all the digit places of one name.
    std::span<const std::string_view> readouts;
    const PanelStyle& style;
    PixelRect (*labelBox)(const ControlLabel&);
    bool (*isSwitchBank)(std::string_view name);
};

void drawGroups(plat::Surface& s, const ConsoleArt& art, int panel);
void drawLabels(plat::Surface& s, const ConsoleArt& art, int panel);
void drawReadoutWindows(plat::Surface& s, const ConsoleArt& art, int panel);
// A gauge's well with its scale ticks at the left; the thrust lever's with its percent ticks.
void drawGaugeSocket(plat::Surface& s, const PixelRect& r, const PanelStyle& st);
void drawThrustSocket(plat::Surface& s, const PixelRect& r, const PanelStyle& st);
// Every control place outlined (switches magenta, others cyan) and the label boxes marked.
void outlineLayout(plat::Surface& s, const ConsoleArt& art, int panel);

} // namespace art
