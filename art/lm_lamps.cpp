/*
 * Paints a lit lamp at the size its layout place gives in pixels, with colours and legend chosen
 * by control name.
 */
#include "art/lm_lamps.h"

#include <string>

#include "art/caution_legends.h"
#include "art/lamp_faces.h"
#include "art/lm_layout.h"

namespace art {

bool isLmLamp(std::string_view c) {
    return c == "imgLM1w" || c == "imgLM2w" || c == "imgMAlarm" || c == "imgLM3AOS";
}

plat::Surface drawLmLamp(std::string_view control, int index) {
    const ControlPlace* place = findLmPlace(control, index);
    // Having a place is not enough: switches such as imgLM1bf have one too, so the name is checked
    // as well.
    if (place == nullptr || !isLmLamp(control)) return {};
    const PixelRect r = toPixels(*place);
    if (control == "imgMAlarm") return drawLampFace(r.w, r.h, kWarningLamp, "MASTER ALARM");
    if (control == "imgLM3AOS") return drawLampFace(r.w, r.h, kGoLamp, "AOS");
    return drawLampFace(r.w, r.h, kCautionLamp, cautionLegend(control, index));
}

} // namespace art
