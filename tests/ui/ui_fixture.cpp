/*
 * Gives the screen tests a small world of their own and takes it down again. SetUp connects the
 * fake back ends to the singletons, writes a sprite sheet and dummy fonts into a temporary folder,
 * fills the globals and builds a scene with a ProbeLayer in it. That scene does not run until
 * runLayer is called, after which advance moves time on. TearDown undoes the connections, because
 * the singletons and globals outlive the fixture that owns the objects they point to.
 */
#include "ui_fixture.h"

#include "app/globals.h"
#include "ui/button_scale.h"

#include <algorithm>
#include <string>

namespace ui_test {

namespace {

// Describes an untrimmed, unrotated frame, so the source size equals the frame size. The second
// row of the sheet comes out as {{0,64},{160,64}}. Sizes are cut to whole numbers.
std::string frameEntry(const std::string& name, stage::Size size, int x, int y) {
    const std::string w = std::to_string(static_cast<int>(size.width));
    const std::string h = std::to_string(static_cast<int>(size.height));
    return "<key>" + name + "</key><dict><key>frame</key><string>{{" + std::to_string(x) + "," +
           std::to_string(y) + "},{" + w + "," + h +
           "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
           "<key>sourceSize</key><string>{" +
           w + "," + h + "}</string></dict>";
}

// Each frame on a row of its own, so none overlaps another.
std::string testSheet() {
    // The heights add up to 672 and the widest picture is 324, so the rows fit the 512 x 1024
    // texture declared below. Check both when adding a frame.
    const std::vector<std::pair<std::string, stage::Size>> frames = {
        {"button_small", kButtonSmall},
        {"button_small_light", kButtonSmall},
        {"button_big", kButtonBig},
        {"button_big_light", kButtonBig},
        {"logo", kLogo},
        {"universe", kUniverse},
        {"qorv_logo", kQorvLogo},
        {"menu", kMenuBackground},
        {"OX-plain_focus", kFocusRing},
    };
    std::string entries;
    int y = 0;
    for (const auto& [name, size] : frames) {
        entries += frameEntry(name, size, 0, y);
        y += static_cast<int>(size.height);
    }
    // The size and the texture name here must agree with the sheet.png that SetUp writes next to
    // the plist.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           entries +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>size</key><string>{512,1024}</string><key>textureFileName</key>"
           "<string>sheet.png</string></dict></dict></plist>";
}

const char* const kCatalogue = R"(<text>
  <line id="back" ascii="Back"/>
  <line id="play" ascii="Play"/>
  <line id="stats" ascii="Statistics"/>
  <line id="options" ascii="Options"/>
  <line id="twoplayer" ascii="Two players"/>
</text>)";

} // namespace

void UiTest::SetUp() {
    stage::Director* director = stage::Director::getInstance();
    director->reset();
    director->setGraphics(&graphics);
    director->setFonts(&fonts);
    director->setFallbackFonts({});
    stage::FileUtils* files = stage::FileUtils::getInstance();
    files->setResourceRoots({folder.path()});
    files->setSearchPaths({});
    folder.write("ui/sheet.plist", testSheet());
    folder.write("ui/sheet.png", "picture 512 1024");
    folder.write("comic.ttf", "font");
    folder.write("arial.ttf", "font");
    // The cache is shared by the whole process, so frames left there under the same names must go
    // before this sheet is loaded.
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/sheet.plist"));

    // Tests work out positions from this size, such as the 270 half way through a 540 wide slide.
    setRenderSize(540, 960);
    system = std::make_unique<ScriptedSystem>(folder.path(), ScriptedAnswers{});
    g_system = system.get();
    text.parse(kCatalogue);
    g_text = &text;
    // At scale 1 the caption sizes follow straight from the picture: half of a 72 high button is
    // 36.
    setButtonScale(1.0f);

    scene = stage::Scene::create();
    layer = std::make_shared<ProbeLayer>();
    scene->addChild(layer);
}

// The scene objects are released while the fakes are still connected. Only then are the fakes
// taken out of the director, which would otherwise keep pointers to members about to be destroyed.
void UiTest::TearDown() {
    layer.reset();
    scene.reset();
    stage::Director* director = stage::Director::getInstance();
    director->reset();
    director->setGraphics(nullptr);
    director->setFonts(nullptr);
    stage::FileUtils::getInstance()->setResourceRoots({});
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    g_text = nullptr;
    g_system = nullptr;
    setButtonScale(1.0f);
}

void UiTest::setRenderSize(float width, float height) {
    stage::Director::getInstance()->setVisibleSize({width, height});
}

void UiTest::runLayer() {
    stage::Director::getInstance()->runWithScene(scene);
    // The zero-length frame makes the queued scene the running one while its actions stay at their
    // start.
    stage::Director::getInstance()->stepFrame(0);
}

// For 0.04 s it steps 1/60, 1/60 and then the remaining 0.0067. The small limit in the loop stops
// a rounding remainder from causing an extra frame; zero or a negative time steps nothing.
void UiTest::advance(float seconds) {
    constexpr float kFrame = 1.0f / 60;
    while (seconds > 1e-6f) {
        const float step = std::min(kFrame, seconds);
        stage::Director::getInstance()->stepFrame(step);
        seconds -= step;
    }
}

} // namespace ui_test
