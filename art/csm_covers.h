#pragma once
// The guard covers of the CSM console, closed and opened: the stage-jettison cover and the
// launch-escape cover of panel 1 and the safety cover of panel 2. A closed cover hides what it
// guards; an opened one shows only its lifted lid beside them (the launch-escape cover keeps its
// frame round the button, which lies on top of it).
#include <string_view>

#include "platform/graphics/surface.h"

namespace art {

enum class CoverPicture {
    JettisonClosed,
    JettisonOpen,
    LesClosed,
    LesOpen,
    SafetyClosed,
    SafetyOpen,
};

// The picture at the size the console shows it.
plat::Surface drawCsmCover(CoverPicture which);

// The asset-drive file each cover picture is loaded from (after the drive).
std::string_view coverPicturePath(CoverPicture which);

} // namespace art
