// What the crew has set, judged: the gimbal rates when a switch confirms them, the duration and
// the thrust at their script steps, and the ignition test that ends a course correction.
#include <string>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "timeline/burn_tables.h"
#include "timeline/steps.h"

void Timeline::UpdateGimbal() {
    MissionState& S = prog_.S;
    ConsoleFront& front = prog_.front;
    if (front.flightScreen()) return;
    S.GimbalRatesOK = 0;
    if (S.CSMPanel2Switches.get(15) == kSwitchOn) front.showRejectedRates(S.GimbalNoGoText);

    const GimbalEntry entry = front.gimbalEntry().value_or(GimbalEntry{});
    if (const timeline::GimbalSet* set = timeline::gimbalSet(S.AssignedGimbalSet)) {
        if (entry.x == set->x && entry.y == set->y) {
            S.EnteredGimbalSet = S.AssignedGimbalSet;
            S.GimbalRatesOK = -1;
        }
    } else {
        S.EnteredGimbalSet = 0;
    }
    if (S.GimbalRatesOK == -1) return;

    // A burn number outside the nine has no outcome.
    if (S.GimbalBurnIndex < 0 ||
        S.GimbalBurnIndex >= static_cast<int16_t>(timeline::kGimbalFailures.size()))
        return;
    const timeline::GimbalFailure& failure =
        timeline::kGimbalFailures[static_cast<size_t>(S.GimbalBurnIndex)];
    if (!failure.clip.empty()) prog_.frmTime.PlayAVI(std::string(failure.clip), 3);
    endMission(S, timeline::kGimbalFailureCode, failure.crewLost ? Crew::Lost : Crew::Alive);
}

namespace timeline {

void Step::checkDurationSet() {
    if (prog_.S.DurationSetOK != -1) death(kBurnSettingCode);
}

void Step::checkThrustSet() {
    if (prog_.S.ThrustSetOK != -1) death(kBurnSettingCode);
}

BurnAttempt Step::ignitionTest(int16_t retryClock) {
    MissionState& S = prog_.S;
    if (S.BurnConfigOK == -1 && S.EngineBreakerOn != 0) {
        S.BurnRetries = 0;
        return BurnAttempt::Ignite;
    }
    if (S.BurnRetries >= 1) {
        S.MissionPhase = 10;
        S.AbortPending = -1;
        // The next burn starts with its own retry.
        S.BurnRetries = 0;
        return BurnAttempt::Aborted;
    }
    ++S.BurnRetries;
    S.MissionClock = retryClock;
    return BurnAttempt::Retry;
}

} // namespace timeline
