/*
 * Turns a control name and index into a lit picture: the layout gives the size, the name selects
 * style and legend, and drawLampFace paints them. A control without a place, or one that is no
 * lamp, gives an empty surface.
 */
#include "art/csm_lamps.h"

#include <string>

#include "art/caution_legends.h"
#include "art/csm_layout.h"
#include "art/lamp_faces.h"
#include "platform/graphics/draw.h"

namespace art {

namespace {

using plat::Pixel;

std::string legendOf(std::string_view control, int index) {
    // Must precede the imgEngine prefix test, which would print Fail; that test drops nine
    // characters, so imgEngine3 reads 3.
    if (control == "imgEngineFail") return "ENGINE FAIL";
    if (control == "imgStageIgnition") return "IGNITION";
    if (control.starts_with("imgEngine")) return std::string(control.substr(9));
    if (control == "imgMAlarm") return "MASTER ALARM";
    if (control == "imgCSM3Aos") return "AOS";
    return std::string(cautionLegend(control, index));
}

LampStyle styleOf(std::string_view control) {
    // Tested before the shared prefix, or the engine failure lamp would get the go style.
    if (control == "imgMAlarm" || control == "imgEngineFail") return kWarningLamp;
    if (control == "imgCSM3Aos" || control.starts_with("imgEngine") ||
        control == "imgStageIgnition")
        return kGoLamp;
    return kCautionLamp;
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
    // Handled before the isCsmLamp test, which excludes the dot and would return an empty picture.
    if (control == "yellowDot") {
        plat::Surface dot(r.w, r.h, 0xFF000000);
        plat::drawEllipse(dot, 0, 0, r.w, r.h, 0xFFFFE020, r.w / 2);
        return dot;
    }
    if (!isCsmLamp(control)) return {};
    return drawLampFace(r.w, r.h, styleOf(control), legendOf(control, index));
}

} // namespace art
