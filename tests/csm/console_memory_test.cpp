// The CSM console left for the flight screen or the LM and entered again: switches, gauges, the
// centre page and the radio dials come back as the crew left them, with the values the restore
// always forces; the dials step silently behind the closed mixer.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/legacy/text.h"
#include "tests/csm/panels_fixture.h"

namespace {

struct ConsoleMemory : csm_test::PanelsFixture {
    void change(int16_t from, int16_t to) {
        S().CurrentConsole = from;
        S().NextConsole = to;
        frmTime().Transfer();
    }
    // The ten centre pages, page 1 first.
    std::array<plat::Control*, 10> pages() {
        return {&csm().RadarScrn,  &csm().gimbalAngles, &csm().spsdisplay,    &csm().GNCS,
                &csm().ECSdisplay, &csm().inputcsm,     &csm().ReentryScreen, &csm().CSD,
                &csm().Update,     &csm().radar};
    }
    void spin(bool prime, int steps) {
        for (int n = 0; n < steps; ++n)
            prime ? csm().RadioPrime_SpinUp() : csm().RadioSecond_SpinUp();
    }
    int tuningVoices() {
        int n = 0;
        for (const plat::MixerCall& c : h.backend().mixer().heard())
            n += c.channel == 6 && plat::LCase(c.path).find("1tune") != std::string::npos;
        return n;
    }
};

struct RoundTrip : ConsoleMemory, ::testing::WithParamInterface<int16_t> {};

TEST_P(RoundTrip, TheConsoleComesBackAsTheCrewLeftItWithTheForcedValues) {
    const int16_t away = GetParam();
    for (int16_t i : {9, 11, 0, 2, 4}) setOn(1, i);
    for (int16_t i : {3, 28, 35}) setOn(2, i);
    for (int16_t i : {13, 16, 18, 30}) setOn(3, i);
    press(2, 4);  // IMU: the read-outs come up
    press(2, 23); // DATA DISPLAY
    press(2, 16); // ECS RATES
    ASSERT_EQ(S().CSMDisplayPage, 5);
    for (int k = 0; k <= 4; ++k) csm().gCSM1(k).setValue(10 + k);
    for (int k = 0; k <= 11; ++k) csm().gCSM3(k).setValue(40 + 3 * k);
    spin(true, 5);  // station 3
    spin(false, 8); // station 4
    S().PrimeStationRequired = 3;
    S().SecondStationRequired = 4;
    S().VelocityCountOn = -1;
    csm().imgVelocityDisplay.setVisible(true);
    const std::array<SwitchCells, 3> before{S().CSMPanel1Switches, S().CSMPanel2Switches,
                                            S().CSMPanel3Switches};

    change(1, away);
    ASSERT_FALSE(csm().isLoaded());
    // Mission control asks for other stations while the crew is away; the CSM keeps its own.
    S().PrimeStationRequired = 5;
    S().SecondStationRequired = 1;
    S().VelocityDigits[2] = 7;
    S().AltitudeDigits[4] = 3;
    h.backend().mixer().clearCalls();
    change(away, 1);

    for (int panel = 1; panel <= 3; ++panel)
        for (int i : bank(panel).indices()) {
            const bool forcedOff = panel == 1 && (i == 0 || i == 2 || i == 4);
            const int16_t cell = forcedOff ? 0 : before[static_cast<size_t>(panel - 1)].get(i);
            EXPECT_EQ(cells(panel).get(i), cell) << panel << "/" << i;
            if (cell == 0 || cell == 6) expectLit(panel, i, cell == 6);
        }
    for (int k = 0; k <= 4; ++k) EXPECT_EQ(csm().gCSM1(k).Value(), 10 + k) << k;
    for (int k = 0; k <= 11; ++k) EXPECT_EQ(csm().gCSM3(k).Value(), 40 + 3 * k) << k;

    EXPECT_EQ(S().CSMDisplayPage, 5);
    for (int p = 1; p <= 9; ++p) {
        EXPECT_EQ(pages()[static_cast<size_t>(p - 1)]->Visible(), p == 5) << p;
    }

    EXPECT_EQ(S().IMUOn, 1);
    for (auto* r : {&csm().imgCSM1pr, &csm().imgCSM1rr, &csm().imgCSM1yr, &csm().imgCSM1td})
        for (int k = 0; k <= 3; ++k) EXPECT_TRUE((*r)(k).Visible()) << k;
    for (auto* r : {&csm().imgCSM1vel, &csm().imgCSM1alt})
        for (int k = 0; k <= 5; ++k) EXPECT_TRUE((*r)(k).Visible()) << k;

    EXPECT_EQ(S().PrimeDialPosition, 5);
    EXPECT_EQ(S().SecondDialPosition, 8);
    EXPECT_EQ(S().PrimeStation, 3);
    EXPECT_EQ(S().SecondStation, 4);
    EXPECT_EQ(S().PrimeStationRequired, 3);
    EXPECT_EQ(S().SecondStationRequired, 4);
    EXPECT_EQ(tuningVoices(), 0) << "the mixer is closed while the dials step";

    EXPECT_EQ(S().VelocityCountOn, 0);
    for (size_t c = 0; c <= 5; ++c) {
        EXPECT_EQ(S().VelocityDigits[c], 0);
        EXPECT_EQ(S().AltitudeDigits[c], 0);
    }
    EXPECT_FALSE(csm().imgVelocityDisplay.Visible());
    EXPECT_FALSE(csm().yellowDot.Visible());
    EXPECT_FALSE(csm().lblALT.Visible());
}

INSTANTIATE_TEST_SUITE_P(Away, RoundTrip, ::testing::Values(int16_t{3}, int16_t{2}),
                         [](const auto& p) { return p.param == 3 ? "FlightScreen" : "Lm"; });

TEST_F(ConsoleMemory, LeftWithTheImuOffTheReadOutsStayHidden) {
    change(1, 3);
    change(3, 1);
    EXPECT_EQ(S().IMUOn, 0);
    for (auto* r : {&csm().imgCSM1pr, &csm().imgCSM1vel, &csm().imgCSM1alt})
        for (int k = 0; k <= 3; ++k) EXPECT_FALSE((*r)(k).Visible()) << k;
}

struct PageRow {
    int16_t selector;
    int shown;    // the page made visible; 0 none
    bool hidden;  // the selector's own page is hidden
    int16_t page; // CSMDisplayPage after the restore
};

// Page 3 was showing before; INPUT and REENTRY leave the number alone.
constexpr PageRow kPageRows[] = {
    {12, 1, false, 1}, {13, 2, false, 2}, {14, 3, false, 3}, {15, 4, false, 4}, {16, 5, false, 5},
    {17, 0, true, 3},  {18, 0, false, 3}, {19, 0, true, 8},  {20, 9, false, 9}, {21, 10, false, 10},
};

TEST_F(ConsoleMemory, EachSelectedPageComesBackAsItsRowSays) {
    for (const PageRow& r : kPageRows) {
        SCOPED_TRACE(r.selector);
        S().CSMPanel2Switches.set(r.selector, 6);
        csm().CommitToMemoryCSM();
        S().UnloadAllowed = -1;
        csm().unload();
        S().UnloadAllowed = 0;
        csm().load();
        const size_t own = static_cast<size_t>(r.selector - 12);
        if (r.hidden) pages()[own]->setVisible(true);
        std::array<bool, 10> loaded{};
        for (size_t p = 0; p < 10; ++p) loaded[p] = pages()[p]->Visible();
        S().CSMDisplayPage = 3;
        csm().ResetPanelsCSM();
        EXPECT_EQ(S().CSMDisplayPage, r.page);
        for (size_t p = 0; p < 10; ++p) {
            const bool want =
                r.shown == static_cast<int>(p + 1) || (loaded[p] && !(r.hidden && p == own));
            EXPECT_EQ(pages()[p]->Visible(), want) << "page " << p + 1;
        }
        S().CSMPanel2Switches.set(r.selector, 0);
    }
}

struct DialRow {
    int16_t primeFrom, primeSaved, secondFrom, secondSaved;
    int steps; // both dials together
    int16_t primeTo, secondTo;
};

// The first step is never tested, so a station it reaches is passed by and found again; a
// station no position gives is stepped past fourteen times.
constexpr DialRow kDialRows[] = {
    {0, 3, 0, 999, 5 + 3, 5, 3},
    {4, 3, 2, 1, 11 + 10, 5, 2},
    {0, 0, 0, 7, 14 + 14, 4, 4},
    {5, 3, 8, 4, 10 + 10, 5, 8},
};

TEST_F(ConsoleMemory, TheDialsStepOnFromWhereTheyStandToTheSavedStations) {
    for (const DialRow& r : kDialRows) {
        SCOPED_TRACE(testing::Message() << r.primeFrom << "/" << r.primeSaved << " " << r.secondFrom
                                        << "/" << r.secondSaved);
        S().PrimeDialPosition = r.primeFrom;
        S().SecondDialPosition = r.secondFrom;
        S().SavedCSMPrimeStation = r.primeSaved;
        S().SavedCSMSecondStation = r.secondSaved;
        h.backend().mixer().clearCalls();
        csm().ResetPanelsCSM(); // the mixer is open: every step is heard
        EXPECT_EQ(tuningVoices(), r.steps);
        EXPECT_EQ(S().PrimeDialPosition, r.primeTo);
        EXPECT_EQ(S().SecondDialPosition, r.secondTo);
    }
}

TEST_F(ConsoleMemory, TheSavedRequiredStationsReplaceNewerOnes) {
    S().PrimeStationRequired = 2;
    S().SecondStationRequired = 3;
    csm().CommitToMemoryCSM();
    S().PrimeStationRequired = 4;
    S().SecondStationRequired = 5;
    csm().ResetPanelsCSM();
    EXPECT_EQ(S().PrimeStationRequired, 2);
    EXPECT_EQ(S().SecondStationRequired, 3);
}

} // namespace
