// The LM console's three switch banks (panel codes 4..6), the one table the scripts and the
// console's own restore use.
#include <array>

#include "frame/program.h"
#include "lm/frmLander.h"

namespace {

// The rows hold pointers to members instead of addresses, so the table can be constexpr and is
// tied to a live form and mission state only at lookup.
struct BankRow {
    int16_t panel;
    plat::ControlArray<plat::Image> frmLanderForm::*images;
    SwitchCells MissionState::*cells;
    TextTable MissionState::*off;
    TextTable MissionState::*on;
};

constexpr std::array<BankRow, 3> kBanks{{
    {4, &frmLanderForm::imgLM1bf, &MissionState::LMPanel1Switches,
     &MissionState::LMPanel1OffPictures, &MissionState::LMPanel1OnPictures},
    {5, &frmLanderForm::imgLM2bf, &MissionState::LMPanel2Switches,
     &MissionState::LMPanel2OffPictures, &MissionState::LMPanel2OnPictures},
    {6, &frmLanderForm::imgLM3bf, &MissionState::LMPanel3Switches,
     &MissionState::LMPanel3OffPictures, &MissionState::LMPanel3OnPictures},
}};

} // namespace

// Binds the matching row to this form and its program's state: panel 5 gives imgLM2bf with the
// LMPanel2 cells and pictures. A code outside 4..6 gives nullopt, so test the result.
std::optional<SwitchBank> frmLanderForm::switchBank(int16_t panel) {
    MissionState& S = prog_.S;
    for (const BankRow& row : kBanks)
        if (row.panel == panel)
            return SwitchBank{S.*row.cells, S.*row.off, S.*row.on, this->*row.images};
    return std::nullopt;
}
