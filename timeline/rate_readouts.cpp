/*
 * Turns a rate pattern into digits and puts them on a console's pitch, yaw and roll images. The
 * two public functions differ just in the form they take the image arrays from. Both go through
 * show, which calls drawRates once and pairs its rows with the arrays by position.
 */
#include "timeline/rate_readouts.h"

#include "frame/program.h"
#include "systems/readout_digits.h"

namespace timeline {

std::array<std::array<int16_t, 4>, 3> drawRates(Program& prog, const RatePattern& pattern) {
    plat::Random& random = prog.app.platform().random;
    std::array<std::array<int16_t, 4>, 3> digits{pattern.pitch, pattern.yaw, pattern.roll};
    // A negative place -n becomes the whole part of n * Rnd: -5 with 0.73 gives 3.65, so 3. Other
    // places stay as they are and use up no random number.
    for (std::array<int16_t, 4>& places : digits)
        for (int16_t& d : places)
            if (d < 0) d = static_cast<int16_t>(static_cast<int>(-d * random.Rnd()));
    return digits;
}

namespace {

void show(Program& prog, const RatePattern& pattern, plat::ControlArray<plat::Image>& pitch,
          plat::ControlArray<plat::Image>& yaw, plat::ControlArray<plat::Image>& roll) {
    const auto digits = drawRates(prog, pattern);
    plat::ControlArray<plat::Image>* readouts[] = {&pitch, &yaw, &roll};
    for (size_t k = 0; k < digits.size(); ++k)
        showDigits(prog.frmTime.imgdnum, *readouts[k], digits[k]);
}

} // namespace

void showLMRates(Program& prog, const RatePattern& pattern) {
    frmLanderForm& lm = prog.frmLander;
    show(prog, pattern, lm.imgLM1pr, lm.imgLM1yr, lm.imgLM1rr);
}

void showCSMRates(Program& prog, const RatePattern& pattern) {
    frmLunarForm& csm = prog.frmLunar;
    show(prog, pattern, csm.imgCSM1pr, csm.imgCSM1yr, csm.imgCSM1rr);
}

} // namespace timeline
