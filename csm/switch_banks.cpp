// The CSM console's three switch banks, the one table the press protocol, the scripts and the
// console's own load use.
#include <array>

#include "csm/frmLunar.h"
#include "frame/program.h"

namespace {

// Rows hold pointers to members rather than references, so the table can be constant and exist
// before any form or mission state does.
struct BankRow {
    int16_t panel;
    plat::ControlArray<plat::Image> frmLunarForm::*images;
    SwitchCells MissionState::*cells;
    TextTable MissionState::*off;
    TextTable MissionState::*on;
};

constexpr std::array<BankRow, 3> kBanks{{
    {1, &frmLunarForm::imgCSM1bf, &MissionState::CSMPanel1Switches,
     &MissionState::CSMPanel1OffPictures, &MissionState::CSMPanel1OnPictures},
    {2, &frmLunarForm::imgCSM2bf, &MissionState::CSMPanel2Switches,
     &MissionState::CSMPanel2OffPictures, &MissionState::CSMPanel2OnPictures},
    {3, &frmLunarForm::imgCSM3bf, &MissionState::CSMPanel3Switches,
     &MissionState::CSMPanel3OffPictures, &MissionState::CSMPanel3OnPictures},
}};

} // namespace

// Applies the row's member pointers to this form and the current mission state. A panel outside 1
// to 3 gives nullopt, so callers must test the result before using it, as forceOn does.
std::optional<SwitchBank> frmLunarForm::switchBank(int16_t panel) {
    MissionState& S = prog_.S;
    for (const BankRow& row : kBanks)
        if (row.panel == panel)
            return SwitchBank{S.*row.cells, S.*row.off, S.*row.on, this->*row.images};
    return std::nullopt;
}
