// The touchdown screen's impact animations: one of nine frame sequences chosen by the descent
// speed of the touchdown pass, drawn where the LM stands. Each draw is presented and held for
// kImpactDrawMicros without yielding, so nothing else runs until the animation has ended.
#include <array>
#include <vector>

#include "frame/program.h"
#include "platform/graphics/blit.h"
#include "platform/legacy/numeric.h"
#include "screens/Apland.h"

namespace {

// A run of draws: each frame of the list drawn `count` times in a row, at an offset.
struct Run {
    std::vector<int> frames;
    int count;
    int dx = 0, dy = 0;
};

enum class Ending { BareScene, Wreckage };

struct Animation {
    std::vector<Run> runs;
    Ending ending;
};

std::vector<int> odd(int from, int to) {
    std::vector<int> f;
    for (int i = from; i <= to; i += 2) f.push_back(i);
    return f;
}

const std::vector<Animation>& animations() {
    static const std::vector<Animation> table = [] {
        const std::vector<int> glowToCloud = odd(1, 29);
        const Run fade{{27, 29, 31, 33}, 2};
        std::vector<Animation> t(9);
        t[0] = {{{{17, 19, 21}, 2}, {{17, 19, 21}, 2}, {{19, 21, 23, 25, 27}, 3}, fade},
                Ending::BareScene};
        t[1] = {{{glowToCloud, 4},
                 {{19, 21, 23}, 7},
                 {{19, 21, 23}, 7, 4, -4},
                 {{19, 21, 23}, 7, -6, 0},
                 fade},
                Ending::BareScene};
        t[2] = {{{glowToCloud, 4}, {{19, 21, 23}, 7}, fade}, Ending::BareScene};
        t[3] = {{{glowToCloud, 4}, {{19, 21, 23, 25, 27}, 3}, fade}, Ending::BareScene};
        t[4] = {{{glowToCloud, 4}, fade}, Ending::BareScene};
        t[5] = {{{{1, 3}, 10}, fade}, Ending::BareScene};
        t[6] = {{{{1, 5, 9}, 8}, fade, {{23, 25, 27, 29, 31}, 6}}, Ending::BareScene};
        // Frame f held once for each even number from 2f to 34.
        std::vector<Run> settle;
        for (int f = 1; f <= 17; f += 2) settle.push_back({{f}, 18 - f});
        settle.push_back({{23, 25, 27, 29, 31}, 6});
        t[7] = {settle, Ending::Wreckage};
        t[8] = {{{{1}, 10}, {{3}, 6}, {{5}, 2}}, Ending::Wreckage};
        return t;
    }();
    return table;
}

// Impact speeds (thousandths of a pixel a pass) above which each animation plays.
constexpr std::array<float, 8> kSpeedAbove{800, 650, 500, 400, 300, 200, 100, 50};
constexpr int kWreckageFrame = 37;

} // namespace

int AplandForm::impactAnimation(float speed) {
    for (int n = 0; n < static_cast<int>(kSpeedAbove.size()); ++n)
        if (speed > kSpeedAbove[n]) return n;
    return 8;
}

void AplandForm::ExplosionSub() {
    const int n = impactAnimation(1000.0f * StepY);
    app().trace("impact Crash" + std::to_string(n));
    playImpact(n);
}

int AplandForm::playImpact(int n) {
    if (n < 0 || n >= static_cast<int>(animations().size())) return 0;
    const Animation& a = animations()[n];
    int draws = 0;
    for (const Run& run : a.runs)
        for (int frame : run.frames)
            for (int i = 0; i < run.count; ++i, ++draws) drawImpactFrame(frame, run.dx, run.dy);
    if (a.ending == Ending::Wreckage)
        drawImpactFrame(kWreckageFrame, 0, 0);
    else
        drawBareScene();
    return draws + 1;
}

// Frame f over the clean scene in the camera box, the box copied onto the form at the LM's place.
void AplandForm::drawImpactFrame(int frame, int dx, int dy) {
    const double x = double(LanderX) - CameraOffsetX + dx, y = double(LanderY) - CameraOffsetY + dy;
    int32_t px = 0, py = 0;
    if (!plat::tryCLng(x, px) || !plat::tryCLng(y, py)) return;
    plat::Surface& box = Picture1.surface();
    plat::bitBlt(box, 0, 0, box.width(), box.height(), SnapShot, px, py, plat::Rop::Copy);
    const int k = (frame - 1) / 2;
    if (frame >= 1 && k < static_cast<int>(Explosions.size())) drawSprite(box, Explosions[k], 0, 0);
    copyBoxToForm(px, py);
    app().presentHeld(kImpactDrawMicros);
}

void AplandForm::drawBareScene() {
    const double x = double(LanderX) - CameraOffsetX, y = double(LanderY) - CameraOffsetY;
    int32_t px = 0, py = 0;
    if (!plat::tryCLng(x, px) || !plat::tryCLng(y, py)) return;
    plat::Surface& box = Picture1.surface();
    plat::bitBlt(box, 0, 0, box.width(), box.height(), SnapShot, px, py, plat::Rop::Copy);
    copyBoxToForm(px, py);
    app().presentHeld(kImpactDrawMicros);
}
