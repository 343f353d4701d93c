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

// Past its budget the cache forgets the picture used longest ago; one still shown stays valid.
TEST(PictureCache, ForgetsTheLeastRecentlyUsedPastItsBudget) {
    TempDir dir("budget");
    const size_t onePicture = 10 * 10 * sizeof(Pixel);
    PictureCache cache(2 * onePicture);
    std::vector<std::string> paths;
    for (const char* name : {"a.bmp", "b.bmp", "c.bmp"}) {
        paths.push_back(dir.file(name));
        ASSERT_TRUE(saveBmpFile(pattern(10, 10), paths.back()));
    }
    const Picture a = cache.load(paths[0]);
    const Picture b = cache.load(paths[1]);
    EXPECT_EQ(cache.bytes(), 2 * onePicture);
    EXPECT_EQ(cache.load(paths[0]), a); // a is now the more recent
    const Picture c = cache.load(paths[2]);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.bytes(), 2 * onePicture);
    EXPECT_EQ(cache.load(paths[0]), a);
    EXPECT_EQ(cache.load(paths[2]), c);
    EXPECT_EQ(b->width(), 10);          // still valid for whoever shows it
    EXPECT_NE(cache.load(paths[1]), b); // decoded again

    // A picture larger than the whole budget is still kept while it is the latest.
    PictureCache tiny(onePicture / 2);
    const Picture big = tiny.load(paths[0]);
    ASSERT_NE(big, nullptr);
    EXPECT_EQ(tiny.load(paths[0]), big);
    EXPECT_EQ(tiny.size(), 1u);
}
