#pragma once
// What every step of the mission script does, in the terms of the step tables: gated voice
// calls, remarks and checklist lines, the ends of the mission, the two crew-action waits, and
// the shorthands for switches, screens and malfunctions. A script builds one over the program
// and calls it statement by statement:
//
//     timeline::Step step(prog_);
//     step.voice("\\MC03.wav", Gate::Tuning);
//     step.remarks({"COMMAND MODULE ACTIVATION"});
//     step.checklist(2);
//     step.awaitSwitch(CSM2(23));
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "frame/play_sound.h"
#include "timeline/radio_gates.h"
#include "timeline/switch_banks.h"

class Program;

namespace plat {
class Control;
}

namespace timeline {

enum class BurnAttempt { Ignite, Retry, Aborted };

class Step {
public:
    explicit Step(Program& prog) : prog_(prog) {}

    // A call from the hard-disk sound folder: HdAudioPath followed by `file` ("\MC03.wav").
    // Skipped, for good, when its gate is closed.
    void voice(std::string_view file, Gate gate = Gate::None, int16_t channel = 1,
               int16_t mode = kPlayOnce);
    // A call from a folder of the asset drive: AssetDrive followed by `path`
    // ("\misscon\noconfig.wav").
    void driveVoice(std::string_view path, Gate gate = Gate::None, int16_t channel = 1,
                    int16_t mode = kPlayOnce);

    // The remark lines, first line first, shown from the next dispatch on.
    void remarks(std::initializer_list<std::string_view> lines);
    void remarkLines(std::span<const std::string_view> lines);
    // A line the checklist does not have (below -1, the telemetry-loss text, or past its last
    // line) leaves the checklist where it is.
    void checklist(int16_t line);

    // *death N* and *end alive N*: the run loop ends the mission after the step.
    void death(int16_t code);
    void endAlive(int16_t code);
    // *clip*: plays the clip and returns when it has finished, the clock stopped meanwhile.
    void clip(std::string_view name, int16_t pause = 3);

    // A switch wait: names the switch, and starts the wait (AwaitingCrewAction 1). The master
    // tick checks it, reminds and times it out.
    void waitForSwitch(SwitchRef sw);
    void awaitSwitch(SwitchRef sw); // names it only; a later step starts the wait
    void startWait();
    // A reply wait: asks for a go or copy, and starts the wait.
    void waitForReply();
    void prepareReply(); // asks only; a later step starts the wait

    int16_t cell(SwitchRef sw) const;
    bool isOn(SwitchRef sw) const { return cell(sw) == kSwitchOn; }
    bool isOff(SwitchRef sw) const { return cell(sw) == kSwitchOff; }
    bool isUsed(SwitchRef sw) const { return cell(sw) == kSwitchUsed; }
    // *reset X*: off, with its off picture, to be pressed again.
    void reset(SwitchRef sw);
    // *clear X*: the cell alone goes off; the picture stays as it is.
    void clear(SwitchRef sw);
    // A press as the crew would make it, through the console's press protocol.
    void press(SwitchRef sw);

    // The burn checks: a duration or thrust the crew has not set to the assigned value ends
    // the mission (death 4); the rest of the step still runs.
    void checkDurationSet();
    void checkThrustSet();
    // The ignition test that ends a course correction: with the burn configuration found and
    // the engine breaker on, the engine may ignite (the script lights it); otherwise the burn is
    // tried once more from `retryClock`, and a second failure aborts it (MissionPhase 10, the
    // abort announced). (timeline/burn_checks.cpp)
    BurnAttempt ignitionTest(int16_t retryClock);

    // *GNCS picture n*: the CSM guidance screen shows cell n of GNCSPictures.
    void gncsPicture(int16_t n);
    // *transfer a to b*: the screen of console a gives way to that of console b.
    void transfer(int16_t from, int16_t to);
    // *arm malfunction N*: the malfunction manager takes over.
    void armMalfunction(int16_t number);
    // *hidden* and *shown*.
    static void hidden(plat::Control& c);
    static void shown(plat::Control& c);

private:
    void play(const std::string& path, Gate gate, int16_t channel, int16_t mode);

    Program& prog_;
};

} // namespace timeline
