// The LM console is unloaded whenever the crew leaves it: its gauges and tuning are kept here
// when it is left, and the console is rebuilt from them and the switch cells when it returns,
// with the landing-radar modes and the screens off and the tanks as the ascent finds them.
#include <array>

#include "frame/dial_positions.h"
#include "frame/program.h"
#include "lm/frmLander.h"

namespace {

// The twelve gauges in the order they are kept: gLM1 0..2, gLM2 0..2, gLM3 0..5.
struct KeptGauges {
    plat::ControlArray<plat::Gauge> frmLanderForm::*gauges;
    int count;
};

constexpr std::array<KeptGauges, 3> kKeptGauges{{
    {&frmLanderForm::gLM1, 3},
    {&frmLanderForm::gLM2, 3},
    {&frmLanderForm::gLM3, 6},
}};

// The landing-radar modes and the screen selectors go off at every return; switch 4 between
// the selectors leads to panel 1 and keeps its state.
constexpr std::array<int16_t, 3> kRadarModes{20, 21, 22};
constexpr std::array<int16_t, 6> kScreenSelectors{0, 1, 2, 3, 5, 6};

constexpr int16_t kAscentTankFull = 750;

} // namespace

void frmLanderForm::CommitToMemoryLM() {
    MissionState& S = prog_.S;
    size_t cell = 0;
    for (const KeptGauges& g : kKeptGauges)
        for (int k = 0; k < g.count; ++k)
            S.SavedLMGauges[cell++] = static_cast<int16_t>((this->*g.gauges)(k).Value());
    S.SavedLMPrimeStation = S.PrimeStation;
    S.SavedLMSecondStation = S.SecondStation;
    S.SavedLMPrimeStationRequired = S.PrimeStationRequired;
    S.SavedLMSecondStationRequired = S.SecondStationRequired;
}

void frmLanderForm::ResetPanelsLM() {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;

    // 1
    S.PowerLockBypassed = -1;

    // 2: panels 1 and 2 yield before each picture, panel 3 after it.
    for (int16_t panel = 4; panel <= 6; ++panel) {
        const SwitchBank b = *switchBank(panel);
        for (int i : b.images.indices()) {
            if (panel != 6) app.doEvents();
            b.images(i).loadPicture(
                (b.cells.get(i) == kSwitchOn ? b.onPictures : b.offPictures).get(i));
            if (panel == 6) app.doEvents();
        }
    }

    // 3, 4
    const auto turnOff = [&](int16_t panel, int16_t index) {
        const SwitchBank b = *switchBank(panel);
        b.cells.set(index, kSwitchOff);
        if (b.images.exists(index)) b.images(index).loadPicture(b.offPictures.get(index));
        app.doEvents();
    };
    for (int16_t k : kRadarModes) turnOff(5, k);
    raddisplay.setVisible(false);
    for (int16_t k : kScreenSelectors) turnOff(6, k);

    // 5
    for (plat::PictureBox* screen : {&lmdata, &inputLM, &CurveBox, &gimbledisplay, &CompStatus})
        screen->setVisible(false);

    // 6
    S.LMCautionPowerOn = -1;

    // 7
    size_t cell = 0;
    for (const KeptGauges& g : kKeptGauges)
        for (int k = 0; k < g.count; ++k) (this->*g.gauges)(k).setValue(S.SavedLMGauges[cell++]);

    // 8
    S.LMTankLevels[1] = kAscentTankFull;

    // 9
    S.PrimeStationRequired = S.SavedLMPrimeStationRequired;
    S.SecondStationRequired = S.SavedLMSecondStationRequired;

    // 10, 11
    controls::tuneDial(
        prog_, [this] { RadioPrime_SpinUp(); }, S.PrimeStation, S.SavedLMPrimeStation);
    controls::tuneDial(
        prog_, [this] { RadioSecond_SpinUp(); }, S.SecondStation, S.SavedLMSecondStation);

    // 12
    for (auto* readout : {&imgLM1pr, &imgLM1rr, &imgLM1yr, &imgLM1td})
        for (int k = 0; k <= 3; ++k) (*readout)(k).setVisible(true);
    for (auto* readout : {&imgLM1vel, &imgLM1alt})
        for (int k = 0; k <= 5; ++k) (*readout)(k).setVisible(true);

    // 13
    S.LMTankLevels[0] = 0;
}
