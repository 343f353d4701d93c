#pragma once
// The master form: never shown. Its load event is the whole start-up; it owns the mission
// clock and the picture stores the other forms copy their digits, ball frames, gauge faces and
// capsule pictures from.
#include <array>
#include <cstdint>

#include "platform/toolkit/controls.h"

class Program;

class frmTimeForm : public plat::Form {
public:
    explicit frmTimeForm(Program& prog);

    plat::Timer masterTimer;
    plat::Timer CLPChecker;
    plat::ControlArray<plat::Image> imgdnum;   // digits 0..9, cell 10 the narrow colon
    plat::ControlArray<plat::Image> gimble;    // the attitude ball's twelve frames
    plat::ControlArray<plat::Image> gradients; // the nine gauge faces
    plat::ControlArray<plat::Image> CSMbaby;   // the re-entry display's capsule pictures

    void Form_Load() override;

    // --- The run loop, the master clock tick and the end of the mission (frame/run_loop.cpp,
    // frame/master_tick.cpp). Add what they need here.
    void Main();
    void masterTimer_Timer();
    void CLPChecker_Timer() {}
    // The clock value of the last pass that dispatched a step.
    int16_t lastDispatchedClock() const { return lastDispatched_; }

    // --- The mission script lives in the timeline (timeline/timeline.h); these are the names
    // the master form gives its procedures.
    void checkBut(int16_t panel, int16_t holdbutton);
    void miss_dQAbort(int16_t panel, int16_t holdbutton);
    void CheckResponse();
    void updateRadioSig();
    void PlayRadioFreq();

    // --- Screen switching, window stacking and clips (frame/transfer.cpp,
    // frame/window_stack.cpp, frame/play_avi.cpp). Add what they need here.
    // Window stacking by the program's window indexes (1 the backdrop, 3 the CSM console, ...).
    void TopperOn(int16_t Index);
    void TopperOff(int16_t Index);
    // Saves and unloads the screen of CurrentConsole, loads and restores that of NextConsole.
    void Transfer();
    // Centres a form on the screen by its client size.
    void Center(plat::Form& Frm);
    // 1 puts the rocket picture on the backdrop (counting the requests), 0 takes it off.
    void ShowPic(int16_t Index);
    // Plays a clip from the asset drive's avi folder and returns when the player has exited.
    void PlayAVI(const std::string& AviFName, int16_t PauseTime);
    // Refuses every unload the program has not asked for.
    void Form_Unload(int16_t& Cancel) override;
    // The CSM breaker's power-down and power-up without the breaker or its sound (nothing calls
    // them, frame/csm_breaker.cpp): off except on the flight screen, back only with a CSM panel
    // in front.
    void CBreakOff();
    void Cbreakon();
    // The digit, attitude-ball, gauge-face and capsule stores (frame/picture_stores.cpp).
    void fillPictureStores();

private:
    // --- The run loop and the master tick (frame/run_loop.cpp, frame/master_tick.cpp).
    void startRun();
    void pass();
    void panelShake();
    void holdPrompt();
    void dispatch();
    void refresh();
    void endOfMission();
    void startMainProgram();
    void consoleSecond();
    void csmSecond();
    void lmSecond();
    void buffetingBurst();
    int16_t lastDispatched_ = 0;
    std::array<double, 7> restLeft_{}, restTop_{}; // by ConsoleView, twips
    int16_t shakeSign_ = 0;                        // 0 the next offset is added, 1 subtracted
    bool holdPrompted_ = false;                    // the current hold has had its first prompt
    int32_t lastPromptTick_ = 0;
    int16_t abortCount_ = 0;
    int32_t ambienceCount_ = 0; // rises without end while no loop restarts it
    int16_t cameraCount_ = 0;
    int32_t buffetMagnitude_ = 0;

    // --- Screen switching, window stacking and clips.
    plat::Form* windowOf(int16_t Index);
    void enterScreen(int16_t code);
    void leaveScreen(int16_t code);
    void igniteNextStage();

    int16_t showPicCount_ = 0; // rocket-picture requests since it was last removed
    int clipDepth_ = 0;        // clips asked for and not yet ended, the outermost first
    int playerHandle_ = 0;     // the player process now showing a clip

    Program& prog_;
};
