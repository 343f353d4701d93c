// The crew-action gate the master tick polls once a second: a switch wait and a reply wait.
#include "frame/end_mission.h"
#include "frame/play_sound.h"
#include "frame/program.h"
#include "timeline/switch_banks.h"

void Timeline::checkBut(int16_t panel, int16_t holdbutton) {
    MissionState& S = prog_.S;
    const auto bank = switchBank(prog_, panel);
    // A used-up switch (7) does not end the wait; only one that is on.
    if (!bank || bank->cells.get(holdbutton) != kSwitchOn) return;
    S.AwaitingCrewAction = 0;
    S.AwaitSeconds = 0;
    S.ClockRunning = 1;
}

void Timeline::CheckResponseCall() {
    MissionState& S = prog_.S;
    if (S.ReplyCheckEnabled != 1) return;
    const auto noGo = [&] {
        endMission(S, 0, S.OnPad != 0 ? Crew::Alive : Crew::Lost);
        playSound(S, prog_.sound, S.AssetDrive + "\\misscon\\akabort.wav", 1, kPlayOnce);
    };
    if (S.ReplyCode == 3 || S.ReplyCode == 9) {
        S.AwaitingCrewAction = 0;
    } else if (S.ReplyCode == 4) {
        S.AwaitingCrewAction = 0;
        noGo();
    } else if (replyPolls_ > 10) {
        noGo();
    } else {
        if (replyPolls_ == 5)
            playSound(S, prog_.sound, S.AssetDrive + "\\misscon\\doucopy1.wav", 1, kPlayOnce);
        ++replyPolls_;
        return;
    }
    replyPolls_ = 0;
    S.AwaitingReply = 0;
}
