#pragma once
// What is printed on the LM panels: the group frames with their titles, the label beside each
// switch and gauge, and the small unit captions. The caution lamps carry their legends on their
// faces.
#include <string_view>
#include <vector>

#include "art/lm_layout.h"

namespace art {

const std::vector<PanelGroup>& lmGroups();
const std::vector<ControlLabel>& lmLabels();
const std::vector<PanelCaption>& lmCaptions();

const PanelGroup* findLmGroup(int panel, std::string_view title);
const ControlLabel* findLmLabel(int panel, std::string_view control, int index);

// The label's box in panel pixels; empty (w 0) when its control or group is unknown.
PixelRect lmLabelBox(const ControlLabel& label);

} // namespace art
