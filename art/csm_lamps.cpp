#include "art/csm_lamps.h"

#include <string>

#include "art/csm_labels.h"
#include "art/csm_layout.h"
#include "art/csm_panels.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/text.h"

namespace art {

namespace {

using plat::Pixel;

struct LampStyle {
    Pixel glow, rim, text;
};

constexpr LampStyle kCaution{0xFFFFB020, 0xFF8A5A00, 0xFF201000};
constexpr LampStyle kWarning{0xFFFF3A2A, 0xFF801010, 0xFFFFFFFF};
constexpr LampStyle kGo{0xFF40F070, 0xFF106030, 0xFF002010};

std::string legendOf(std::string_view control, int index) {
    if (control == "imgEngineFail") return "ENGINE FAIL";
    if (control == "imgStageIgnition") return "IGNITION";
    if (control.starts_with("imgEngine")) return std::string(control.substr(9));
    for (int panel : {2, 3})
        if (const ControlLabel* l = findLabel(panel, control, index)) return std::string(l->text);
    if (control == "imgCSM2w" || control == "imgCSM3w") return std::to_string(index);
    return {};
}

LampStyle styleOf(std::string_view control) {
    if (control == "imgMAlarm" || control == "imgEngineFail") return kWarning;
    if (control == "imgCSM3Aos" || control.starts_with("imgEngine") ||
        control == "imgStageIgnition")
        return kGo;
    return kCaution;
}

} // namespace

bool isCsmLamp(std::string_view c) {
    return c == "imgCSM2w" || c == "imgCSM3w" || c == "imgMAlarm" || c == "imgCSM3Aos" ||
           c == "imgEngine1" || c == "imgEngine2" || c == "imgEngine3" || c == "imgEngine4" ||
           c == "imgEngine5" || c == "imgEngineFail" || c == "imgStageIgnition";
}

plat::Surface drawCsmLamp(std::string_view control, int index) {
    const ControlPlace* place = findPlace(control, index);
    if (place == nullptr) return {};
    const PixelRect r = toPixels(*place);
    if (control == "yellowDot") {
        plat::Surface dot(r.w, r.h, 0xFF000000);
        plat::drawEllipse(dot, 0, 0, r.w, r.h, 0xFFFFE020, r.w / 2);
        return dot;
    }
    if (!isCsmLamp(control)) return {};
    const LampStyle st = styleOf(control);
    plat::Surface s(r.w, r.h, st.rim);
    plat::fillRect(s, 1, 1, r.w - 2, r.h - 2, st.glow);
    plat::fillRect(s, 2, 1, r.w - 4, 1, 0xFFFFFFE0); // the sheen along the top edge
    std::string legend = legendOf(control, index);
    // A legend too long for the lamp face is printed under the lamp on the panel; the lit face
    // then shows the lamp's number.
    if (!fitText(legend, r.w - 2, r.h - 2, 7.0).fits && index >= 0) legend = std::to_string(index);
    if (!legend.empty()) {
        const FittedText t = fitText(legend, r.w - 2, r.h - 2, 7.0);
        const int lh = plat::lineHeight(t.font);
        int y = (r.h - lh * static_cast<int>(t.lines.size())) / 2;
        for (const std::string& line : t.lines) {
            plat::drawText(s, (r.w - plat::textWidth(line, t.font)) / 2, y, line, t.font, st.text);
            y += lh;
        }
    }
    return s;
}

} // namespace art
