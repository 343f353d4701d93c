#pragma once
// The CSM flown to the LM waiting in the open end of the third stage: after the probe's
// contact the next burst starts the extraction, and the stack must be backed out straight.
#include "screens/close_docking.h"

class Dock2LMForm : public CloseDockingForm {
public:
    explicit Dock2LMForm(Program& prog);

    plat::Surface Lm, LmMask; // the LM drawn with the CSM during the extraction
    float DrawOffsetX = 0, DrawOffsetY = 0;
    int16_t ExtractionArmed = 0, AwaitingFirstBurst = 0, Extracting = 0, PasteHold = 0,
            ExtractionDone = 0;
    int16_t HoldTicks = 0; // kept by JetZ_Timer

    void UpdatePosition() override;

protected:
    bool succeeded() const override { return ExtractionDone == plat::kTrue; }
    void offsetsSet() override {
        DrawOffsetX = SpriteOffsetX;
        DrawOffsetY = SpriteOffsetY;
    }
    bool rulesSuspended() override;
    void dockedState() override;
    void dockedLogTail() override;
    bool pressRefused() override;
    void afterJetZTick() override;
    const std::array<std::vector<FlamePoint>, 5>& flamePoints() const override;

private:
    void checkExtraction();
};
