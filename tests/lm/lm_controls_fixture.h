#pragma once
// The LM console loaded in front of the backdrop with the voices of the dials, the keypad and the
// replies on the drives; the CSM console is unloaded. A test picks the panel in front.
#include "tests/csm/radio_console_fixture.h"
#include "tests/lm/lm_console_fixture.h"

namespace lm_test {

struct LmControls : csm_test::RadioConsoleFixture {
    frmLanderForm& lm() { return prog->frmLander; }

    void SetUp() override {
        RadioConsoleFixture::SetUp();
        driveD.file("buttons/scnbeep.wav", frame_test::silentWav());
        S().UnloadAllowed = -1;
        csm().unload();
        S().UnloadAllowed = 0;
        S().ConsoleView = 6;
        lm().load();
        frmTime().TopperOn(4);
    }

    // LM panel `p` (1..3) alone in front, as its navigation switches leave it.
    void showPanel(int p) {
        S().ConsoleView = static_cast<int16_t>(3 + p);
        lm().Picture1.setVisible(p == 1);
        lm().picture2.setVisible(p == 2);
        lm().Picture3.setVisible(p == 3);
    }

    // The console left and entered again without the screen change around it.
    void reload() {
        S().UnloadAllowed = -1;
        lm().unload();
        S().UnloadAllowed = 0;
        lm().load();
    }

    plat::Picture digit(int d) { return frmTime().imgdnum(d).Picture(); }
};

} // namespace lm_test
