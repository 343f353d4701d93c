/*
 * Pins down an array with inclusive bounds that tolerates bad indexes: reads outside give the
 * element type's default, and writes outside are dropped. The fixture's fill value 7 differs from
 * that default, so the two can't be confused.
 */
#include "platform/legacy/checked_array.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

class VbArrayTest : public ::testing::Test {
protected:
    plat::VbArray<int16_t> cells{0, 126, 7};
};

TEST_F(VbArrayTest, BoundsAreInclusive) {
    EXPECT_EQ(cells.lower(), 0);
    EXPECT_EQ(cells.upper(), 126);
    EXPECT_EQ(cells.size(), 127);
    EXPECT_TRUE(cells.inRange(0));
    EXPECT_TRUE(cells.inRange(126));
    EXPECT_FALSE(cells.inRange(127));
    EXPECT_FALSE(cells.inRange(-1));
    EXPECT_EQ(cells.get(126), 7);
}

TEST_F(VbArrayTest, OutOfRangeReadGivesDefault) {
    EXPECT_EQ(cells.get(127), 0);
    EXPECT_EQ(cells.get(-1), 0);
    EXPECT_EQ(cells(500), 0);
}

TEST_F(VbArrayTest, OutOfRangeWriteStoresNothing) {
    EXPECT_FALSE(cells.set(127, 5));
    EXPECT_TRUE(cells.set(126, 5));
    EXPECT_EQ(cells.get(126), 5);
    // Indexing with () has to return a reference even out of range, so these writes go to a
    // scratch cell, which must read 0 again on the next access.
    cells(200) = 9;
    cells(-5) += 3;
    EXPECT_EQ(cells(200), 0) << "the scratch cell must not keep a skipped write";
    EXPECT_EQ(cells(-5), 0);
    // Stops before the upper bound because cell 126 now holds 5.
    for (int i = cells.lower(); i < cells.upper(); ++i) ASSERT_EQ(cells.get(i), 7) << i;
}

TEST_F(VbArrayTest, InRangeReferenceWrites) {
    cells(3) += 2;
    EXPECT_EQ(cells.get(3), 9);
}

TEST(VbArrayBoundsTest, NegativeLowerAndEmpty) {
    plat::VbArray<std::string> names(-3, 3);
    EXPECT_EQ(names.size(), 7);
    EXPECT_TRUE(names.set(-3, "first"));
    EXPECT_EQ(names.get(-3), "first");
    EXPECT_EQ(names.get(4), "");

    // An upper bound one below the lower makes an empty array.
    plat::VbArray<int> none(1, 0);
    EXPECT_EQ(none.size(), 0);
    EXPECT_FALSE(none.inRange(0));
    EXPECT_FALSE(none.inRange(1));
    EXPECT_FALSE(none.set(1, 4));
}

} // namespace
