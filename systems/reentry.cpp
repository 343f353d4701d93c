// The re-entry flight model: the attitude index turns into corridor, G load and heating each
// second; the altitude and velocity read-outs and the marker dot follow.
#include "systems/systems.h"

void Systems::ReEntryDot() {}
void Systems::REENTRY() {}
void Systems::reentAlt() {}
void Systems::reentvel() {}
