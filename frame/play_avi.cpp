// Video clips: the external player shows a clip full-screen while the mission clock stands
// still and the sound is closed; the player's process is what the wait watches.
#include "frame/frmTime.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "platform/system/host_files.h"

namespace {

constexpr const char* kPlayer = "\\avi\\clipshow.exe";
constexpr const char* kAviFolder = "\\avi\\";
constexpr int kArrow = 1, kCross = 2;

// A player still running this long after its start is taken as hung and ended, so the mission
// goes on; every clip of the mission lasts well under a tenth of it.
constexpr int64_t kClipPlayerLimitMicros = 180'000'000;

// Waits, the program running on, until the player has exited or outlived the limit. A player
// left behind because the program ends during the wait is ended too.
void waitForPlayer(plat::Application& app, int handle) {
    plat::Processes& processes = app.platform().processes;
    struct EndLeftBehind {
        plat::Processes& processes;
        int handle;
        ~EndLeftBehind() { processes.stop(handle); }
    } endLeftBehind{processes, handle};
    const int64_t limit = app.now() + kClipPlayerLimitMicros;
    while (handle != 0 && processes.running(handle) && app.now() < limit) app.doEvents();
}

// Keeps the clip depth right however the wait is left (the program may end inside it).
struct ClipDepth {
    int& depth;
    explicit ClipDepth(int& d) : depth(d) { ++depth; }
    ~ClipDepth() { --depth; }
    ClipDepth(const ClipDepth&) = delete;
    ClipDepth& operator=(const ClipDepth&) = delete;
};

} // namespace

void frmTimeForm::PlayAVI(const std::string& AviFName, int16_t /*PauseTime*/) {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    plat::Platform& platform = app.platform();
    const bool outermost = clipDepth_ == 0;
    ClipDepth depth(clipDepth_);

    // A clip asked for while another plays waits for it to end; the first clip's call then
    // brings everything back.
    waitForPlayer(app, playerHandle_);

    // 1-4
    S.PlayerWindow = 0;
    S.PlayerProcessId = 0;
    TopperOn(1);
    if (outermost) prog_.sound.CloseMixer();
    S.ClockRunning = 0;

    // 5-6: a player or clip that is not there skips the clip.
    const auto player = platform.drives.resolve(S.AssetDrive + kPlayer);
    const auto clip = platform.drives.resolve(S.AssetDrive + kAviFolder + AviFName);
    if (player && clip) {
        const std::string folder = plat::parentFolder(*player);
        S.PlayerProcessId = platform.processes.start(*player, {"-pfx", "-f4", *clip}, folder);
        S.PlayerWindow = S.PlayerProcessId;
    }
    const int handle = S.PlayerProcessId;
    playerHandle_ = handle;

    // 7
    waitForPlayer(app, handle);
    playerHandle_ = 0;
    if (!outermost) return;

    // 8
    BackDropForm& back = prog_.BackDrop;
    TopperOn(1);
    back.setMousePointer(kArrow);
    app.doEvents();
    back.setMousePointer(kCross);
    app.doEvents();
    back.setMousePointer(kArrow);
    back.SetFocus();

    // 9
    S.ClockRunning = 1;

    // 10
    if (!openMixerOrExplain(prog_.sound, platform.messageBoxes, kMixerReopenFailure))
        app.end(plat::kExitFailure);

    // 11
    if (S.MissionOver != -1 && S.IgnitionAfterClip != 0) igniteNextStage();

    // 12
    if (S.MissionOver == -1) {
        TopperOn(1);
    } else if (prog_.front.csm()) {
        prog_.frmLunar.Picture1.ZOrder(0);
        TopperOn(3);
    } else if (!prog_.front.lm()) {
        // The flight screen stays behind the backdrop until the next screen change.
        TopperOn(1);
        back.SetFocus();
        app.doEvents();
        return;
    } else {
        prog_.frmLander.Picture1.ZOrder(0);
        TopperOn(4);
    }

    // 13
    app.doEvents();
}

void frmTimeForm::igniteNextStage() {
    MissionState& S = prog_.S;
    if (S.StagesJettisoned == 1) {
        // The five engines of the second stage.
        S.PanelShake = 1;
        S.AmbienceLoop = 5;
        for (int i = 1; i <= 5; ++i) S.EnginesRunning[i] = 1;
        prog_.front.lightStageIgnition();
        S.StageStates[2] = 1;
    } else if (S.StagesJettisoned == 2) {
        // The single engine of the third stage.
        S.StageStates[3] = 1;
        S.PanelShake = 1;
        S.AmbienceLoop = 5;
        S.EnginesRunning[5] = 1;
        for (int i = 1; i <= 4; ++i) S.EnginesRunning[i] = 0;
        prog_.front.lightStageIgnition();
    }
    playSound(S, prog_.sound, S.AssetDrive + "\\sfx\\2sateng.wav", 0, kPlayLoop);
}
