// The CSM console is unloaded whenever the crew leaves it: its gauges and tuning are kept here
// when it is left, and the console is rebuilt from them and the switch cells when it returns.
#include <initializer_list>

#include "csm/frmLunar.h"
#include "frame/dial_positions.h"
#include "frame/program.h"

void frmLunarForm::CommitToMemoryCSM() {
    MissionState& S = prog_.S;
    for (int k = 0; k <= 4; ++k)
        S.SavedCSMGauges[static_cast<size_t>(k)] = static_cast<int16_t>(gCSM1(k).Value());
    for (int k = 0; k <= 11; ++k)
        S.SavedCSMGauges[static_cast<size_t>(5 + k)] = static_cast<int16_t>(gCSM3(k).Value());
    S.SavedCSMPrimeStation = S.PrimeStation;
    S.SavedCSMSecondStation = S.SecondStation;
    S.SavedCSMPrimeStationRequired = S.PrimeStationRequired;
    S.SavedCSMSecondStationRequired = S.SecondStationRequired;
}

void frmLunarForm::ResetPanelsCSM() {
    MissionState& S = prog_.S;
    plat::Application& app = prog_.app;
    const auto redraw = [&](int16_t panel, int16_t last) {
        const std::optional<SwitchBank> bank = switchBank(panel);
        if (!bank) return;
        for (int16_t k = 0; k <= last; ++k) {
            if (!bank->images.exists(k)) continue;
            const bool lit = bank->cells.get(k) == kSwitchOn;
            bank->images(k).loadPicture(lit ? bank->onPictures.get(k) : bank->offPictures.get(k));
            app.doEvents();
        }
    };
    redraw(1, 13);

    if (S.CSMPanel2Switches.get(4) == kSwitchOn) {
        for (plat::ControlArray<plat::Image>* digits :
             {&imgCSM1pr, &imgCSM1rr, &imgCSM1yr, &imgCSM1td, &imgCSM1vel, &imgCSM1alt})
            for (int k = 0; k <= 3; ++k) {
                if (digits->exists(k)) (*digits)(k).setVisible(true);
                app.doEvents();
            }
        S.IMUOn = 1;
        for (plat::ControlArray<plat::Image>* digits : {&imgCSM1alt, &imgCSM1vel})
            for (int k = 4; k <= 5; ++k) {
                if (digits->exists(k)) (*digits)(k).setVisible(true);
                app.doEvents();
            }
    }

    redraw(2, 39);
    redraw(3, 32);

    // The velocity display is never restored.
    for (int16_t k : {0, 2, 4}) {
        forceOff(1, k);
        app.doEvents();
    }
    imgVelocityDisplay.setVisible(false);
    yellowDot.setVisible(false);
    lblALT.setVisible(false);

    for (int16_t j = 12; j <= 21; ++j) {
        if (S.CSMPanel2Switches.get(j) != kSwitchOn) continue;
        switch (j) {
        case 12:
            RadarScrn.setVisible(true);
            S.CSMDisplayPage = 1;
            break;
        case 13:
            gimbalAngles.setVisible(true);
            S.CSMDisplayPage = 2;
            break;
        case 14:
            spsdisplay.setVisible(true);
            S.CSMDisplayPage = 3;
            break;
        case 15:
            GNCS.setVisible(true);
            S.CSMDisplayPage = 4;
            break;
        case 16:
            ECSdisplay.setVisible(true);
            S.CSMDisplayPage = 5;
            break;
        case 17:
            inputcsm.setVisible(false);
            break;
        case 19:
            // The computer-status page keeps its number but comes back hidden.
            CSD.setVisible(false);
            S.CSMDisplayPage = 8;
            break;
        case 20:
            Update.setVisible(true);
            S.CSMDisplayPage = 9;
            break;
        case 21:
            radar.setVisible(true);
            S.CSMDisplayPage = 10;
            break;
        default:
            break;
        }
        app.doEvents();
    }

    for (int k = 0; k <= 4; ++k) gCSM1(k).setValue(S.SavedCSMGauges[static_cast<size_t>(k)]);
    for (int k = 0; k <= 11; ++k) gCSM3(k).setValue(S.SavedCSMGauges[static_cast<size_t>(5 + k)]);

    S.PrimeStationRequired = S.SavedCSMPrimeStationRequired;
    S.SecondStationRequired = S.SavedCSMSecondStationRequired;
    // Each dial steps at least once, then on until it reaches its saved station; a station no
    // position gives leaves it where fourteen steps take it.
    controls::tuneDial(
        prog_, [this] { RadioPrime_SpinUp(); }, S.PrimeStation, S.SavedCSMPrimeStation);
    controls::tuneDial(
        prog_, [this] { RadioSecond_SpinUp(); }, S.SecondStation, S.SavedCSMSecondStation);

    S.VelocityCountOn = 0;
    for (size_t c = 0; c <= 5; ++c) S.VelocityDigits[c] = S.AltitudeDigits[c] = 0;
}
