#pragma once
// What is printed on the CSM panels: the group frames with their titles, the label beside each
// switch and the small unit captions (the caution lamps carry their legends on their faces).
#include <string_view>
#include <vector>

#include "art/csm_layout.h"

namespace art {

const std::vector<PanelGroup>& csmGroups();
const std::vector<ControlLabel>& csmLabels();
const std::vector<PanelCaption>& csmCaptions();

const PanelGroup* findGroup(int panel, std::string_view title);
const ControlLabel* findLabel(int panel, std::string_view control, int index);

// The label's box in panel pixels; empty (w 0) when its control or group is unknown.
PixelRect labelBox(const ControlLabel& label);

} // namespace art
