// Every text a player reads stands out from what is drawn under it by at least 4.5:1 (WCAG AA)
// on every design, in both languages: the title, the consent page over it, a match whose board
// nobody can win any more, its drawn end, and a look back at a Gomoku game with its move
// numbers on the stones.

#include "menus_fixture.h"

#include "review/review_layer.h"
#include "stage/director.h"
#include "stage/scene.h"
#include "stage/sdl/sdl_graphics.h"
#include "text_contrast.h"

#include <SDL.h>

namespace menus_test {
namespace {

constexpr float kLeast = 4.5f;

struct Design {
    const char* name;
    const char* file; // the designs' file the store names it under
    const char* board;
};

const Design kDesigns[] = {
    {"paper", "graphics.xml", "board-0"},
    {"notebook", "graphics.xml", "board-1"},
    {"chalk", "graphics.xml", "board-2"},
    {"neon", "graphics.xml", "board-3"},
    {"card", "graphics.xml", "board-4"},
    {"sand", "graphics.xml", "board-5"},
    {"zen", "graphics.xml", "board-6"},
    {"wood", "graphics.xml", "board-7"},
    {"stones_card", "graphics-gomoku.xml", "board-4"},
    {"stones_wood", "graphics-gomoku.xml", "board-7"},
    {"stones_ice", "graphics-gomoku.xml", "board-8"},
    {"stones_neon", "graphics-gomoku.xml", "board-3"},
};

const std::pair<const char*, const char*> kLanguages[] = {{"english", "0"}, {"russian", "5"}};

class TextContrastTest : public MenusTest, public ::testing::WithParamInterface<Design> {
protected:
    std::map<std::string, std::string> entries(const char* language) const {
        return {{"askedExternal", "1"},
                {"language", language},
                {std::string("selectedBoard-") + GetParam().file, GetParam().board}};
    }
    bool gomoku() const { return std::string(GetParam().file) == "graphics-gomoku.xml"; }
    // The screen on top as drawn now, its pixels from the top row down.
    std::vector<unsigned> drawnPixels() {
        stage::Director::getInstance()->drawScene();
        const int width = static_cast<int>(windowSize.width);
        const int height = static_cast<int>(windowSize.height);
        std::vector<unsigned> pixels(static_cast<std::size_t>(width * height));
        SDL_RenderReadPixels(match_test::MatchTest::host->graphics().renderer(), nullptr,
                             SDL_PIXELFORMAT_ARGB8888, pixels.data(), width * 4);
        for (unsigned& pixel : pixels) pixel &= 0xFFFFFF;
        return pixels;
    }
    void expectReadable(const std::string& screen) {
        stage::Scene* running = stage::Director::getInstance()->getRunningScene();
        ASSERT_NE(running, nullptr);
        for (const auto& text :
             contrast_check::measure(running, windowSize, [this] { return drawnPixels(); }))
            EXPECT_GE(text.ratio, kLeast) << screen << " on " << GetParam().name << ": \""
                                          << text.text << "\" stands out by only " << text.ratio;
        screenshot(std::string("contrast-") + GetParam().name + "-" + screen);
    }
};

TEST_P(TextContrastTest, EveryTextStandsOutOnEveryScreen) {
    for (const auto& [language, stored] : kLanguages) {
        SCOPED_TRACE(language);
        const std::string tag = language;
        openSettledTitle(entries(stored));
        waitMs(3000);
        expectReadable("title-" + tag);
        shutDown();

        // A build with adverts in the EU asks for consent first, with a link to the policy.
        answers.hasAds = true;
        answers.isEU = true;
        auto asking = entries(stored);
        asking.erase("askedExternal");
        store(asking);
        openTitle();
        waitMs(1000);
        expectReadable("consent-" + tag);
        shutDown();
        answers.hasAds = answers.isEU = false;

        auto match = entries(stored);
        match.insert({{"players", "2"}, {"board_size", gomoku() ? "15" : "4"}});
        beginMatch(match);
        if (gomoku()) {
            // Five in a row for the first player, with stones of both colours numbered.
            for (const char* cell : {"h8", "a1", "i8", "a3", "j8", "a5", "k8", "a7", "l8"}) {
                tapCell(cell);
                waitTurn();
            }
            waitMs(3000);
            expectReadable("won-" + tag);
            tapButton("review");
            waitMs(800);
            stage::Director::getInstance()->keyPressed(stage::KeyCode::N);
            stage::Director::getInstance()->keyReleased(stage::KeyCode::N);
            waitMs(800);
            expectReadable("review-" + tag);
        } else {
            // Every line holds both: nobody can win, and the draw is offered.
            for (const char* cell : {"a1", "b1", "c2", "d2", "b3", "c3", "d4", "a4"}) {
                tapCell(cell);
                waitTurn();
            }
            waitMs(1200);
            expectReadable("nobody-can-win-" + tag);
            tapButton("offer_draw");
            waitMs(3000);
            expectReadable("drawn-" + tag);
        }
        shutDown();
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, TextContrastTest, ::testing::ValuesIn(kDesigns),
                         [](const auto& design) { return std::string(design.param.name); });

} // namespace
} // namespace menus_test
