#pragma once
// A program over the headless platform with nothing loaded: the systems services draw on the
// consoles' controls, which exist whether or not a console is loaded.
#include <gtest/gtest.h>

#include <vector>

#include "frame/program.h"
#include "platform/headless/harness.h"

namespace systems_test {

struct SystemsFixture : ::testing::Test {
    plat::Harness h;
    Program prog{h.app(), "C:"};
    MissionState& S = prog.S;
    Systems& sys = prog.systems;
    frmLunarForm& csm = prog.frmLunar;
    frmLanderForm& lm = prog.frmLander;

    plat::Picture digit(int d) { return prog.frmTime.imgdnum(d).Picture(); }

    // The digit each of the first `count` places shows; -1 for a picture that is no digit.
    std::vector<int> shown(plat::ControlArray<plat::Image>& places, int count) {
        std::vector<int> out;
        for (int k = 0; k < count; ++k) {
            int d = -1;
            for (int i = 0; i <= 10; ++i)
                if (places(k).Picture() != nullptr && places(k).Picture() == digit(i)) d = i;
            out.push_back(d);
        }
        return out;
    }

    void fill(plat::ControlArray<plat::Image>& places, int count, int d) {
        for (int k = 0; k < count; ++k) places(k).setPicture(digit(d));
    }
};

using Digits = std::vector<int>;

} // namespace systems_test
