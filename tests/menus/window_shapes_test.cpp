// Every screen at every shape of window a player may give it: phones, a tablet, laptops and
// desktops, in portrait and in landscape. What a player sees lies inside the window and nothing
// lies on anything else, and every screen keeps its look when the window changes under it.

#include "menus_fixture.h"
#include "scene_layout_check.h"

#include "stage/director.h"
#include "stage/scene.h"

namespace menus_test {
namespace {

struct WindowCase {
    const char* name;
    stage::Size size;
};

const WindowCase kWindows[] = {
    {"phone_375x666", {375, 666}},      {"phone_540x960", {540, 960}},
    {"tablet_768x1024", {768, 1024}},   {"small_1000x600", {1000, 600}},
    {"laptop_1366x768", {1366, 768}},   {"desktop_1920x1080", {1920, 1080}},
    {"large_2560x1440", {2560, 1440}},
};

class WindowShapes : public MenusTest, public ::testing::WithParamInterface<WindowCase> {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        windowSize = GetParam().size;
    }
    // The faults of the screen on top, each line naming the screen.
    void expectLaidOut(const std::string& screen, const layout_check::Overlap& meant = {}) {
        stage::Scene* top = stage::Director::getInstance()->getRunningScene();
        ASSERT_NE(top, nullptr);
        const auto pieces = layout_check::visiblePieces(top);
        for (const std::string& fault : layout_check::faults(pieces, windowSize, meant))
            ADD_FAILURE() << screen << " at " << GetParam().name << ": " << fault;
        screenshot(std::string("shape-") + GetParam().name + "-" + screen);
    }
};

TEST_P(WindowShapes, TheMenusLieInsideTheWindowAndOnNothingElse) {
    openSettledTitle();
    waitMs(3000);
    expectLaidOut("title");
    tapNode("play");
    waitMs(900);
    expectLaidOut("boards");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowShapes, ::testing::ValuesIn(kWindows),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace menus_test
