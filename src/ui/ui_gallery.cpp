// ui-gallery: one screen built from the screen base, to look at: the menu background, the game's
// logo pair, a centred column of custom buttons, two captioned buttons
// (a long and a short caption) and the back button, all arriving with their entrance moves.
//   ui-gallery [--content DIR] [--size WxH] [--screenshot out.png [--frames N]]
// With a screenshot and no frame count, the picture is taken after 1.5 s, when every entrance
// has settled.
#include "app/globals.h"
#include "app/scripted_system.h"
#include "app/start_up.h"
#include "data/zanty_text.h"
#include "stage/sdl/sdl_host.h"
#include "stage/stage.h"
#include "ui/button_scale.h"
#include "ui/t_button.h"
#include "ui/t_layer.h"

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

// At 60 frames a second, 90 frames make 1.5 s. An entrance that ends later needs a larger count
// here, or the picture catches it half way.
constexpr int kSettledFrames = 90;

// The screen itself. It relies on what GalleryApp has set up before build() runs: g_system, the
// sprite sheets and the common button scale.
class GalleryLayer : public TLayer {
public:
    void build() {
        const float W = static_cast<float>(g_system->renderWidth());
        const float H = static_cast<float>(g_system->renderHeight());
        tileBackground("menu");
        addGameLogo(false);
        fadeInFromZero(m_gameLogo, 0.5f);
        fadeInFromZero(m_subtitleLogo, 0.5f);

        auto menu = stage::Menu::create();
        addChild(menu);
        const char* const column[] = {"play", "stats", "credits"};
        // Plain pointers are enough: the menu takes each button before its pointer is kept, and
        // the list is not used after build() returns.
        std::vector<stage::MenuItemSprite*> items;
        for (const char* textId : column) {
            auto item = createCustomButton("button_big", textId, true, BUTTON_COLOUR_4, 0);
            item->setScale(buttonScale());
            // Only the horizontal place is final here. The height stays 0 until computeRelatives
            // lays out the menu, which is why every button gets its registered tag inside this
            // loop.
            item->setPosition(W / 2, 0);
            item->setTag(getRefAndRegisterForCompute());
            menu->addChild(item);
            items.push_back(item.get());
        }
        computeRelatives(menu.get(), true, 0.5f, 0.05f, true);
        // The buttons enter alternately: the first from the left with 0, the second from the right
        // with 0.1, the third from the left with 0.2.
        for (std::size_t i = 0; i < items.size(); ++i)
            bounceIn(items[i], i % 2 ? BOUNCE_FROM_RIGHT : BOUNCE_FROM_LEFT,
                     0.1f * static_cast<float>(i));

        addCaptionedPair(*menu, H * 0.17f);
        // The callback is empty because there is no screen to go back to. The call has to come
        // before slideIn, which uses m_backButton.
        addBackButton(menu.get(), BUTTON_COLOUR_4, [] {});
        slideIn(m_backButton, BOUNCE_FROM_BOTTOM, 0.3f);
    }

private:
    // A long caption (20 bytes or more, the smaller font) beside a short one.
    void addCaptionedPair(stage::Menu& menu, float y) {
        auto longCaption = TButton::create("button_big", "reset15", true, 0, false, false);
        auto shortCaption = TButton::create("button_big", "ok", true, 0, false, false);
        // GalleryApp scales the same picture to 40 % of the width, so 0.8 of that makes each of
        // these 32 %, and the two together take 64 % of a row.
        for (const auto& button : {longCaption, shortCaption}) {
            button->setScale(buttonScale() * 0.8f);
            button->setPositionY(y);
            menu.addChild(button);
        }
        // The loop set only the height. The horizontal place comes from here, one button on each
        // side of the centre line.
        setRelativeToVerticalCentre(longCaption.get(), LEFT_OF_CENTRE, 0.05f);
        setRelativeToVerticalCentre(shortCaption.get(), RIGHT_OF_CENTRE, 0.05f);
        flyIn(longCaption.get(), BOUNCE_FROM_BOTTOM, 0.2f);
        flyIn(shortCaption.get(), BOUNCE_FROM_BOTTOM, 0.3f);
    }
};

