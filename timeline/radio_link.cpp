// The radio link: whether mission control hears the crew (both dials on the required stations
// and the band of the link on), the draw of those stations, and the background chatter.
#include <algorithm>
#include <array>

#include "frame/play_sound.h"
#include "frame/program.h"

void Timeline::updateRadioSig() {
    MissionState& S = prog_.S;
    ConsoleFront& front = prog_.front;
    if (front.flightScreen()) return;
    const bool tuned =
        S.PrimeStation == S.PrimeStationRequired && S.SecondStation == S.SecondStationRequired;
    const bool band = (S.LinkUsesBravo == 0 && S.OmniBandOn != 0 && S.RadioPowerOn != 0) ||
                      (S.LinkUsesBravo == 1 && S.BravoBandOn != 0);

    if (tuned && band) {
        front.showAos(S.SignalLost != -1);
        if (S.SignalLost != -1) S.MCLinkUp = -1;
        return;
    }
    front.showAos(false);
    front.closeReplyBox();
    S.MCLinkUp = 0;
}

namespace {

struct StationPair {
    int16_t prime, second;
    const char* announcement;
};

// The pairs mission control draws from, by draw 1..5.
constexpr std::array<StationPair, 5> kStationPairs{{
    {1, 2, "\\FREQ2.wav"},
    {2, 5, "\\FREQ5.wav"},
    {3, 1, "\\FREQ1.wav"},
    {4, 4, "\\FREQ4.wav"},
    {5, 3, "\\FREQ3.wav"},
}};

// A fresh draw of 0..count-1 from the program's generator, reseeded from the clock first.
size_t freshDraw(Program& prog, size_t count) {
    plat::Platform& platform = prog.app.platform();
    platform.random.Randomize(platform.clock.secondsSinceMidnight());
    const auto k = static_cast<size_t>(static_cast<double>(count) * platform.random.Rnd());
    return std::min(k, count - 1);
}

} // namespace

void Timeline::PlayRadioFreq() {
    MissionState& S = prog_.S;
    const StationPair& pair = kStationPairs[freshDraw(prog_, kStationPairs.size())];
    // The tuned stations stay: the link is down until the crew turns the dials.
    S.PrimeStationRequired = pair.prime;
    playSound(S, prog_.sound, S.HdAudioPath + pair.announcement, 5, kPlayOnce);
    S.SecondStationRequired = pair.second;
}

void Timeline::UpdateRadioChat() {
    MissionState& S = prog_.S;
    constexpr size_t kClips = 25;
    const int k = static_cast<int>(freshDraw(prog_, kClips));
    playSound(S, prog_.sound, S.ChatterClips.get(k), 5, kPlayOnce);
}
