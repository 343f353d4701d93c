#pragma once
// The LM's return to the CSM, flown by hand. The CSM fires its own jets to push the LM back
// whenever it enters the docking box out of line; a docking ends the loop and the screen waits
// for its exit button.
#include "screens/close_docking.h"

class Dock2CSMForm : public CloseDockingForm {
public:
    explicit Dock2CSMForm(Program& prog);

    plat::Timer JetCSM;
    // The clean background around the CSM's jets, saved at load to wipe their flames.
    plat::Surface Ctop, Cmiddle, Cbottom;
    // The target CSM's six jets (index 1..6).
    int16_t CSMJetPulse[7] = {}, CSMJetOn[7] = {}, CSMJetFrame[7] = {};

    void PositionLandingSite() override;
    void UpdatePosition() override;
    void JetCSM_Timer();

protected:
    bool succeeded() const override { return Docked == plat::kTrue; }
    void dockedState() override;
    void fireTargetJet(int jet) override;
    bool pressRefused() override { return Docked == plat::kTrue; }
    void beforeExplosion() override { JetCSM.setEnabled(false); }
    const std::array<std::vector<FlamePoint>, 5>& flamePoints() const override;
    bool fixedNearInBlock() const override { return true; }

private:
    void drawTargetJets();
    void wipeTargetJet(int jet);
};
