/*
 * Builds the master form's timers and picture stores, then carries the program from its load event
 * into the run loop. Form_Load prepares the backdrop, mixer, shared tables and CSM console in
 * turn, and Main comes last because it needs them all. The small script procedures just pass their
 * arguments on to the timeline.
 */
#include "frame/frmTime.h"

#include "frame/program.h"
#include "frame/startup_config.h"
#include "frame/startup_tables.h"
#include "timeline/burn_parameters.h"

frmTimeForm::frmTimeForm(Program& prog)
    : plat::Form(prog.app, "frmTime"), masterTimer(*this, "masterTimer"),
      CLPChecker(*this, "CLPChecker"), imgdnum(*this, "imgdnum"), gimble(*this, "gimble"),
      gradients(*this, "gradients"), CSMbaby(*this, "CSMbaby"), prog_(prog) {
    masterTimer.setInterval(1000);
    masterTimer.onTimer = [this] { masterTimer_Timer(); };
    CLPChecker.setInterval(500);
    CLPChecker.setEnabled(false);
    // The bounds are inclusive, so this makes eleven cells; the cells are created before
    // fillPictureStores fills them.
    for (int i = 0; i <= 10; ++i) imgdnum.add(i);
    for (int i = 0; i <= 11; ++i) gimble.add(i);
    for (int i = 0; i <= 8; ++i) gradients.add(i);
    for (int i = 0; i <= 9; ++i) CSMbaby.add(i);
    fillPictureStores();
    endDesign();
}

void frmTimeForm::checkBut(int16_t panel, int16_t holdbutton) {
    prog_.timeline.checkBut(panel, holdbutton);
}
void frmTimeForm::miss_dQAbort(int16_t panel, int16_t holdbutton) {
    prog_.timeline.miss_dQAbort(panel, holdbutton);
}
void frmTimeForm::CheckResponse() {
    prog_.timeline.CheckResponse();
}
void frmTimeForm::updateRadioSig() {
    prog_.timeline.updateRadioSig();
}
void frmTimeForm::PlayRadioFreq() {
    prog_.timeline.PlayRadioFreq();
}

void frmTimeForm::Form_Load() {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    plat::Platform& platform = app.platform();

    // 1-2: the asset roots.
    readAssetRoots(S, prog_.commandLine, platform.drives);

    // 3
    CLPChecker.setEnabled(false);

    // 4: the backdrop, its stand-by text and its (hidden) verdict button laid out for the screen.
    BackDropForm& back = prog_.BackDrop;
    back.Show();
    const double W = back.ScaleWidth();
    const double H = back.ScaleHeight();
    // In a client area of 1024 by 768 the text becomes 512 by 268, placed at 256, 250.
    back.BackText.setWidth(static_cast<int>(0.5 * W));
    back.BackText.setHeight(static_cast<int>(0.35 * H));
    back.BackText.Move((W - back.BackText.Width()) / 2, (H - back.BackText.Height()) / 2);
    back.OK.setLeft((W - back.OK.Width()) / 2);
    // A third of the height below centre, 256 lower on a height of 768, which keeps the button
    // clear of the text.
    back.OK.setTop((H - back.OK.Height()) / 2 + static_cast<int>(H / 3));
    back.OK.setVisible(false);
    back.OK.setEnabled(true);

    // 5
    TopperOn(1);
    back.BackText.setCaption("Please Standby");
    app.doEvents();
    back.BackText.setVisible(true);
    TopperOn(1);

    // 6: without a mixer there is no mission.
    if (!openMixerOrExplain(prog_.sound, platform.messageBoxes, kMixerStartupFailure))
        app.end(plat::kExitFailure);

    // 7: the start values are the record's own; the tables are filled here.
    StartupTableHooks hooks;
    // The hooks capture locals by reference, so they must not be kept beyond this function.
    hooks.yield = [&app] { app.doEvents(); };
    hooks.initGimbals = [this, &platform] { timeline::initGimbals(prog_.S, platform.random); };
    fillStartupTables(S, hooks);

    // 8
    S.MissionClock = -360;
    // The clock's -360 is six minutes before liftoff and matches the 6 in ClockDigits; the two
    // count separately, so change them together.
    S.MissionPhase = 0;
    S.ConsoleView = 3;
    app.doEvents();

    // 9: CSM panel 3 selected; the console is loaded here, its load keeps it hidden on the pad.
    frmLunarForm& csm = prog_.frmLunar;
    csm.load();
    // The one picture left visible must agree with the ConsoleView of 3 set above.
    csm.Picture1.setVisible(false);
    csm.Picture2.setVisible(false);
    csm.Picture3.setVisible(true);

    // 10-11
    TopperOn(3);
    // RunState is still 0 until here, so a tick let in by doEvents only switches masterTimer off.
    Main();
}
