// Each CSM panel's own switch effects, run by the press protocol once the switch's cell and
// picture are set. A switch without a case only toggles. Panel 1's are in csm/panel1_effects.cpp.
#include "csm/frmLunar.h"

// Panel 2's effects (power, computers, display pages, radio bands) arrive with the panel-2
// switches.
void frmLunarForm::CSMPanel2Effect(int16_t /*Index*/, bool /*turnedOn*/) {}

// Panel 3's effects (propellant, breakers, buses, fuel cells, crew transfer) arrive with the
// panel-3 switches.
void frmLunarForm::CSMPanel3Effect(int16_t /*Index*/, bool /*turnedOn*/) {}
