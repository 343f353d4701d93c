// The star finder: the field starts shifted by a random amount, the crew drifts it until the
// star lies in the sight and locks it; a hundred ticks after the lock the screen goes back to
// the CSM console, and when the allowance runs out first the mission ends.
#include <cmath>

#include "frame/end_mission.h"
#include "frame/program.h"
#include "platform/legacy/numeric.h"
#include "platform/legacy/text.h"
#include "screens/docking.h"

namespace {

constexpr int16_t kTicksPerSecond = 20;
constexpr int16_t kTicksAfterLock = 100;
constexpr int16_t kSightingTimedOut = 26;

} // namespace

void dockingForm::Timer3_Timer() {
    MissionState& S = prog_.S;
    if (FinderStarted == 0) {
        if (FieldPlaced == 0) {
            S.StarSightingTimeLimit =
                static_cast<int16_t>(std::floor(S.StarSightingTimeLimit / 2.0));
            S.DriftX = S.StarFieldStartX;
            S.DriftY = S.StarFieldStartY;
            FieldPlaced = -1;
            StarX = 0;
            StarY = 0;
            S.ScrollOffsetX = 0;
            S.ScrollOffsetY = 0;
        } else {
            S.DriftX = 0;
            S.DriftY = 0;
            FinderStarted = -1;
        }
    }

    if (StarLockDone != 0) {
        if (++LockTicks < kTicksAfterLock) return;
        prog_.app.doEvents();
        S.StarSightingPending = 0;
        SightTicks = 0;
        SightSeconds = 0;
        LockTicks = 0;
        StarLockDone = 0;
        FieldPlaced = 0;
        FinderStarted = 0;
        S.CurrentConsole = 3;
        S.NextConsole = 1;
        prog_.frmTime.Transfer();
        return;
    }

    if (++SightTicks == kTicksPerSecond) {
        SightTicks = 0;
        if (SightSeconds < INT16_MAX) ++SightSeconds;
        if (SightSeconds >= S.StarSightingTimeLimit) {
            S.StarSightingPending = 0;
            endMission(S, kSightingTimedOut, Crew::Lost);
            Timer3.setEnabled(false);
            Hide();
            return;
        }
    }

    closerate.setVisible(true);
    distance.setVisible(true);
    closerate.setCaption(plat::CStr(int32_t{StarLastX} + StarReadoutBias));
    distance.setCaption(plat::CStr(int32_t{StarLastY} + StarReadoutBias));

    plat::storeInt16(StarX, static_cast<double>(StarX) - S.DriftX);
    plat::storeInt16(StarY, static_cast<double>(StarY) - S.DriftY);
    UpdateBackground();
    wrapToField(StarX, StarY);
    composeWindow(false);
    resetPad();
    joystickSteers(false);
    StarLastX = StarX;
    StarLastY = StarY;
}
