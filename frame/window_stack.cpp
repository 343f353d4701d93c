// Window stacking by the program's window indexes, centring, the rocket picture and the master
// form's unload guard.
#include <array>

#include "frame/frmTime.h"
#include "frame/program.h"

namespace {

// `window` is a function because the table is built without a Program; the form is picked at each
// call.
struct WindowRow {
    int16_t index;
    plat::Form* (*window)(Program&);
    bool offToo; // TopperOff takes it off the top; the close-in screens are only ever raised
};

// The indexes have gaps, so rows are found by `index`, not by position.
const std::array<WindowRow, 7> kWindows{{
    {1, [](Program& p) -> plat::Form* { return &p.BackDrop; }, true},
    {3, [](Program& p) -> plat::Form* { return &p.frmLunar; }, true},
    {4, [](Program& p) -> plat::Form* { return &p.frmLander; }, true},
    {5, [](Program& p) -> plat::Form* { return &p.docking; }, true},
    {9, [](Program& p) -> plat::Form* { return &p.Apland; }, false},
    {10, [](Program& p) -> plat::Form* { return &p.Dock2LM; }, false},
    {11, [](Program& p) -> plat::Form* { return &p.Dock2CSM; }, false},
}};

const WindowRow* rowOf(int16_t Index) {
    for (const WindowRow& r : kWindows)
        if (r.index == Index) return &r;
    return nullptr;
}

constexpr const char* kRocketPicture = "\\avi\\GENERAL\\rocket1.bmp";

} // namespace

plat::Form* frmTimeForm::windowOf(int16_t Index) {
    const WindowRow* r = rowOf(Index);
    return r == nullptr ? nullptr : r->window(prog_);
}

// Indexes 9, 10 and 11 have a row but are left as they are, as is an index without one.
void frmTimeForm::TopperOff(int16_t Index) {
    const WindowRow* r = rowOf(Index);
    if (r == nullptr || !r->offToo) return;
    if (plat::Form* f = r->window(prog_)) f->setTopmost(false);
}

// Takes the backdrop off the top before raising the window. Index 0 has no row, so TopperOn(0)
// only lowers the backdrop; index 1 lowers it and raises it again.
void frmTimeForm::TopperOn(int16_t Index) {
    TopperOff(1);
    if (plat::Form* f = windowOf(Index)) f->setTopmost(true);
}

// Half the leftover space goes before the window: 640 wide on a screen of 1024 gives a left of
// 192.
void frmTimeForm::Center(plat::Form& Frm) {
    Frm.setLeft((plat::Screen.Width - Frm.ScaleWidth()) / 2);
    Frm.setTop((plat::Screen.Height - Frm.ScaleHeight()) / 2);
}

void frmTimeForm::ShowPic(int16_t Index) {
    MissionState& S = prog_.S;
    BackDropForm& back = prog_.BackDrop;
    const bool csm = prog_.front.csm();
    const bool lm = prog_.front.lm();
    if (Index == 0) {
        TopperOn(0);
        if (csm) {
            if (S.MissionPhase == 0) prog_.frmLunar.Show();
            TopperOn(3);
        }
        if (lm) TopperOn(4);
        back.BackImage.setVisible(false);
        // Lets the next ShowPic(1) load and place the picture again.
        showPicCount_ = 0;
    } else if (Index == 1) {
        // Only the first request since the last ShowPic(0) sets up the picture; later ones just
        // raise the count.
        if (showPicCount_ == 0) {
            back.BackImage.loadPicture(S.AssetDrive + kRocketPicture);
            if (csm) TopperOff(3);
            if (lm) TopperOff(4);
            back.BackImage.setLeft((back.ScaleWidth() - back.BackImage.Width()) / 2);
            back.BackImage.setTop((back.ScaleHeight() - back.BackImage.Height()) / 2);
            back.BackImage.setVisible(true);
            back.BackImage.ZOrder(0);
            TopperOn(0);
        }
        // A count that can only grow stops at its ceiling rather than wrapping.
        if (showPicCount_ < INT16_MAX) ++showPicCount_;
    }
}

// Any flag value but -1 cancels the unload, so the flag must be set beforehand.
void frmTimeForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}
