/*
 * Carries out the statements of a script step by writing to the shared mission state or calling
 * the console forms. Sounds all pass through play, which applies the gate, and the wait helpers
 * merely set state that is acted on elsewhere. Switch helpers look the bank up by panel code at
 * each call, so a code without a bank changes nothing.
 */
#include "timeline/steps.h"

#include <optional>
#include <string>

#include "frame/end_mission.h"
#include "frame/program.h"

namespace timeline {

void Step::play(const std::string& path, Gate gate, int16_t channel, int16_t mode) {
    MissionState& S = prog_.S;
    // A closed gate returns before the sound is touched, and nothing is kept to play it later.
    if (!gateOpen(S, gate)) return;
    playSound(S, prog_.sound, path, channel, mode);
}

void Step::voice(std::string_view file, Gate gate, int16_t channel, int16_t mode) {
    play(prog_.S.HdAudioPath + std::string(file), gate, channel, mode);
}

void Step::driveVoice(std::string_view path, Gate gate, int16_t channel, int16_t mode) {
    play(prog_.S.AssetDrive + std::string(path), gate, channel, mode);
}

void Step::remarks(std::initializer_list<std::string_view> lines) {
    remarkLines(std::span<const std::string_view>(lines.begin(), lines.size()));
}

void Step::remarkLines(std::span<const std::string_view> lines) {
    MissionState& S = prog_.S;
    std::string text;
    bool first = true;
    for (std::string_view line : lines) {
        // The break goes between lines, so three lines get two breaks and no trailing one. The
        // finished text replaces the earlier remarks, and an empty list blanks them.
        if (!first) text += S.LineBreak;
        text += line;
        first = false;
    }
    S.RemarksText = text;
}

void Step::checklist(int16_t line) {
    constexpr int16_t kLastLine = 126;
    // -1 is let through along with 0 to 126; -2 or 127 keeps the line already set.
    if (line < -1 || line > kLastLine) return;
    prog_.S.ChecklistIndex = line;
}

void Step::death(int16_t code) {
    endMission(prog_.S, code, Crew::Lost);
}

void Step::endAlive(int16_t code) {
    endMission(prog_.S, code, Crew::Alive);
}

void Step::clip(std::string_view name, int16_t pause) {
    prog_.frmTime.PlayAVI(std::string(name), pause);
}

void Step::waitForSwitch(SwitchRef sw) {
    awaitSwitch(sw);
    startWait();
}

void Step::awaitSwitch(SwitchRef sw) {
    prog_.S.AwaitPanel = sw.panel;
    prog_.S.AwaitButton = sw.index;
}

// The wait counts on from the AwaitSeconds it finds; a step that wants the first reminder at
// once sets AwaitSeconds to 5 itself.
void Step::startWait() {
    prog_.S.AwaitingCrewAction = 1;
}

void Step::waitForReply() {
    prepareReply();
    startWait();
}

void Step::prepareReply() {
    // Sets the reply fields without starting the wait, so a script can ask in one step and call
    // startWait in a later one.
    prog_.S.ReplyCheckEnabled = 1;
    prog_.S.AwaitingReply = -1;
}

int16_t Step::cell(SwitchRef sw) const {
    return switchCell(prog_, sw);
}

void Step::reset(SwitchRef sw) {
    const std::optional<SwitchBank> bank = switchBank(prog_, sw.panel);
    // The cell goes off first, and a refused index stops here before its picture is looked up. A
    // cell may have no image, hence the separate check below.
    if (!bank || !bank->cells.set(sw.index, kSwitchOff)) return;
    if (bank->images.exists(sw.index))
        bank->images(sw.index).loadPicture(bank->offPictures.get(sw.index));
}

void Step::clear(SwitchRef sw) {
    const std::optional<SwitchBank> bank = switchBank(prog_, sw.panel);
    if (bank) bank->cells.set(sw.index, kSwitchOff);
}

void Step::press(SwitchRef sw) {
    // Panel codes 1 to 3 are the CSM's and 4 to 6 the LM's, so LM1(4), panel 4, goes to the lander
    // form. Other codes press nothing.
    if (sw.panel >= 1 && sw.panel <= 3) prog_.frmLunar.pressSwitch(sw.panel, sw.index);
    if (sw.panel >= 4 && sw.panel <= 6) prog_.frmLander.pressSwitch(sw.panel, sw.index);
}

void Step::gncsPicture(int16_t n) {
    prog_.frmLunar.showGNCSPicture(n);
}

void Step::transfer(int16_t from, int16_t to) {
    // Transfer takes no arguments, so both console numbers must be in the state before the call.
    prog_.S.CurrentConsole = from;
    prog_.S.NextConsole = to;
    prog_.frmTime.Transfer();
}

void Step::armMalfunction(int16_t number) {
    prog_.S.ProblemArmed = -1;
    prog_.S.ProblemNumber = number;
}

void Step::hidden(plat::Control& c) {
    c.setVisible(false);
}

void Step::shown(plat::Control& c) {
    c.setVisible(true);
}

} // namespace timeline
