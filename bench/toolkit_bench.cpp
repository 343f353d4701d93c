// The desktop's two hot paths: compositing a console-sized frame and one headless pump pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "platform/headless/harness.h"
#include "platform/toolkit/controls.h"

namespace {

using namespace plat;

// Returns a shared, constant surface, so many controls can be given the same bitmap.
plat::Picture solid(int w, int h, Pixel p) {
    return std::make_shared<const Surface>(w, h, p);
}

// About what a console form holds: switch images on three panels, read-out labels.
class ConsoleLike : public Form {
public:
    // The control arrays below have member initialisers, so they are built before this body runs
    // and can be filled here. endDesign follows once the last control is set up.
    explicit ConsoleLike(Application& app) : Form(app, "console") {
        setWindowState(kWindowMaximized);
        setScaleMode(kScalePixels);
        const plat::Picture small = solid(32, 32, 0xFF406080u);
        const plat::Picture tall = solid(40, 56, 0xFF804020u);
        for (int p = 0; p < 3; ++p) {
            PictureBox& box = panels.add(p);
            box.setScaleMode(kScalePixels);
            box.Move(p * 213, 0, 210, 400);
            box.setBackColor(0xFF303030u);
            box.Line(0, 0, 209, 399, 0xFF00FF00u);
        }
        for (int i = 0; i < 150; ++i) {
            Image& img = switches.add(i);
            img.Move((i % 10) * 42 + 4, (i / 10) * 30 + 4);
            // Every third image is the tall one. At 56 high on a row pitch of 30 it reaches into
            // the rows below, so the frame includes overlapping pictures.
            img.setPicture(i % 3 ? small : tall);
        }
        for (int i = 0; i < 20; ++i) {
            Label& l = readouts.add(i);
            l.Move((i % 5) * 128, 410 + (i / 5) * 17, 120, 16);
            l.setCaption("READOUT " + std::to_string(i));
            l.setBackStyle(i % 2 ? kBackTransparent : kBackOpaque);
        }
        endDesign();
    }
    ControlArray<PictureBox> panels{*this, "panels"};
    ControlArray<Image> switches{*this, "switches"};
    ControlArray<Label> readouts{*this, "readouts"};
};

// The harness is declared before the form so that it is destroyed after it. Set-up outside the
// loop is not timed.
void BM_CompositeConsoleDesktop(benchmark::State& state) {
    Harness h;
    ConsoleLike form(h.app());
    form.Show();
    h.app().composite(); // the labels' looks are drawn once, then reused
    // Handing a row to DoNotOptimize keeps the compiler from treating the result as unused.
    for (auto _ : state) benchmark::DoNotOptimize(h.app().composite().row(240));
}
BENCHMARK(BM_CompositeConsoleDesktop)->Unit(benchmark::kMillisecond);

void BM_HeadlessPass(benchmark::State& state) {
    Harness h;
    ConsoleLike form(h.app());
    // Declared after the form it belongs to, so it is destroyed first.
    Timer tick{form, "tick"};
    tick.setInterval(1000);
    form.Show();
    for (auto _ : state) h.app().doEvents();
}
BENCHMARK(BM_HeadlessPass)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
