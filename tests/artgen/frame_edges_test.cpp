// Pictures that float on the screen fade out inside their frame: a shadow or glow cut off by the
// frame's edge shows as a hard line in the game. Pictures made to fill the screen or to span a
// board are exempt, and the characters beside the panel stand on the frame's bottom edge.
#include "sheet_index.h"
#include "test_paths.h"

#include <algorithm>
#include <cairo.h>
#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

constexpr int kFaintAlpha = 8; // what may remain at the very edge of a floating picture

bool fillsItsFrame(const std::string& name) {
    return name == "menu" ||
           (name.rfind("board-", 0) == 0 && name.rfind("board-select-", 0) != 0) ||
           name.rfind("frame-", 0) == 0 || name.rfind("grey_panel", 0) == 0 ||
           name == "black_square" || name.find("_H-") != std::string::npos ||
           name.find("_V-") != std::string::npos;
}

bool standsOnTheBottomEdge(const std::string& name) {
    return name.rfind("avatar_", 0) == 0 || name.rfind("opponent", 0) == 0;
}

struct Texture {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface{
        nullptr, cairo_surface_destroy};
    int alphaAt(int x, int y) const {
        const uint8_t* data = cairo_image_surface_get_data(surface.get());
        return data[y * cairo_image_surface_get_stride(surface.get()) + 4 * x + 3];
    }
};

class FrameEdges : public ::testing::TestWithParam<const char*> {};

TEST_P(FrameEdges, FloatingPicturesFadeOutBeforeTheirEdgeAndNoFrameIsBlank) {
    const std::string folder = kContentRoot + "/" + GetParam();
    const SheetIndex index = indexSheets(folder);
    ASSERT_EQ(index.error, "");
    std::map<std::string, Texture> textures;
    for (const auto& [name, f] : index.frames) {
        Texture& t = textures[f.sheet];
        if (!t.surface)
            t.surface.reset(cairo_image_surface_create_from_png(
                (folder + "/" + f.sheet + "/sheet.png").c_str()));
        ASSERT_EQ(cairo_surface_status(t.surface.get()), CAIRO_STATUS_SUCCESS) << f.sheet;
        ASSERT_EQ(cairo_image_surface_get_format(t.surface.get()), CAIRO_FORMAT_ARGB32) << f.sheet;
        int edge = 0;
        for (int x = 0; x < f.w; ++x) {
            edge = std::max(edge, t.alphaAt(f.x + x, f.y));
            if (!standsOnTheBottomEdge(name))
                edge = std::max(edge, t.alphaAt(f.x + x, f.y + f.h - 1));
        }
        for (int y = 0; y < f.h; ++y)
            edge = std::max({edge, t.alphaAt(f.x, f.y + y), t.alphaAt(f.x + f.w - 1, f.y + y)});
        bool painted = false;
        for (int y = 0; y < f.h && !painted; ++y)
            for (int x = 0; x < f.w && !painted; ++x) painted = t.alphaAt(f.x + x, f.y + y) > 0;
        EXPECT_TRUE(painted) << name << " is blank";
        if (!fillsItsFrame(name)) {
            EXPECT_LE(edge, kFaintAlpha) << name << " is cut off at its frame's edge";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(LowAndHigh, FrameEdges, ::testing::Values("low", "high"),
                         [](const auto& test) { return std::string(test.param); });

} // namespace
