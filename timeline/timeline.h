#pragma once
// The mission script and what it keeps between its steps: the countdown and the phase scripts
// the run loop dispatches by clock range, the hold prompts, the crew-action gate and its reply
// polls, the queue of pending switch requests, the crew's typed replies and the radio link.
// It works over the mission state, the mixer and the console in front; where a script names a
// console's control, that script names it.
#include <cstdint>

class Program;

class Timeline {
public:
    explicit Timeline(Program& prog) : prog_(prog) {}

    // --- The script by clock range ------------------------------------------------------------
    // The countdown's step of `clock` (-360 to 5, timeline/countdown.cpp) and the phase scripts
    // of the later clock ranges.
    void countdownStep(int16_t clock);
    void main2();
    void main3();
    void main4();
    void main5();
    void main6();
    void main7();
    // The phase script that runs the steps of `clock`'s range; null below 10, where the
    // countdown's own steps run.
    using Script = void (Timeline::*)();
    static Script scriptOf(int16_t clock);
    // Flags the scripts keep, -1 or 0: the hold checks found the LM configurations complete;
    // the run loop steps the LM altitude read-out down or up.
    int16_t DescentConfigOK = 0, AscentConfigOK = 0;
    int16_t LMDescentCountOn = 0, LMAscentCountOn = 0;

    // --- Configuration checks and hold prompts (timeline/hold_prompts.cpp) -------------------
    // The pre-launch check ends the mission when a switch of it is not on; the burn check sets
    // BurnConfigOK; the LM descent and ascent checks set their flag, or hold the clock on the
    // configuration (HoldReason 1 or 2). MainAlternate is one prompt of a held clock: it names
    // the first switch still missing, releases a complete configuration, and ends the mission
    // at the sixth prompt of one hold.
    void LaunchProfile();
    void goForBurn();
    void landProfile();
    void liftOffProfile();
    void MainAlternate();

    // --- Switch groups (timeline/switch_groups.cpp) -------------------------------------------
    // Group `Index` (0..7, 9) back to off, cells and pictures only; any other number does
    // nothing.
    void Recycle(int16_t Index);

    // --- The crew-action gate the master tick polls (timeline/crew_action_gate.cpp) -----------
    // A switch wait ends when the awaited switch is on; a reply wait when a go or copy came.
    void checkBut(int16_t panel, int16_t holdbutton);
    void CheckResponseCall();

    // --- The queue of pending switch requests (QueuedPanels/QueuedButtons, slots 0 and 1) ----
    // miss_dQAbort clears the slot of a switch turned on; miss_Abort files one.
    void miss_dQAbort(int16_t panel, int16_t holdbutton);
    void miss_Abort(int16_t panel, int16_t holdbutton);

    // --- Crew replies (timeline/crew_replies.cpp) ---------------------------------------------
    // Turns ReplyText into ReplyCode and its answer; a reply can end the mission.
    void CheckResponse();
    // -1 when the Taurel 13 switch set is on (nothing in the mission asks).
    int16_t Taurel13Solved();

    // --- The radio link (timeline/radio_link.cpp) ---------------------------------------------
    // Whether mission control hears the crew: the AOS lamp, the reply box and MCLinkUp.
    void updateRadioSig();
    // Draws and announces the stations mission control will use; plays a piece of chatter.
    void PlayRadioFreq();
    void UpdateRadioChat();

    // --- Burn parameters (timeline/burn_parameters.cpp, timeline/burn_checks.cpp) -------------
    // Mission control assigns and announces a burn duration (channel 1; `Index` is a value the
    // scripts pass and nothing uses), a thrust setting (channel 5) or a gimbal-rate set
    // (channel 5). Nothing is assigned while the flight screen is in front.
    void ThrustDuration(int16_t Index);
    void ThrustPercent();
    void PlayGimbalSet();
    // Judges the gimbal rates the crew entered on the console in front against the assigned
    // set; rates that do not match end the mission as the burn of GimbalBurnIndex decides.
    void UpdateGimbal();

private:
    Program& prog_;
    int16_t replyPolls_ = 0;  // polls of the current reply wait that found no answer
    int16_t holdPrompts_ = 0; // prompts of the current hold
};
