#pragma once
// The LM console over the headless platform, with the window views and the radar strip on the
// drive as solid colours.
#include "tests/csm/console_fixture.h"

namespace lm_test {

constexpr plat::Pixel kRightWindowColour = 0xFF30A030u; // rightw.bmp
constexpr plat::Pixel kRightMaskColour = 0xFF3030A0u;   // rightm.bmp
constexpr plat::Pixel kLeftWindowColour = 0xFFA03030u;  // leftw.bmp

struct LmConsole : csm_test::ConsoleFixture {
    frmLanderForm& lm() { return prog->frmLander; }

    void writeWindowViews() {
        csm_test::writeBmp(driveD, "D:\\landsite\\rightw.bmp", 282, 430, kRightWindowColour);
        csm_test::writeBmp(driveD, "D:\\landsite\\rightm.bmp", 282, 430, kRightMaskColour);
        csm_test::writeBmp(driveD, "D:\\landsite\\leftw.bmp", 282, 430, kLeftWindowColour);
    }

    static plat::Pixel colourOf(const plat::Image& i) {
        return i.Picture() ? i.Picture()->get(1, 1) : 0u;
    }
};

} // namespace lm_test
