#include "frame/BackDrop.h"

#include <string>

#include "frame/program.h"
#include "frame/verdict_texts.h"

BackDropForm::BackDropForm(Program& prog)
    : plat::Form(prog.app, "BackDrop"), BackText(*this, "BackText"), BackImage(*this, "BackImage"),
      OK(*this, "OK"), prog_(prog) {
    setCaption("Taurel 9");
    setWindowState(plat::kWindowMaximized);
    setScaleMode(plat::kScalePixels);
    setBackColor(plat::fromVbColor(0x000000));

    BackText.setCaption("Please Stand By");
    BackText.setForeColor(plat::fromVbColor(0xC0C0C0));
    BackText.setBackStyle(0); // transparent
    BackText.setAlignment(plat::kAlignCenter);
    BackText.setFontSize(24);
    BackText.Move(160, 160, 320, 160);

    BackImage.setVisible(false);

    OK.setCaption("goodbye cruel world...");
    OK.Move(245, 400, 150, 25);
    OK.onClick = [this] { ok_Click(); };
    endDesign();
}

void BackDropForm::FinishUp(int16_t Index) {
    const std::string text = ShowVerdict(Index);
    // What the player reads: the button and the first line of the verdict.
    prog_.S.trace("verdict \"" + OK.Caption() + "\" \"" +
                  text.substr(0, text.find_first_of("\r\n")) + "\"");
    // No time-out: the end of the mission waits here for the player.
    while (VerdictAcknowledged != -1) prog_.app.doEvents();
}

std::string BackDropForm::ShowVerdict(int16_t Index) {
    const std::string text(verdictText(Index, prog_.S.ProblemActive != 0));
    // 16 points of the old face: the stand-in runs wider, so it takes the size that sets as
    // much text on a line as the old one did.
    BackText.setFontSize(plat::standInPoints(16));
    BackText.setVisible(false);
    BackText.setCaption(text);
    // The label keeps the size the start-up gave it; the text wraps inside it.
    BackText.setLeft((ScaleWidth() - BackText.Width()) / 2);
    BackText.setTop((ScaleHeight() - BackText.Height()) / 2);
    BackText.setVisible(true);
    VerdictShown = true;
    return text;
}

void BackDropForm::ok_Click() {
    VerdictAcknowledged = -1;
    BackText.setVisible(false);
    OK.setVisible(false);
}

// Behind the program's other windows from the start.
void BackDropForm::Form_Load() {
    ZOrder(1);
}

// Only the verdict can be dismissed this way; during the mission, and at start-up before the run
// loop has begun (RunState is 0 then too), a double click does nothing.
void BackDropForm::Form_DblClick() {
    if (prog_.S.RunState != 0 || !VerdictShown) return;
    VerdictAcknowledged = -1;
    OK.setVisible(false);
}

void BackDropForm::Form_Unload(int16_t& Cancel) {
    if (prog_.S.UnloadAllowed != -1) Cancel = 1;
}
