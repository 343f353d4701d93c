#include "platform/graphics/pictures.h"

#include <gtest/gtest.h>

#include "gfx_test_util.h"
#include "platform/graphics/bmp.h"

using namespace plat;
using namespace gfxtest;

TEST(PictureCache, CachesByPathAndDoesNotCacheFailures) {
    TempDir dir("cache");
    PictureCache cache;
    const std::string a = dir.file("a.bmp"), b = dir.file("b.bmp");
    EXPECT_EQ(cache.load(a), nullptr);
    EXPECT_EQ(cache.size(), 0u);

    ASSERT_TRUE(saveBmpFile(pattern(3, 2), a));
    Picture first = cache.load(a);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 3);
    EXPECT_EQ(first->pixels(), pattern(3, 2).pixels());
    EXPECT_EQ(cache.load(a), first); // the same object, not decoded again
    EXPECT_EQ(cache.size(), 1u);

    writeAll(b, {'B', 'M', 1, 2, 3}); // broken: refused, not cached
    EXPECT_EQ(cache.load(b), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    ASSERT_TRUE(saveBmpFile(pattern(1, 1), b)); // fixed later: found then
    EXPECT_NE(cache.load(b), nullptr);
    EXPECT_EQ(cache.size(), 2u);

    cache.clear();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_EQ(first->width(), 3); // held pictures stay valid
    EXPECT_NE(cache.load(a), first);
}
