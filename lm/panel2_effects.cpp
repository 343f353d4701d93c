// LM panel 2: until its own steps and effects are built, its switches only toggle.
#include "lm/frmLander.h"

void frmLanderForm::LMPanel2BeforeClick(int16_t /*Index*/) {}

void frmLanderForm::LMPanel2Effect(int16_t /*Index*/, bool /*turnedOn*/) {}
