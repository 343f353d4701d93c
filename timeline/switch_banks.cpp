#include "timeline/switch_banks.h"

#include "frame/program.h"

std::optional<SwitchBank> switchBank(Program& prog, int16_t panel) {
    MissionState& S = prog.S;
    switch (panel) {
    case 1:
        return SwitchBank{S.CSMPanel1Switches, S.CSMPanel1OffPictures, S.CSMPanel1OnPictures,
                          prog.frmLunar.imgCSM1bf};
    case 2:
        return SwitchBank{S.CSMPanel2Switches, S.CSMPanel2OffPictures, S.CSMPanel2OnPictures,
                          prog.frmLunar.imgCSM2bf};
    case 3:
        return SwitchBank{S.CSMPanel3Switches, S.CSMPanel3OffPictures, S.CSMPanel3OnPictures,
                          prog.frmLunar.imgCSM3bf};
    case 4:
        return SwitchBank{S.LMPanel1Switches, S.LMPanel1OffPictures, S.LMPanel1OnPictures,
                          prog.frmLander.imgLM1bf};
    case 5:
        return SwitchBank{S.LMPanel2Switches, S.LMPanel2OffPictures, S.LMPanel2OnPictures,
                          prog.frmLander.imgLM2bf};
    case 6:
        return SwitchBank{S.LMPanel3Switches, S.LMPanel3OffPictures, S.LMPanel3OnPictures,
                          prog.frmLander.imgLM3bf};
    default:
        return std::nullopt;
    }
}

int16_t switchCell(Program& prog, SwitchRef sw) {
    const std::optional<SwitchBank> bank = switchBank(prog, sw.panel);
    return bank ? bank->cells.get(sw.index) : int16_t{0};
}
