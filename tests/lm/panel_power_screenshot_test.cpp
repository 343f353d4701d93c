// The LM panels as the player sees them with their switches lit, and after a panel has lost its
// power: the composited console shows each switch as its cell stands. With
// TAUREL_SCREENSHOT_DIR set each view is also written there as a PNG to look at, drawn from the
// drive that TAUREL_SCREENSHOT_DRIVE names (a generated default drive) when that is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/lm/lm_panels_fixture.h"

namespace {

using namespace lm_test;

struct PoweredPanels : LmPanels {
    void SetUp() override {
        LmPanels::SetUp();
        const char* drive = std::getenv("TAUREL_SCREENSHOT_DRIVE");
        realDrive = drive != nullptr;
        if (realDrive) {
            h.backend().drives().setDrive('D', drive);
            S().UnloadAllowed = -1;
            lm().unload();
            S().UnloadAllowed = 0;
            lm().load();
            powerAll();
        }
        prog->frmTime.TopperOn(4);
    }

    void shoot(const std::string& name) {
        h.app().composite();
        if (const char* dir = std::getenv("TAUREL_SCREENSHOT_DIR")) {
            EXPECT_TRUE(h.screenshot(std::string(dir) + "/" + name + ".png"));
        }
    }
    // The composited switch shows its cell: the on picture for 6, the off one otherwise.
    void expectShown(int16_t panel, int16_t i) {
        if (realDrive) return;
        const plat::Surface& shot = h.app().composite();
        const plat::Rect r = bank(panel)(i).desktopRectPx();
        EXPECT_EQ(shot.get(r.x + r.w / 2, r.y + r.h / 2),
                  cells(panel).get(i) == 6 ? kOnColour : kOffColour)
            << panel << "/" << i;
    }

    bool realDrive = false;
};

TEST_F(PoweredPanels, Panel3LitAndThenDark) {
    S().LMBatteryCharges = {};
    for (int16_t i : {24, 28, 32, 36, 10, 13, 21, 29, 33, 25, 30, 35, 9, 14, 18, 31, 0})
        press(kLM3, i);
    prog->systems.lmBattDep2();
    for (int16_t i = 0; i <= 36; ++i) expectShown(kLM3, i);
    EXPECT_EQ(lm().gLM3(0).Value(), 100);
    EXPECT_TRUE(lm().lmdata.Visible());
    shoot("lm-panel-3-lit");

    S().LMBattery3Used = -1;
    lm().killPan3();
    const std::vector<int16_t> kept{10, 15, 17, 19, 23, 24, 28, 31, 32, 36};
    for (int16_t i = 0; i <= 36; ++i) {
        expectShown(kLM3, i);
        const bool on = std::find(kept.begin(), kept.end(), i) != kept.end();
        EXPECT_EQ(cells(kLM3).get(i), on ? 6 : 0) << i;
    }
    EXPECT_FALSE(lm().lmdata.Visible());
    shoot("lm-panel-3-dark");
}

TEST_F(PoweredPanels, Panel1LitAndThenDark) {
    S().LMBattery1Used = S().LMBattery2Used = -1;
    lm().showPanel(kLM3, kLM1);
    for (int16_t i : {0, 3, 4, 5, 6, 8}) press(kLM1, i);
    for (int16_t i = 0; i <= 8; ++i) expectShown(kLM1, i);
    shoot("lm-panel-1-lit");
    S().LMCautionPowerOn = -1;
    lm().killPan1();
    prog->systems.updateWarn();
    for (int i : {0, 1, 6}) EXPECT_TRUE(lm().imgLM1w(i).Visible()) << "lamp " << i;
    EXPECT_FALSE(lm().imgLM1w(2).Visible());
    for (int16_t i = 0; i <= 8; ++i) EXPECT_EQ(cells(kLM1).get(i), 0) << i;
    for (int16_t i = 0; i <= 8; ++i) expectShown(kLM1, i);
    shoot("lm-panel-1-dark");
}

// Each view its own test: the lamps' blink phase starts with the first drawing.
TEST_F(PoweredPanels, Panel2LitAndThenDark) {
    S().LMBattery2Used = -1;
    S().LMCautionPowerOn = -1;
    lm().showPanel(kLM3, kLM2);
    for (int16_t i : {0, 3, 5, 11, 15, 19}) press(kLM2, i);
    for (int16_t i = 0; i <= 22; ++i)
        if (i != 18) expectShown(kLM2, i);
    shoot("lm-panel-2-lit");
    lm().killPan2();
    prog->systems.updateWarn();
    for (int i : {3, 10}) EXPECT_TRUE(lm().imgLM2w(i).Visible()) << "lamp " << i;
    EXPECT_FALSE(lm().imgLM2w(4).Visible());
    for (int16_t i = 0; i <= 22; ++i)
        if (i != 18) expectShown(kLM2, i);
    EXPECT_EQ(cells(kLM2).get(19), 6) << "beyond the loss's reach";
    shoot("lm-panel-2-dark");
}

} // namespace
