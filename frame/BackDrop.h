#pragma once
// The full-screen black window behind every spacecraft screen: stand-by text, the rocket
// picture, and the verdict at the end of the mission.
#include <cstdint>
#include <string>

#include "platform/toolkit/controls.h"

class Program;

class BackDropForm : public plat::Form {
public:
    explicit BackDropForm(Program& prog);

    plat::Label BackText;
    plat::Image BackImage;
    plat::CommandButton OK;

    // Shows the verdict of end code `Index` and returns once the player has dismissed it.
    void FinishUp(int16_t Index);
    // FinishUp without the wait: the verdict text of `Index` centred on the backdrop (returned).
    std::string ShowVerdict(int16_t Index);
    void ok_Click();

    void Form_Load() override;
    void Form_DblClick() override;
    void Form_Unload(int16_t& Cancel) override;

    // -1 once the player has dismissed the verdict; never reset, so it is shown once a run.
    int16_t VerdictAcknowledged = 0;
    // True from the moment FinishUp shows the verdict: before that nothing can be acknowledged.
    bool VerdictShown = false;

private:
    Program& prog_;
};
