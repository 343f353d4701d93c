/*
 * Only stores the verdict and returns; a second call in the same tick would overwrite EndReason.
 */
#include "frame/end_mission.h"

#include <string>

void endMission(MissionState& S, int16_t code, Crew crew) {
    S.RunState = 0;
    S.EndReason = code;
    if (crew == Crew::Lost) S.CrewLost = -1;
    if (crew == Crew::Alive) S.CrewLost = 0;
    S.trace("end " + std::to_string(code) + (S.CrewLost != 0 ? " crew lost" : " crew alive"));
}
