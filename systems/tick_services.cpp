// The once-a-second models of the master tick.
#include "systems/systems.h"

void Systems::lmfuel() {
    // The LM tank gauges arrive with the LM models.
}

void Systems::lmEngines() {
    // The LM propellant use arrives with the LM models.
}

void Systems::lmAtmosphere() {
    // The LM cabin oxygen arrives with the LM models.
}
