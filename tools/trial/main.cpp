// A flight screen flown on its own, on the real window, sound and joystick: the mission is set
// where the screen begins and the screen is brought up as the console change brings it up, so a
// screen can be played and looked at without flying the mission up to it.
//
//   taurel9-trial landing [D:]   the landing approach, then the touchdown
//
// Drives are mapped as for the program (TAUREL_DRIVE_<LETTER>). With TAUREL_TRIAL_JOYSTICK=1 a
// virtual joystick stands in for a real one, moved by lines "x y buttons" on standard input
// (axes 0 to 65535, button bits), so a stick can be tried on a machine without one. The trial
// ends when the screen
// hands back to the timeline. It prints what the crew reads as it changes, and at the end the
// outcome the timeline would read.
#include <SDL.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "frame/program.h"
#include "frame/run_loop_pacing.h"
#include "frame/startup_config.h"
#include "frame/startup_tables.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/system/end_signals.h"
#include "platform/system/program_folder.h"
#include "platform/toolkit/application.h"
#include "platform/toolkit/program_end.h"
#include "timeline/burn_parameters.h"

namespace {

// The start-up's own steps up to the tables, without the countdown that follows them.
void startUp(Program& prog) {
    MissionState& S = prog.S;
    plat::Application& app = prog.app;
    plat::Platform& platform = app.platform();
    readAssetRoots(S, prog.commandLine, platform.drives);
    prog.BackDrop.Show();
    prog.BackDrop.BackText.setCaption("Please Standby");
    prog.frmTime.TopperOn(1);
    if (!openMixerOrExplain(prog.sound, platform.messageBoxes, kMixerStartupFailure))
        app.end(plat::kExitFailure);
    StartupTableHooks hooks;
    hooks.yield = [&app] { app.doEvents(); };
    hooks.initGimbals = [&] { timeline::initGimbals(S, platform.random); };
    fillStartupTables(S, hooks);
    app.setPassRate(kRunLoopPassRate);
}

// The LM on its way down, the crew at panel 2 asking for the landing approach.
void landing(Program& prog) {
    MissionState& S = prog.S;
    S.RunState = 1;
    S.OnPad = 0;
    S.ClockRunning = 1;
    S.StageTick = 5;
    S.MissionClock = 1480;
    S.MissionPhase = 6;
    S.LandingPending = -1;
    S.CurrentConsole = 0;
    S.NextConsole = 3;
    // What the crew reads, each time it changes: the approach's read-outs once a tick, then the
    // touchdown's.
    dockingForm& d = prog.docking;
    AplandForm& a = prog.Apland;
    std::string last;
    prog.app.addPassHook([&] {
        std::string now;
        if (d.Visible())
            now = "approach " + d.labeltime.Caption() + " | " + d.Text1.Text() + " | " +
                  d.Text2.Text() + " | " + d.Text4.Text() + " | " + d.Text3.Text() + " | " +
                  d.Text5.Text() + " | " + d.Text6.Text() + " | thrust " +
                  std::to_string(S.LandingThrottle) + " | alt " +
                  std::to_string(d.ApproachAltitude);
        else if (a.Visible())
            now = "touchdown alt " + a.Readings(2).Caption() + " | target " +
                  a.Readings(3).Caption() + " | lvel " + a.Readings(0).Caption() + " | dvel " +
                  a.Readings(1).Caption() + " | throttle " + std::to_string(a.ThrottleValue) +
                  " | x " + std::to_string(static_cast<int>(a.LanderX)) + " of " +
                  std::to_string(a.TargetX) + " | vel " + std::to_string(a.VelX) + " " +
                  std::to_string(a.VelY);
        if (now == last) return;
        last = now;
        std::printf("%s\n", now.c_str());
        std::fflush(stdout);
    });
    prog.frmTime.Transfer();
    while (S.RunState == 1 && S.MissionPhase == 6) prog.app.doEvents();
    std::printf("clock %d  landed %d  on target %d  on the pad %d  crew lost %d\n", S.MissionClock,
                S.LMLanded, S.LandedOnTarget, S.LandedOnPad, S.CrewLost);
}

// A virtual stick with two axes and four buttons, set from standard input between passes.
class VirtualStick {
public:
    VirtualStick() {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
        if (index >= 0) stick_ = SDL_JoystickOpen(index);
        if (stick_ == nullptr) std::fprintf(stderr, "taurel9-trial: no virtual joystick\n");
    }
    ~VirtualStick() {
        if (stick_ != nullptr) SDL_JoystickClose(stick_);
    }
    void poll() {
        if (stick_ == nullptr) return;
        pollfd in{STDIN_FILENO, POLLIN, 0};
        while (::poll(&in, 1, 0) > 0 && (in.revents & POLLIN) != 0) {
            char c = 0;
            if (::read(STDIN_FILENO, &c, 1) != 1) return;
            if (c != '\n') {
                line_ += c;
                continue;
            }
            std::istringstream words(line_);
            line_.clear();
            long x = 32768, y = 32768, buttons = 0;
            if (!(words >> x >> y >> buttons)) continue;
            SDL_JoystickSetVirtualAxis(stick_, 0, static_cast<Sint16>(x - 32768));
            SDL_JoystickSetVirtualAxis(stick_, 1, static_cast<Sint16>(y - 32768));
            for (int b = 0; b < 4; ++b)
                SDL_JoystickSetVirtualButton(stick_, b, (buttons >> b) & 1 ? 1 : 0);
        }
    }

private:
    SDL_Joystick* stick_ = nullptr;
    std::string line_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::strcmp(argv[1], "landing") != 0) {
        std::fprintf(stderr, "usage: taurel9-trial landing [asset drive]\n");
        return 2;
    }
    plat::EndSignals endSignals;
    plat::SdlBackend backend(plat::programFolder());
    if (!backend.ok()) {
        std::fprintf(stderr, "taurel9-trial: %s\n", backend.error().c_str());
        return 1;
    }
    plat::Application app(backend.platform());
    Program prog(app, argc > 2 ? argv[2] : "D:");
    const char* stick = std::getenv("TAUREL_TRIAL_JOYSTICK");
    std::unique_ptr<VirtualStick> virtualStick;
    if (stick != nullptr && std::strcmp(stick, "1") == 0) {
        virtualStick = std::make_unique<VirtualStick>();
        app.addPassHook([&virtualStick] { virtualStick->poll(); });
    }
    try {
        startUp(prog);
        landing(prog);
    } catch (const plat::ProgramEnd& e) {
        prog.sound.CloseMixer();
        return e.status;
    }
    prog.sound.CloseMixer();
    return 0;
}
