/*
 * Tests the shelf packer by properties rather than by fixed coordinates. Each set of sizes is
 * packed into a sheet of at most 2048 pixels a side, and one shared checker compares the result
 * with the input, index by index. Further tests cover sets that must be refused and a repeated
 * call that must give the same layout.
 */
#include "packer.h"

#include <gtest/gtest.h>

namespace {

constexpr int kPadding = 2;

// Every frame keeps its size, stays `padding` inside the sheet and `padding` away from the others.
void expectSoundPacking(const std::vector<art::Rect>& sizes, const art::Packing& p, int maxSide) {
    // The loop below indexes both lists together, so a differing count ends the check here.
    ASSERT_EQ(p.rects.size(), sizes.size());
    EXPECT_LE(p.width, maxSide);
    EXPECT_LE(p.height, maxSide);
    for (size_t i = 0; i < p.rects.size(); ++i) {
        const art::Rect& a = p.rects[i];
        EXPECT_EQ(a.w, sizes[i].w);
        EXPECT_EQ(a.h, sizes[i].h);
        EXPECT_GE(a.x, kPadding);
        EXPECT_GE(a.y, kPadding);
        EXPECT_LE(a.x + a.w + kPadding, p.width);
        EXPECT_LE(a.y + a.h + kPadding, p.height);
        for (size_t j = i + 1; j < p.rects.size(); ++j) {
            const art::Rect& b = p.rects[j];
            // One free side is enough. With a.x = 2 and a.w = 96, b clears a on the right from x =
            // 100 on, since 2 + 96 + 2 = 100.
            const bool apart = a.x + a.w + kPadding <= b.x || b.x + b.w + kPadding <= a.x ||
                               a.y + a.h + kPadding <= b.y || b.y + b.h + kPadding <= a.y;
            EXPECT_TRUE(apart) << "frames " << i << " and " << j << " touch";
        }
    }
}

struct PackCase {
    const char* what;
    std::vector<art::Rect> sizes;
};

class ShelfPacking : public ::testing::TestWithParam<PackCase> {};

TEST_P(ShelfPacking, KeepsFramesApartAndInside) {
    const auto& sizes = GetParam().sizes;
    const auto packing = art::packShelves(sizes, 2048, kPadding);
    ASSERT_TRUE(packing) << GetParam().what;
    expectSoundPacking(sizes, *packing, 2048);
}

std::vector<art::Rect> squares(int count, int side) {
    return std::vector<art::Rect>(count, {0, 0, side, side});
}

// The 2044-wide frame is the limit case: 2044 plus 2 of padding on both sides is exactly 2048.
INSTANTIATE_TEST_SUITE_P(
    Sets, ShelfPacking,
    ::testing::Values(
        PackCase{"one frame", {{0, 0, 96, 96}}}, PackCase{"many equal pieces", squares(40, 96)},
        PackCase{
            "tall dividers beside wide ones",
            {{0, 0, 16, 432}, {0, 0, 432, 16}, {0, 0, 32, 864}, {0, 0, 864, 32}, {0, 0, 96, 96}}},
        PackCase{"a full-screen background", {{0, 0, 1080, 1920}}},
        PackCase{"the widest frame that fits", {{0, 0, 2044, 10}, {0, 0, 5, 5}}},
        PackCase{"mixed sizes",
                 {{0, 0, 240, 240},
                  {0, 0, 12, 2000},
                  {0, 0, 500, 3},
                  {0, 0, 1, 1},
                  {0, 0, 640, 128},
                  {0, 0, 128, 640}}}));

TEST(ShelfPacking, RefusesFramesThatCannotFit) {
    // One pixel over the limit, 2045 + 4 = 2049, first in width and then in height.
    EXPECT_FALSE(art::packShelves({{0, 0, 2045, 10}}, 2048, kPadding));
    EXPECT_FALSE(art::packShelves({{0, 0, 10, 2045}}, 2048, kPadding));
    EXPECT_FALSE(art::packShelves(squares(200, 200), 2048, kPadding)); // more area than a sheet
}

TEST(ShelfPacking, SameInputSameLayout) {
    // The first and third frames are equal, so a tie in size must also be settled the same way in
    // both calls.
    const std::vector<art::Rect> sizes{
        {0, 0, 50, 60}, {0, 0, 60, 50}, {0, 0, 50, 60}, {0, 0, 7, 7}};
    const auto a = art::packShelves(sizes, 2048, kPadding),
               b = art::packShelves(sizes, 2048, kPadding);
    ASSERT_TRUE(a && b);
    for (size_t i = 0; i < sizes.size(); ++i) {
        EXPECT_EQ(a->rects[i].x, b->rects[i].x);
        EXPECT_EQ(a->rects[i].y, b->rects[i].y);
    }
}

} // namespace
