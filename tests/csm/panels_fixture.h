#pragma once
// The CSM console loaded, off the pad with main and internal power on, for pressing panel-2 and
// panel-3 switches and reading back cells, pictures, sounds and endings.
#include <string>

#include "tests/csm/radio_console_fixture.h"

namespace csm_test {

struct PanelsFixture : RadioConsoleFixture {
    void SetUp() override {
        RadioConsoleFixture::SetUp();
        S().CSMMainPowerOn = -1;
        S().CSMPanel2Switches.set(6, 6); // INT POWER
        csm().imgCSM2bf(6).loadPicture(S().CSMPanel2OnPictures.get(6));
        S().OnPad = 0;
        S().RunState = 1;
    }
    void press(int16_t panel, int16_t i) { csm().pressSwitch(panel, i); }
    plat::ControlArray<plat::Image>& bank(int panel) {
        return panel == 1 ? csm().imgCSM1bf : panel == 2 ? csm().imgCSM2bf : csm().imgCSM3bf;
    }
    SwitchCells& cells(int panel) {
        return panel == 1   ? S().CSMPanel1Switches
               : panel == 2 ? S().CSMPanel2Switches
                            : S().CSMPanel3Switches;
    }
    plat::Pixel colourOf(int panel, int index) {
        const plat::Picture p = bank(panel)(index).Picture();
        return p ? p->get(p->width() / 2, p->height() / 2) : 0;
    }
    // Cell and picture agree, and say `lit`.
    void expectLit(int panel, int index, bool lit) {
        EXPECT_EQ(cells(panel).get(index), lit ? 6 : 0) << panel << "/" << index;
        EXPECT_EQ(colourOf(panel, index), lit ? kOnColour : kOffColour) << panel << "/" << index;
    }
    void setOn(int panel, int16_t i) {
        cells(panel).set(i, 6);
        bank(panel)(i).loadPicture((panel == 1   ? S().CSMPanel1OnPictures
                                    : panel == 2 ? S().CSMPanel2OnPictures
                                                 : S().CSMPanel3OnPictures)
                                       .get(i));
    }
    void intPowerOff() { S().CSMPanel2Switches.set(6, 0); }
};

// One press and what it leaves: the sound on channel 3 (empty: none expected), the ending
// (0: the mission goes on) and the crew.
struct SwitchCase {
    const char* name;
    int16_t panel;
    int16_t index;
    bool startOn; // the press turns it off
    bool onPad;
    bool intPowerOn;
    const char* sound; // channel 3, lower-cased, after the hdaudio root
    int16_t code;      // EndReason; 0 the run goes on
    int16_t crewLost;
};

} // namespace csm_test
