// The English texts as the screens draw them with "comic.ttf" on the game's default 540-pixel-wide
// portrait window: every character has a glyph, and the one-line texts that are never wrapped fit
// the width they are given.

#include "content_paths.h"
#include "language_file.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kScreenWidth = 540;
// The opponent menu's columns are 1.45 portrait widths apart, a portrait being 0.11 of the
// 960-pixel screen height: a name wider than that runs into its neighbour.
constexpr double kNameColumnPixels = 1.45 * 0.11 * 960;

struct FontCloser {
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
using Font = std::unique_ptr<TTF_Font, FontCloser>;

std::string comicPath() {
    return std::string(content_paths::kContentRoot) + "/fonts/comic.ttf";
}

class EnglishRendering : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    const std::map<std::string, std::string>& texts() {
        static const LanguageFile english =
            readLanguageFile(std::string(content_paths::kContentRoot) + "/globals/english.xml");
        return english.texts;
    }

    // A text's width in pixels at a font size given as a fraction of the screen width, with its
    // outline on both sides.
    double width(const std::string& id, double sizeFraction, int outline) {
        Font font(TTF_OpenFont(comicPath().c_str(), int(std::lround(sizeFraction * kScreenWidth))));
        EXPECT_TRUE(font) << TTF_GetError();
        int w = 0, h = 0;
        if (font) TTF_SizeUTF8(font.get(), texts().at(id).c_str(), &w, &h);
        return w + 2.0 * outline;
    }
};

TEST_F(EnglishRendering, EveryCharacterHasAGlyphInTheComicFont) {
    Font font(TTF_OpenFont(comicPath().c_str(), 24));
    ASSERT_TRUE(font) << TTF_GetError();
    for (const auto& [id, text] : texts()) {
        for (char32_t c : decodeUtf8(text)) {
            EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), c))
                << id << ": no glyph for U+" << std::hex << int(c);
        }
    }
}

TEST_F(EnglishRendering, UnwrappedLinesFitTheScreen) {
    struct Line {
        std::string id;
        double size; // fraction of the screen width
        int outline;
        double room; // pixels
    };
    std::vector<Line> lines = {
        {"youstart", 0.075, 3, kScreenWidth},
        {"player1start", 0.075, 3, kScreenWidth},
        {"player2start", 0.075, 3, kScreenWidth},
        {"resume", 0.075, 3, kScreenWidth},
        {"youwon", 0.1, 3, kScreenWidth},
        {"draw", 0.1, 3, kScreenWidth},
        {"player1wins", 0.1, 3, kScreenWidth},
        {"player2wins", 0.1, 3, kScreenWidth},
        {"offer_draw_no_win", 0.1, 1, kScreenWidth},
        {"chr_menu_title", 0.05, 2, kScreenWidth},
        {"leavegame", 0.1, 3, kScreenWidth},
        {"stats_title", 0.075, 2, kScreenWidth},
        {"ratetitle1", 0.06, 0, kScreenWidth},
        {"ratetitle2", 0.1, 0, kScreenWidth},
        {"credits", 0.1, 2, kScreenWidth},
    };
    for (const char* board : {"0", "3", "4", "5", "6", "15"}) {
        lines.push_back({std::string("stats") + board, 0.069, 2, kScreenWidth});
        lines.push_back({std::string("reset") + board, 0.07, 0, kScreenWidth});
    }
    for (const char* board : {"3", "4", "5", "6", "15"}) {
        lines.push_back({std::string("match") + board, 0.1, 3, kScreenWidth});
    }
    for (const char* credit :
         {"programming", "credit_programmer1", "credit_programmer2", "art", "credit_artist1",
          "credit_artist2", "testing", "credit_tester1", "credit_tester2", "credit_tester3",
          "credit_tester4", "credit_tester5", "credit_engine"}) {
        lines.push_back({credit, 0.05, 2, kScreenWidth});
    }
    for (int id = 1; id <= 12; ++id) {
        std::string reference = "opponent" + std::to_string(id);
        lines.push_back({reference, 0.05, 1, kNameColumnPixels});
        lines.push_back({reference + "start", 0.075, 3, kScreenWidth});
        lines.push_back({reference + "win", 0.1, 3, kScreenWidth});
    }
    for (const Line& line : lines) {
        EXPECT_LE(width(line.id, line.size, line.outline), line.room) << line.id;
    }
}

// The start banner's goal line is the big "startN" followed by the smaller "startNappend"; the
// caption above the board is "startN" followed by "towin".
TEST_F(EnglishRendering, GoalLinesFitTheScreen) {
    for (const char* board : {"3", "4", "5", "6", "15"}) {
        std::string start = std::string("start") + board;
        EXPECT_LE(width(start, 0.15, 3) + width(start + "append", 0.1, 3), kScreenWidth) << start;
        EXPECT_LE(width(start, 0.07, 3) + width("towin", 0.07, 3), kScreenWidth) << start;
    }
}

} // namespace
