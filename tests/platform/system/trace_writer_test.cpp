/*
 * Checks that flushing a trace moves its entries into an open file, one line each, with
 * microseconds printed as seconds and the mission clock, or a dash while there is none, before the
 * text.
 */
#include "platform/system/trace_writer.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/temp_folder.h"

namespace {

// Lines carry the mission clock as it is at the write, and what was written is not kept.
TEST(TraceWriter, WritesEachEntryOnceStampedAndForgetsIt) {
    testing_support::TempFolder dir;
    const std::string path = (dir.path() / "trace.txt").string();
    std::FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(out, nullptr);
    plat::Trace trace(true);
    std::optional<int> mission;
    plat::TraceWriter writer(trace, out, [&] { return mission; });

    trace.add(0, "form load frmTime");
    // 1,500 microseconds are 0.0015 s, which prints rounded as 0.002.
    trace.add(1'500, "sound open");
    writer.flush();
    EXPECT_TRUE(trace.entries().empty());
    mission = -350;
    trace.add(10'000'000, "form show frmLunar");
    writer.flush();
    // The second flush finds an empty trace and must add nothing.
    writer.flush();
    std::fclose(out);

    EXPECT_EQ(testing_support::readFile(path), "0.000 - form load frmTime\n"
                                               "0.002 - sound open\n"
                                               "10.000 -350 form show frmLunar\n");
}

} // namespace
