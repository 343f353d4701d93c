// The six switch banks by panel code, each found on the console that owns its switches.
#include <gtest/gtest.h>

#include <string>

#include "frame/program.h"
#include "frame/switch_bank.h"
#include "platform/headless/harness.h"

namespace {

// One panel code with the bank expected for it; a null cells pointer means that the code has no
// bank.
struct BankCase {
    int16_t panel;
    const char* images; // "" for no bank
    SwitchCells MissionState::*cells;
    const char* form;
};

// The harness is declared first because the program is built from its app.
struct SwitchBanks : ::testing::TestWithParam<BankCase> {
    plat::Harness h;
    Program prog{h.app(), "C:"};
};

TEST_P(SwitchBanks, PanelCodeToItsConsolesBank) {
    const BankCase& c = GetParam();
    const std::optional<SwitchBank> bank = switchBank(prog, c.panel);
    ASSERT_EQ(bank.has_value(), c.cells != nullptr);
    // Codes without a bank are done here, as there is nothing to dereference.
    if (!bank) return;
    EXPECT_EQ(bank->images.name(), c.images);
    // Comparing addresses shows that the bank refers to the mission's own cells and not to a copy.
    EXPECT_EQ(&bank->cells, &(prog.S.*c.cells));
    ASSERT_FALSE(bank->images.indices().empty());
    // Takes the first index that exists, so the test does not assume that numbering starts at 0.
    EXPECT_EQ(bank->images(bank->images.indices().front()).form().name(), c.form);
}

// Codes 0 and 7 lie just outside the valid range of 1 to 6.
INSTANTIATE_TEST_SUITE_P(
    Codes, SwitchBanks,
    ::testing::Values(BankCase{0, "", nullptr, ""},
                      BankCase{1, "imgCSM1bf", &MissionState::CSMPanel1Switches, "frmLunar"},
                      BankCase{2, "imgCSM2bf", &MissionState::CSMPanel2Switches, "frmLunar"},
                      BankCase{3, "imgCSM3bf", &MissionState::CSMPanel3Switches, "frmLunar"},
                      BankCase{4, "imgLM1bf", &MissionState::LMPanel1Switches, "frmLander"},
                      BankCase{5, "imgLM2bf", &MissionState::LMPanel2Switches, "frmLander"},
                      BankCase{6, "imgLM3bf", &MissionState::LMPanel3Switches, "frmLander"},
                      BankCase{7, "", nullptr, ""}));

} // namespace
