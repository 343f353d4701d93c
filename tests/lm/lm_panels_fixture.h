#pragma once
// The LM console loaded with panel 3 in front, all three panels powered (batteries charged,
// LM main power and the three breakers on), the sounds of the LM switches on the sound folder,
// for pressing switches and reading back cells, pictures, sounds and endings.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/lm/lm_console_fixture.h"

namespace lm_test {

using csm_test::kOffColour;
using csm_test::kOnColour;

inline constexpr int16_t kLM1 = 4, kLM2 = 5, kLM3 = 6;

struct LmPanels : LmConsole {
    MissionState& S() { return prog->S; }

    void SetUp() override {
        LmConsole::SetUp();
        for (const char* wav :
             {"csmclick", "electron", "29mesg17", "elect8", "pumpon", "abcbus", "97sfx59", "syson",
              "c&wtest", "9servo1", "batton", "elect7", "abortarm", "29mesg11", "abortlnd",
              "29mesg14", "120sfx82", "29mesg9", "29mesg13"})
            driveC.file(std::string("hdaudio/") + wav + ".wav", frame_test::silentWav());
        S().MissionPhase = 6;
        S().OnPad = 0;
        S().RunState = 1;
        S().ConsoleView = kLM3;
        lm().load();
        powerAll();
        markSounds();
    }

    // Every panel fed and switched on: LM main power, the three breakers.
    void powerAll() {
        S().LMPanelsPowered = {0, -1, -1, -1};
        for (int16_t i : {15, 17, 19, 23}) setCell(kLM3, i, 6);
        S().LMMainPowerOn = -1;
    }

    void press(int16_t panel, int16_t i) { lm().pressSwitch(panel, i); }

    plat::ControlArray<plat::Image>& bank(int16_t panel) {
        plat::ControlArray<plat::Image>* banks[] = {&lm().imgLM1bf, &lm().imgLM2bf, &lm().imgLM3bf};
        return *banks[panel - kLM1];
    }
    SwitchCells& cells(int16_t panel) {
        SwitchCells* all[] = {&S().LMPanel1Switches, &S().LMPanel2Switches, &S().LMPanel3Switches};
        return *all[panel - kLM1];
    }
    SwitchCells& saved(int16_t panel) {
        SwitchCells* all[] = {&S().SavedLMPanel1Switches, &S().SavedLMPanel2Switches,
                              &S().SavedLMPanel3Switches};
        return *all[panel - kLM1];
    }
    plat::Pixel colourOf(int16_t panel, int16_t i) {
        const plat::Picture p = bank(panel)(i).Picture();
        return p ? p->get(p->width() / 2, p->height() / 2) : 0;
    }
    // The cell and the picture that goes with it.
    void setCell(int16_t panel, int16_t i, int16_t cell) {
        cells(panel).set(i, cell);
        const TextTable* on[] = {&S().LMPanel1OnPictures, &S().LMPanel2OnPictures,
                                 &S().LMPanel3OnPictures};
        const TextTable* off[] = {&S().LMPanel1OffPictures, &S().LMPanel2OffPictures,
                                  &S().LMPanel3OffPictures};
        bank(panel)(i).loadPicture((cell == 6 ? on : off)[panel - kLM1]->get(i));
    }
    // Cell and picture agree, and say `lit`.
    void expectLit(int16_t panel, int16_t i, bool lit) {
        EXPECT_EQ(cells(panel).get(i), lit ? 6 : 0) << panel << "/" << i;
        EXPECT_EQ(colourOf(panel, i), lit ? kOnColour : kOffColour) << panel << "/" << i;
    }

    // The sounds started since the last mark, as "<channel> <file>", file lower-cased.
    void markSounds() { soundMark_ = h.backend().mixer().calls().size(); }
    std::vector<std::string> heard() {
        std::vector<std::string> out;
        const auto& calls = h.backend().mixer().calls();
        for (size_t n = soundMark_; n < calls.size(); ++n) {
            if (calls[n].op != plat::MixerCall::Op::Play) continue;
            std::string file = calls[n].path.substr(calls[n].path.find_last_of("/\\") + 1);
            for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            out.push_back(std::to_string(calls[n].channel) + " " + file);
        }
        return out;
    }
    // What the press played besides its click.
    std::vector<std::string> effectSounds() {
        std::vector<std::string> out = heard();
        const auto click = std::find(out.begin(), out.end(), "2 csmclick.wav");
        if (click != out.end()) out.erase(click);
        return out;
    }
    int clicks() {
        int n = 0;
        for (const std::string& s : heard()) n += s == "2 csmclick.wav";
        return n;
    }

private:
    size_t soundMark_ = 0;
};

} // namespace lm_test
