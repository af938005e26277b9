// stage-demo: a few sprites, labels and a button drawn by the SDL back end.
//   stage-demo [--size WxH] [--screenshot out.png [--frames N]]
#include "stage/sdl/sdl_host.h"
#include "stage/sdl/swatch_sheet.h"
#include "stage/stage.h"

#include <cstdio>
#include <cstdlib>

namespace {

using namespace stage;

// Second resource root after the sheet's own folder, which lets the labels name their font files
// without a path.
const char* const kFontFolder = "/usr/share/fonts/truetype/liberation";

// The launch makes its own pictures, loads them as sprite frames and only then builds the scene,
// because each step needs the one before. From there the host runs the frames until something ends
// the director, which the scene's button does.
class DemoApp : public Application {
public:
    bool applicationDidFinishLaunching() override {
        // mkdtemp overwrites the six X's in place with the name it made, so this has to be a
        // writable array and not a pointer to a literal.
        char folder[] = "/tmp/stage-demo-XXXXXX";
        if (!mkdtemp(folder)) return false;
        // The ground is tiny and unmarked because it gets stretched over the whole view, where a
        // white band would cover the top quarter of the screen.
        const std::vector<sdl::Swatch> swatches = {
            {"red", 96, 96, {220, 40, 40, 255}},        {"green", 96, 96, {40, 180, 60, 255}},
            {"blue", 96, 96, {40, 80, 220, 255}},       {"bar", 300, 40, {240, 200, 40, 255}},
            {"ground", 8, 8, {30, 40, 60, 255}, false},
        };
        FileUtils::getInstance()->setResourceRoots({folder, kFontFolder});
        // The sheet is written by full path but loaded by bare name, so the roots must be set
        // first. The || keeps the order: the cache is asked for the sheet only once both of its
        // files exist.
        if (!sdl::writeSwatchSheet(folder, swatches) ||
            !SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"))
            return false;
        Director* director = Director::getInstance();
        director->setAnimationInterval(1.0 / 60);
        // buildScene uses its sprites without a null check, so it may run only after the sheet
        // with all five names has loaded.
        director->runWithScene(buildScene(director->getVisibleSize()));
        return true;
    }
    // The two handlers are a pair: a stop without the matching start would leave the scene frozen
    // after the window comes back.
    void applicationDidEnterBackground() override { Director::getInstance()->stopAnimation(); }
    void applicationWillEnterForeground() override { Director::getInstance()->startAnimation(); }

private:
    static std::shared_ptr<Scene> buildScene(Size size) {
        auto scene = Scene::create();
        auto ground = Sprite::createWithSpriteFrameName("ground");
        ground->setAnchorPoint({0, 0});
        // Scales the 8 by 8 swatch to the view, so 960 by 640 gives factors of 120 and 80. The
        // anchor moves to the corner because a sprite is anchored at its middle by default, which
        // would leave most of the ground outside the view.
        ground->setScale(size.width / 8, size.height / 8);
        // Smooth sampling at this scale would blend the transparent gap around the swatch into the
        // edges of the ground.
        ground->setSampling(Sampling::Nearest);
        scene->addChild(ground);

        const char* names[] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i) {
            auto sprite = Sprite::createWithSpriteFrameName(names[i]);
            // Puts the centres at 25, 50 and 75 percent of the width.
            sprite->setPosition(size.width * (0.25f + 0.25f * static_cast<float>(i)),
                                size.height * 0.8f);
            scene->addChild(sprite);
        }
        auto turning = Sprite::createWithSpriteFrameName("bar");
        turning->setPosition(size.width / 2, size.height * 0.55f);
        turning->setRotation(30);
        turning->setColor({120, 255, 255});
        scene->addChild(turning);
        // The bar rests at 30 degrees during the delay, and then turns to -30.
        turning->runAction(Sequence::create(DelayTime::create(1), RotateTo::create(1, -30)));

        auto faded = Sprite::createWithSpriteFrameName("red");
        // Sits 40 below the centre of the green swatch. Both are 96 high, so they overlap by 56
        // and the half opacity shows as a blend.
        faded->setPosition(size.width * 0.5f, size.height * 0.8f - 40);
        faded->setOpacity(128);
        faded->setGlobalZOrder(5);
        scene->addChild(faded);

        auto title =
            Label::createWithTTF("Stage demo", "LiberationSans-Bold.ttf", size.width * 0.1f);
        // A label that could not be made is left out, and the rest of the scene still appears.
        if (title) {
            title->setPosition(size.width / 2, size.height * 0.35f);
            title->setTextColor({255, 168, 0, 255});
            title->enableOutline({0, 0, 100, 255}, 4);
            scene->addChild(title);
        }
        auto wrapped =
            Label::createWithTTF("A longer caption that wraps onto several centred lines",
                                 "LiberationSans-Regular.ttf", size.width * 0.05f);
        if (wrapped) {
            wrapped->setMaxLineWidth(size.width * 0.6f);
            wrapped->setHorizontalAlignment(TextHAlignment::Center);
            wrapped->setPosition(size.width / 2, size.height * 0.22f);
            scene->addChild(wrapped);
        }
        auto menu = Menu::create();
        auto button = MenuItemSprite::create(Sprite::createWithSpriteFrameName("green"),
                                             Sprite::createWithSpriteFrameName("blue"), nullptr,
                                             [](MenuItem*) { Director::getInstance()->end(); });
        button->setPosition(size.width / 2, size.height * 0.08f);
        menu->addChild(button);
        scene->addChild(menu);
        return scene;
    }
};

} // namespace

// The app is created before the window opens because open needs its context attributes. A usage
// error and a failed start each print one line to stderr and return their own status; otherwise
// the status comes from run.
int main(int argc, char** argv) {
    sdl::HostOptions options;
    try {
        options = sdl::readHostOptions(base::CommandLine(
            base::argumentWords(argc, argv), base::joinOptions({sdl::kHostValueOptions}),
            base::joinOptions({sdl::kHostFlags})));
    } catch (const base::UsageError& error) {
        std::fprintf(stderr, "stage-demo: %s\n", error.what());
        return base::kUsageExitStatus;
    }
    sdl::SdlHost host(options);
    DemoApp app;
    if (!host.open("stage demo", app.glContextAttrs())) {
        std::fprintf(stderr, "stage-demo: %s\n", host.error().c_str());
        return 1;
    }
    return host.run(app);
}