// Owns the system and the texts that g_system and g_text point to, so it must outlive every use of
// those globals. main clears them before the app is destroyed.
class GalleryApp : public stage::Application {
public:
    explicit GalleryApp(std::string contentRoot) : m_contentRoot(std::move(contentRoot)) {}

    // The steps depend on each other: the search paths need the system's render size, the
    // measuring sprite needs the loaded sheets, and the layer needs all of these and the button
    // scale. A sheet that cannot be loaded ends the launch with false.
    bool applicationDidFinishLaunching() override {
        stage::Director* director = stage::Director::getInstance();
        const stage::Size size = director->getVisibleSize();
        m_system = std::make_unique<ScriptedSystem>("", ScriptedAnswers{});
        g_system = m_system.get();
        stage::FileUtils* files = stage::FileUtils::getInstance();
        files->setResourceRoots({m_contentRoot});
        files->setSearchPaths(
            {chooseResolutionFolder(g_system->renderWidth(), g_system->renderHeight(),
                                    g_system->screenDpi()),
             "fonts", "audio", "globals"});
        m_text.loadTextFile(kEnglish);
        g_text = &m_text;
        for (const char* sheet : {"background-0", "ui", "promo"})
            if (!g_system->initSpriteSheet(sheet)) {
                std::fprintf(stderr, "ui-gallery: no sheet %s under %s\n", sheet,
                             m_contentRoot.c_str());
                return false;
            }
        // As the title screen does: a big button spans 40 % of the width.
        auto big = stage::Sprite::createWithSpriteFrameName("button_big");
        // The sprite serves only to measure the unscaled picture. With a visible width of 540 and
        // a picture 432 wide the scale is 0.4 * 540 / 432 = 0.5, which shows it 216 wide.
        setButtonScale(0.4f * size.width / big->getContentSize().width);

        auto scene = stage::Scene::create();
        auto layer = std::make_shared<GalleryLayer>();
        scene->addChild(layer);
        // Called once the layer is in the scene and the button scale is set, since build() reads
        // buttonScale() for every button.
        layer->build();
        director->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {
        stage::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        stage::Director::getInstance()->startAnimation();
    }

private:
    std::string m_contentRoot;
    // Empty until launch; g_system borrows this pointer and never owns it.
    std::unique_ptr<ScriptedSystem> m_system;
    ZantyText m_text;
};

constexpr std::array<std::string_view, 1> kGalleryValueOptions{"content"};

} // namespace

int main(int argc, char** argv) {
    stage::sdl::HostOptions options;
    // The folder named at build time serves unless --content replaces it.
    std::string content = VAV_CONTENT_ROOT;
    try {
        const base::CommandLine line(
            base::argumentWords(argc, argv),
            base::joinOptions({stage::sdl::kHostValueOptions, kGalleryValueOptions}),
            base::joinOptions({stage::sdl::kHostFlags}));
        options = stage::sdl::readHostOptions(line);
        content = line.text("content").value_or(content);
    } catch (const base::UsageError& error) {
        std::fprintf(stderr, "ui-gallery: %s\n", error.what());
        return base::kUsageExitStatus;
    }
    // A count of 0 stands for none given, so --frames 0 also gets the settled picture. Without a
    // screenshot the count is left alone.
    if (!options.screenshot.empty() && options.frames == 0) options.frames = kSettledFrames;
    GalleryApp app(content);
    stage::sdl::SdlHost host(options);
    if (!host.open("ui gallery", app.glContextAttrs())) {
        std::fprintf(stderr, "ui-gallery: %s\n", host.error().c_str());
        return 1;
    }
    const int status = host.run(app);
    // The director is reset while the app and both globals are still there, so whatever the scene
    // does as it goes can still reach the system and the texts.
    stage::Director::getInstance()->reset();
    g_text = nullptr;
    g_system = nullptr;
    return status;
}
