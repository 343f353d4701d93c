#pragma once
// What is printed on the CSM panels: the group frames with their titles, the label beside each
// switch, the legends of the caution lamps that have one, and the small unit captions.
#include <string_view>
#include <vector>

#include "art/csm_layout.h"

namespace art {

// A titled frame around controls that belong together. Pixels on the panel.
struct PanelGroup {
    int panel;
    std::string_view title;
    int x, y, w, h;
    int labelW = 0, labelH = 0; // default label box of the group's controls
    double labelPoints = 8.25;  // preferred label size; smaller only when a label would not fit
    double titlePoints = 8.25;
    bool titled = true; // false: a plain frame (where a title would run into the controls)
};

enum class LabelSide { Above, Right, Below };

// The text printed beside one control. The box is placed from the control's layout place.
struct ControlLabel {
    int panel;
    std::string_view control;
    int index;
    std::string_view text;
    std::string_view group;
    LabelSide side = LabelSide::Above;
    int w = 0, h = 0; // 0: the group's label box
    int lift = 0;     // pixels the box is raised above its usual place (labels over a cover)
};

// Free text on a panel (units, scales), centred in (x, y, w).
struct PanelCaption {
    int panel;
    int x, y, w;
    std::string_view text;
    double points = 7.0;
};

const std::vector<PanelGroup>& csmGroups();
const std::vector<ControlLabel>& csmLabels();
const std::vector<PanelCaption>& csmCaptions();

const PanelGroup* findGroup(int panel, std::string_view title);
const ControlLabel* findLabel(int panel, std::string_view control, int index);

// The label's box in panel pixels; empty (w 0) when its control or group is unknown.
PixelRect labelBox(const ControlLabel& label);

} // namespace art
