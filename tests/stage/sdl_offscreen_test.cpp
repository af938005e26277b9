/*
 * Runs the real SDL host, renderer, picture loader and fonts without a display, and judges them by
 * what comes out: pixels of saved screenshots, input events as listeners receive them, and effects
 * as the recording audio gets them. OffscreenTest opens a 200x300 host for each test and points
 * the shared FileUtils at a scratch folder, where most tests write a small sheet of coloured
 * swatches and load it into the shared SpriteFrameCache. A scene then goes through runWithScene, a
 * step and a draw before its picture is read. The cache holds textures of the host's renderer, so
 * the usual order is to empty it before the host goes.
 */
#include "fakes.h"
#include "stage/recording_audio.h"
#include "stage/sdl/sdl_graphics.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sdl/swatch_sheet.h"
#include "stage/stage.h"
#include "surface_pixel.h"

#include <SDL_image.h>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace stage::test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with a macro of its own, while Clang answers through
// __has_feature, so both have to be asked.
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
constexpr bool kAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kAddressSanitizer = false;
#endif

using stagetest::Pixel;

class OffscreenTest : public ::testing::Test {
protected:
    // The director, FileUtils and the frame cache outlive each test, so what an earlier test left
    // in them is cleared here. The failed assertion on open() keeps the test body from running
    // without a host.
    void SetUp() override {
        Director::getInstance()->reset();
        sdl::HostOptions options;
        options.size = {200, 300};
        options.offscreen = true;
        host = std::make_unique<sdl::SdlHost>(options);
        ASSERT_TRUE(host->open("test")) << host->error();
        // The second root supplies LiberationSans-Bold.ttf from the system's fonts; tests that
        // make labels with it need that folder to exist.
        FileUtils::getInstance()->setResourceRoots(
            {folder.path(), "/usr/share/fonts/truetype/liberation"});
        FileUtils::getInstance()->setSearchPaths({});
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    }
    void TearDown() override {
        // Lets go of the sheets while the renderer that made their textures is still there.
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        host.reset();
        FileUtils::getInstance()->setResourceRoots({});
    }
    // Takes y from the bottom, as the scene does, so that checks can use the same coordinates as
    // setPosition.
    static Pixel at(SDL_Surface* surface, int x, int yFromBottom) {
        return stagetest::pixelAt(surface, x, yFromBottom);
    }
    // The sheet's 4x4 "ground" stretched over the whole 200x300 picture.
    static Sprite* addGround(Node& scene) {
        // 4 x 50 is 200 and 4 x 75 is 300, which fills the picture from its corner. The raw
        // pointer is taken before the move and stays valid only as long as the scene keeps the
        // child.
        auto ground = Sprite::createWithSpriteFrameName("ground");
        ground->setAnchorPoint({0, 0});
        ground->setScale(50, 75);
        Sprite* made = ground.get();
        scene.addChild(std::move(ground));
        return made;
    }
    // A tolerance of 8 a channel allows for rounding in blending and sampling.
    static void expectNear(Pixel got, Pixel want, const char* where) {
        EXPECT_NEAR(got.r, want.r, 8) << where;
        EXPECT_NEAR(got.g, want.g, 8) << where;
        EXPECT_NEAR(got.b, want.b, 8) << where;
    }

    TempFolder folder;
    std::unique_ptr<sdl::SdlHost> host;
};

TEST_F(OffscreenTest, ScreenshotShowsSpritesInOrderTurnedTintedAndALabel) {
    ASSERT_TRUE(
        sdl::writeSwatchSheet(folder.path(), {{"red", 40, 40, {255, 0, 0, 255}, false},
                                              {"green", 40, 40, {0, 255, 0, 255}, false},
                                              {"white", 60, 20, {255, 255, 255, 255}, false},
                                              {"ground", 4, 4, {0, 0, 64, 255}, false}}));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    auto scene = Scene::create();
    // One source pixel covers 50x75 screen pixels here, so smooth sampling would blend the frame's
    // transparent border far into the picture, as far as the pixel at (5, 5) checked below.
    addGround(*scene)->setSampling(Sampling::Nearest);
    // Red over green where they overlap, though green was added later: its global z is lower.
    auto red = Sprite::createWithSpriteFrameName("red");
    // Red covers x 20 to 60 and green 40 to 80. The checks at x 30, 50 and 70 therefore hit red
    // alone, the overlap and green alone.
    red->setPosition(40, 250);
    red->setGlobalZOrder(2);
    auto green = Sprite::createWithSpriteFrameName("green");
    green->setPosition(60, 250);
    green->setGlobalZOrder(1);
    scene->addChild(red);
    scene->addChild(green);
    // A 60x20 bar turned a quarter: it stands 20 wide and 60 tall around (150, 200).
    auto bar = Sprite::createWithSpriteFrameName("white");
    bar->setPosition(150, 200);
    bar->setRotation(90);
    bar->setColor({255, 255, 0});
    scene->addChild(bar);
    auto half = Sprite::createWithSpriteFrameName("white");
    half->setPosition(40, 150);
    // Half-opaque white over the ground (0, 0, 64) gives 128 for red and green, and 128 plus about
    // half of 64, or 160, for blue.
    half->setOpacity(128);
    scene->addChild(half);
    auto label = Label::createWithTTF("OK", "LiberationSans-Bold.ttf", 40);
    ASSERT_NE(label, nullptr);
    label->setTextColor({255, 255, 255, 255});
    label->enableOutline({255, 0, 255, 255}, 3);
    // Anchored at its corner, the label's box starts at (20, 20), which is where the pixel scan
    // below begins.
    label->setAnchorPoint({0, 0});
    label->setPosition(20, 20);
    scene->addChild(label);

    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->stepFrame(0);
    director->drawScene();
    const std::string shot = folder.file("shot.png");
    ASSERT_TRUE(host->saveScreenshot(shot));
    SDL_Surface* image = IMG_Load(shot.c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 200);
    EXPECT_EQ(image->h, 300);
    expectNear(at(image, 5, 5), {0, 0, 64}, "ground");
    expectNear(at(image, 30, 250), {255, 0, 0}, "red alone");
    expectNear(at(image, 50, 250), {255, 0, 0}, "red above green");
    expectNear(at(image, 70, 250), {0, 255, 0}, "green alone");
    // The turned bar spans x 140 to 160 and y 170 to 230, so this point and the next are covered
    // only if it was turned. (175, 200) would be covered only if it was not.
    expectNear(at(image, 150, 225), {255, 255, 0}, "turned bar, high");
    expectNear(at(image, 150, 175), {255, 255, 0}, "turned bar, low");
    expectNear(at(image, 175, 200), {0, 0, 64}, "beside the turned bar");
    expectNear(at(image, 40, 150), {128, 128, 160}, "half-transparent white over the ground");

    // Somewhere in the label's box there is white text and magenta outline.
    const Size size = label->getContentSize();
    bool text = false, outline = false;
    for (int y = 20; y < 20 + static_cast<int>(size.height); ++y)
        for (int x = 20; x < 20 + static_cast<int>(size.width); ++x) {
            const Pixel p = at(image, x, y);
            // The thresholds accept nearly pure white and magenta; the blended pixels at a
            // letter's edge and the dark blue ground match neither.
            text = text || (p.r > 240 && p.g > 240 && p.b > 240);
            outline = outline || (p.r > 240 && p.g < 20 && p.b > 240);
        }
    EXPECT_TRUE(text);
    EXPECT_TRUE(outline);
    SDL_FreeSurface(image);
}

// The picture a frame leaves, read back from the renderer.
std::vector<std::uint8_t> pictureOf(sdl::SdlHost& host, const std::string& file) {
    // An empty result stands for a screenshot that could not be saved or loaded, and callers have
    // to check for it: two empty pictures would compare as equal.
    if (!host.saveScreenshot(file)) return {};
    SDL_Surface* image = IMG_Load(file.c_str());
    if (!image) return {};
    // Brings the picture to one fixed byte order, four bytes a pixel, whatever format the loader
    // chose.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(image);
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so only width x 4 bytes of each are copied; padding could differ
        // between two pictures that look the same.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
        bytes.insert(bytes.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return bytes;
}

// Frames that redraw only what moved leave the picture a whole redraw gives, frame by frame:
// a sprite sliding over others and leaving them, one fading, one turning, a text changing.
TEST_F(OffscreenTest, RedrawingOnlyWhatChangedLeavesTheWholePicture) {
    // The white swatch is translucent: a part drawn again over its old image without clearing
    // would come out denser and show up in the comparison.
    ASSERT_TRUE(
        sdl::writeSwatchSheet(folder.path(), {{"red", 40, 40, {255, 0, 0, 255}, false},
                                              {"green", 30, 50, {0, 255, 0, 255}, false},
                                              {"white", 60, 20, {255, 255, 255, 200}, false},
                                              {"ground", 4, 4, {0, 0, 64, 255}, false}}));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    auto scene = Scene::create();
    addGround(*scene);
    auto under = Sprite::createWithSpriteFrameName("green");
    under->setPosition(100, 150);
    scene->addChild(under);
    auto slider = Sprite::createWithSpriteFrameName("red");
    // Fractional positions put the sprite's edges between pixels, where an area rounded too
    // tightly would leave a trace behind.
    slider->setPosition(20.5f, 140.25f);
    slider->setGlobalZOrder(1);
    scene->addChild(slider);
    auto fader = Sprite::createWithSpriteFrameName("white");
    fader->setPosition(60, 60);
    scene->addChild(fader);
    auto turner = Sprite::createWithSpriteFrameName("white");
    turner->setPosition(150, 240);
    scene->addChild(turner);
    auto label = Label::createWithTTF("1", "LiberationSans-Bold.ttf", 24);
    ASSERT_NE(label, nullptr);
    label->setPosition(100, 270);
    scene->addChild(label);
    // At 60 steps a second the slide lasts 30 frames, the fade 24 and the turn 36, so the frames
    // go from several changes at once down to none.
    slider->runAction(MoveBy::create(0.5f, {157.3f, 11.1f}));
    fader->runAction(FadeOut::create(0.4f));
    turner->runAction(RotateTo::create(0.6f, 75));

    Director* director = Director::getInstance();
    director->runWithScene(scene);
    director->stepFrame(0);
    director->drawScene();
    int partial = 0;
    for (int frame = 1; frame <= 40; ++frame) {
        if (frame % 10 == 0) label->setString(std::to_string(frame));
        director->stepFrame(1.0f / 60);
        if (director->drawSceneIfChanged()) ++partial;
        // Has to be read before the whole redraw below, which replaces the kept picture. That
        // redraw also becomes the base for the next frame, so each frame is judged alone and
        // errors do not add up.
        const auto kept = pictureOf(*host, folder.file("kept.png"));
        director->drawScene();
        const auto whole = pictureOf(*host, folder.file("whole.png"));
        ASSERT_FALSE(whole.empty());
        ASSERT_EQ(kept.size(), whole.size());
        std::size_t differing = 0;
        // Adds one for each byte that differs; not a single one is allowed.
        for (std::size_t i = 0; i < whole.size(); ++i) differing += kept[i] != whole[i];
        ASSERT_EQ(differing, 0u) << "bytes differ at frame " << frame;
    }
    // The texts set at frames 10, 20 and 30 fall within the turning. Frames 37 to 39 change
    // nothing, and frame 40 brings the last text: 36 + 1.
    EXPECT_EQ(partial, 37) << "36 frames of turning, and the last text";
}

// In a window SDL queues draws and reads a texture's sampling only when they run: a sprite
// drawn with nearest sampling must stay sharp when a later sprite of the same sheet is smooth.
TEST(WindowRenderer, SamplingIsPerSpriteEvenWithinOneSheet) {
    if (kAddressSanitizer) GTEST_SKIP() << "the GL drivers SDL loads for a window leak at exit";
    // The variable is read when SDL starts its video, so it is set before the host opens; this
    // driver gives a window without a display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Director::getInstance()->reset();
    TempFolder folder;
    {
        // The inner scope destroys the host before the roots and the driver variable are changed
        // for whatever runs next.
        sdl::HostOptions options;
        options.size = {100, 100};
        sdl::SdlHost host(options);
        ASSERT_TRUE(host.open("test")) << host.error();
        FileUtils::getInstance()->setResourceRoots({folder.path()});
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        ASSERT_TRUE(sdl::writeSwatchSheet(folder.path(), {{"dot", 4, 4, {255, 0, 0, 255}, false}}));
        ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
        auto scene = Scene::create();
        auto sharp = Sprite::createWithSpriteFrameName("dot");
        sharp->setAnchorPoint({0, 0});
        sharp->setScale(20); // 80 x 80 from the corner
        sharp->setSampling(Sampling::Nearest);
        auto smooth = Sprite::createWithSpriteFrameName("dot");
        // Covers 93 to 97 on both axes, well away from the sampled pixel, and is added after the
        // sharp sprite although both use the same texture.
        smooth->setPosition(95, 95);
        scene->addChild(sharp);
        scene->addChild(smooth);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame(0);
        Director::getInstance()->drawScene();
        const std::string shot = folder.file("shot.png");
        ASSERT_TRUE(host.saveScreenshot(shot));
        SDL_Surface* image = IMG_Load(shot.c_str());
        ASSERT_NE(image, nullptr);
        // Packed ARGB puts red in bits 16 to 23 of the 32-bit value on either byte order, which
        // the shift below relies on.
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(image, SDL_PIXELFORMAT_ARGB8888, 0);
        // One pixel inside the sharp sprite's edge: a smoothed edge would be darkened by the
        // transparent border around the frame.
        const auto* row = static_cast<const Uint8*>(rgb->pixels) + (100 - 1 - 1) * rgb->pitch;
        Uint32 pixel = 0;
        // Column 78 and row 98, which is y 1 from the bottom, lie just inside the square of 80.
        // Each source pixel is 20 screen pixels wide, so smoothing would reach about 10 pixels in
        // from the edge.
        std::memcpy(&pixel, row + 78 * 4, 4);
        EXPECT_EQ((pixel >> 16) & 0xFF, 255u);
        SDL_FreeSurface(rgb);
        SDL_FreeSurface(image);
        SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    }
    FileUtils::getInstance()->setResourceRoots({});
    setenv("SDL_VIDEODRIVER", "dummy", 1);
}

TEST_F(OffscreenTest, PicturesKeptPastTheBackEndAreEmptiedWithIt) {
    ASSERT_TRUE(sdl::writeSwatchSheet(folder.path(), {{"dot", 4, 4, {255, 0, 0, 255}}}));
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist"));
    // This shared pointer keeps the frame and its texture object alive beyond the host, so the raw
    // pointer taken next stays valid.
    const auto frame = SpriteFrameCache::getInstance()->getSpriteFrameByName("dot");
    const auto* texture = dynamic_cast<const sdl::SdlTexture*>(frame->texture->drawable());
    ASSERT_NE(texture, nullptr);
    EXPECT_NE(texture->handle(), nullptr);
    host.reset(); // the renderer and every texture it made are gone
    // Destroying an SDL renderer frees its textures as well. The handle has to be null by now, or
    // releasing the object later would free the same texture twice.
    EXPECT_EQ(texture->handle(), nullptr);
    SpriteFrameCache::getInstance()->removeAllSpriteFrames();
}

// A PNG file of exactly the signature and header chunk, claiming any size: decoding it would
// first allocate the claimed pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
    // The explicit length keeps the zero bytes inside the literal. The header's stated length,
    // 0x0d, is 13: four bytes each for width and height and the five appended after them.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: 20000 is 0x4E20 and is written as 00 00 4E
    // 20.
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            png += static_cast<char>(value >> shift & 0xFF);
    png += std::string("\x08\x06\0\0\0", 5);                        // 8-bit RGBA
    png += std::string("\0\0\0\0\0\0\0\0IEND\xae\x42\x60\x82", 16); // no data at all
    return png;
}

TEST_F(OffscreenTest, PicturesBeyondTheLargestTextureAreRefusedBeforeDecoding) {
    // The limit depends on the renderer in use, so the cases below are built from it and not from
    // a fixed size.
    const unsigned largest = host->graphics().largestPicture();
    EXPECT_LE(largest, sdl::SdlGraphics::kPictureCap);
    EXPECT_GE(largest, 2048u) << "the game's own sheets must fit";
    struct Case {
        const char* name;
        std::function<bool(const std::string&)> write;
        bool loads;
    };
    // The returned function makes the picture only when called. Two pixels in the other direction
    // keep the surface small even at the largest width. Freeing a null surface does nothing, so a
    // failed creation ends as a plain false.
    const auto surfaceOf = [](int width, int height) {
        return [width, height](const std::string& path) {
            SDL_Surface* s =
                SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            const bool saved = s && IMG_SavePNG(s, path.c_str()) == 0;
            SDL_FreeSurface(s);
            return saved;
        };
    };
    const auto bytes = [this](std::string text) {
        return [this, text](const std::string& path) {
            // folder.write takes a name relative to the folder, so the folder's path and the slash
            // after it are cut off.
            folder.write(path.substr(folder.path().size() + 1), text);
            return true;
        };
    };
    // The exact limit loads and one pixel more in either direction does not. Decoding 20000 x
    // 20000 at four bytes a pixel would take 1.6 GB, and 0xFFFFFFFF read as a signed number would
    // be -1, which passes a check for an upper limit only.
    const Case cases[] = {
        {"largest.png", surfaceOf(static_cast<int>(largest), 2), true},
        {"one_wider.png", surfaceOf(static_cast<int>(largest) + 1, 2), false},
        {"one_higher.png", surfaceOf(2, static_cast<int>(largest) + 1), false},
        {"claims_20000.png", bytes(pngClaiming(20000, 20000)), false},
        {"claims_4_billion.png", bytes(pngClaiming(0xFFFFFFFFu, 1)), false},
        {"claims_nothing.png", bytes(pngClaiming(0, 0)), false},
        {"not_a_png.png", bytes("GIF89a and then some more bytes"), false},
    };
    std::vector<std::string> paths;
    for (const Case& c : cases) {
        const std::string path = folder.file(c.name);
        ASSERT_TRUE(c.write(path)) << c.name;
        EXPECT_EQ(host->graphics().loadTexture(path) != nullptr, c.loads) << c.name;
        paths.push_back(path);
    }
    // Measured for a sheet, and decoded off the drawing thread, each is refused or taken just
    // the same.
    const PictureDecoder decoder = host->graphics().pictureDecoder();
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(host->graphics().pictureSize(paths[i]).has_value(), cases[i].loads)
            << cases[i].name << " measured";
        std::unique_ptr<DecodedPicture> decoded;
        // Joined at once: the thread writes through a reference to decoded, and the join makes its
        // result visible before the upload reads it.
        std::thread([&] { decoded = decoder(paths[i]); }).join();
        // The upload is back on this thread. For a refused picture it must give no texture,
        // whatever the decoder handed over.
        EXPECT_EQ(host->graphics().uploadPicture(std::move(decoded)) != nullptr, cases[i].loads)
            << cases[i].name << " decoded on another thread";
    }
}

// A sheet is measured when it is added and decoded when first drawn: a picture that changed in
// between, to one too large or of another size, is refused then, and draws nothing.
TEST_F(OffscreenTest, APictureThatChangedBeforeItsFirstFrameIsRefusedThen) {
    SpriteFrameCache& cache = *SpriteFrameCache::getInstance();
    const unsigned largest = host->graphics().largestPicture();
    // 0: the picture as it was measured; then one too wide, and one of another size.
    for (const int width : {0, static_cast<int>(largest) + 1, 8}) {
        cache.removeAllSpriteFrames();
        ASSERT_TRUE(sdl::writeSwatchSheet(folder.path(), {{"red", 40, 40, {255, 0, 0, 255}}}));
        ASSERT_TRUE(cache.addSpriteFramesWithFile("sheet.plist"));
        EXPECT_EQ(cache.loadedPictureCount(), 0u) << "measured, not decoded";
        // Replaces only the picture; the sheet's description still has the size that was measured.
        // A width of 8 is well within the limit, so that case can be refused only for not
        // matching.
        if (width > 0) {
            SDL_Surface* other =
                SDL_CreateRGBSurfaceWithFormat(0, width, 2, 32, SDL_PIXELFORMAT_RGBA32);
            ASSERT_EQ(IMG_SavePNG(other, folder.file("sheet.png").c_str()), 0);
            SDL_FreeSurface(other);
        }
        auto scene = Scene::create();
        scene->addChild(Sprite::createWithSpriteFrameName("red"));
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->stepFrame(0);
        Director::getInstance()->drawScene();
        // Drawing is what loads the picture, so the count is read afterwards: 1 for the untouched
        // picture, 0 for both replaced ones.
        EXPECT_EQ(cache.loadedPictureCount(), width == 0 ? 1u : 0u) << width;
        Director::getInstance()->reset();
    }
}

TEST_F(OffscreenTest, SeveralSheetsLoadTogetherAndTheOnesThatCannotAreNamed) {
    std::filesystem::create_directories(folder.file("a"));
    std::filesystem::create_directories(folder.file("b"));
    ASSERT_TRUE(sdl::writeSwatchSheet(folder.file("a"), {{"red", 8, 8, {255, 0, 0, 255}, false}}));
    ASSERT_TRUE(
        sdl::writeSwatchSheet(folder.file("b"), {{"green", 8, 8, {0, 255, 0, 255}, false}}));
    // The missing sheet stands between two good ones, so stopping at the first failure would lose
    // "green". Failures come back under the names they were asked for.
    const std::vector<std::string> failed =
        SpriteFrameCache::getInstance()->addSpriteFramesWithFiles(
            {"a/sheet.plist", "missing/sheet.plist", "b/sheet.plist"});
    EXPECT_EQ(failed, std::vector<std::string>{"missing/sheet.plist"});
    for (const char* frame : {"red", "green"})
        EXPECT_NE(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame), nullptr) << frame;
}

TEST_F(OffscreenTest, LabelWithAMissingOrBrokenFontIsNull) {
    // This file exists and can be read, so it fails when opened as a font, unlike nothing.ttf,
    // which fails at the lookup.
    folder.write("broken.ttf", "this is not a font");
    EXPECT_EQ(Label::createWithTTF("x", "nothing.ttf", 20), nullptr);
    EXPECT_EQ(Label::createWithTTF("x", "broken.ttf", 20), nullptr);
    auto real = Label::createWithTTF("wide enough text", "LiberationSans-Bold.ttf", 20);
    ASSERT_NE(real, nullptr);
    // At size 20 the text does not fit a box of 60 by 30, so Shrink has to pick a smaller size and
    // still report that the layout fits.
    real->setDimensions(60, 30);
    real->setOverflow(Overflow::Shrink);
    EXPECT_LT(real->getRenderedFontSize(), 20);
    EXPECT_TRUE(real->getLayout().fits);
}

// Keeps the life-cycle calls in the order they come, so that a repeated or missing one shows in a
// comparison of the whole log.
struct LifeLog : Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { log.push_back("background"); }
    void applicationWillEnterForeground() override { log.push_back("foreground"); }
    std::vector<std::string> log;
};

TEST_F(OffscreenTest, SdlInputBecomesOneTouchTheBackKeyAndLifeCycleCalls) {
    auto scene = Scene::create();
    std::vector<std::string> seen;
    auto touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [&](const Touch& t) {
        seen.push_back("began " + std::to_string(int(t.location.x)) + "," +
                       std::to_string(int(t.location.y)));
        return true;
    };
    touches->onTouchEnded = [&](const Touch& t) {
        seen.push_back("ended " + std::to_string(int(t.location.x)) + "," +
                       std::to_string(int(t.location.y)));
    };
    auto keys = EventListenerKeyboard::create();
    keys->onKeyReleased = [&](KeyCode k) {
        seen.push_back("key " + std::to_string(static_cast<int>(k)));
    };
    scene->addEventListener(touches);
    scene->addEventListener(keys);
    Director::getInstance()->runWithScene(scene);
    Director::getInstance()->stepFrame(0);

    // SDL copies the event into its queue, so one variable can be changed and pushed again.
    auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL counts y from the top and the scene from the bottom: 20 in a window 300 high arrives as
    // 280.
    e.button.x = 10;
    e.button.y = 20;
    push(e);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    e = {};
    e.type = SDL_FINGERDOWN;
    // Finger positions are fractions of the window: 0.5 x 200 is 100, and 0.25 x 300 is 75 from
    // the top, or 225 from the bottom.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    push(e);
    e.type = SDL_FINGERUP;
    push(e);
    // Keys the game has no use for (q, Ctrl alone, Ctrl+A) reach nobody; Ctrl with a letter
    // is a key of its own.
    const std::pair<SDL_Keycode, Uint16> presses[] = {
        {SDLK_ESCAPE, KMOD_NONE}, {SDLK_BACKSPACE, KMOD_NONE}, {SDLK_AC_BACK, KMOD_NONE},
        {SDLK_a, KMOD_NONE},      {SDLK_q, KMOD_NONE},         {SDLK_LCTRL, KMOD_LCTRL},
        {SDLK_a, KMOD_LCTRL},     {SDLK_n, KMOD_RCTRL},        {SDLK_F1, KMOD_NONE},
        {SDLK_TAB, KMOD_LSHIFT}};
    // Only releases are sent, since that is what the listener hears.
    for (const auto& [key, modifiers] : presses) {
        e = {};
        e.type = SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.keysym.mod = modifiers;
        push(e);
    }
    // A browser page's back gesture is the back key.
    sdl::SdlHost::pressBack();
    LifeLog app;
    // Losing the focus after being minimized must not report the background a second time, so
    // these three events give two entries.
    for (Uint8 change :
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED}) {
        e = {};
        e.type = SDL_WINDOWEVENT;
        e.window.event = change;
        push(e);
    }
    e = {};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    push(e);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    push(e);
    EXPECT_TRUE(host->pumpEvents(&app));
    // Escape, Backspace and the back key all arrive as 6. Then come A as 65, Ctrl+N as 17, F1 as
    // 20 and Tab as 14, and the last 6 is pressBack. The other three of the ten presses leave
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"began 10,280", "ended 10,280", "began 100,225",
                                              "ended 100,225", "key 6", "key 6", "key 6", "key 65",
                                              "key 17", "key 20", "key 14", "key 6"}));
    EXPECT_EQ(app.log,
              (std::vector<std::string>{"background", "foreground", "background", "foreground"}));
    e = {};
    e.type = SDL_QUIT;
    push(e);
    EXPECT_FALSE(host->pumpEvents(&app));
}

// A page being closed gets no next turn of the loop: the application hears of it as the event
// is sent, and only once.
TEST_F(OffscreenTest, TheEndOfTheProgramSendsTheApplicationToTheBackgroundAtOnce) {
    LifeLog app;
    ASSERT_TRUE(host->launch(app));
    SDL_Event e{};
    e.type = SDL_APP_TERMINATING;
    SDL_PushEvent(&e);
    // Read before pumpEvents is called, so the application must have been told while SDL_PushEvent
    // ran.
    EXPECT_EQ(app.log, std::vector<std::string>{"background"});
    // The event is still queued; pumping it must not send the application to the background again.
    EXPECT_TRUE(host->pumpEvents(&app));
    EXPECT_EQ(app.log, std::vector<std::string>{"background"});
}

// A page that was hidden gets no frames: it goes to the background as it is hidden, and comes
// back when it is shown again.
TEST_F(OffscreenTest, AHiddenWindowGoesToTheBackgroundAtOnceAndComesBackShown) {
    LifeLog app;
    ASSERT_TRUE(host->launch(app));
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_HIDDEN;
    SDL_PushEvent(&e);
    EXPECT_EQ(app.log, std::vector<std::string>{"background"});
    e.window.event = SDL_WINDOWEVENT_SHOWN;
    SDL_PushEvent(&e);
    // The hidden event waits in the queue too and must not add a second "background" ahead of the
    // return.
    EXPECT_TRUE(host->pumpEvents(&app));
    EXPECT_EQ(app.log, (std::vector<std::string>{"background", "foreground"}));
}

TEST_F(OffscreenTest, EffectsGoThroughTheSearchPathsToTheRecordingBackEnd) {
    folder.write("audio/select.mp3", "mp3");
    FileUtils::getInstance()->setSearchPaths({"audio"});
    AudioEngine* audio = AudioEngine::getInstance();
    // The cast to a reference throws if the host has another audio back end, which ends the test
    // before anything is compared.
    auto& recording = dynamic_cast<RecordingAudio&>(host->audio());
    // Above the range on purpose: the first effect has to arrive with a volume of 1.0.
    audio->setEffectsVolume(1.5f);
    EXPECT_GE(audio->playEffect("select.mp3", false, 1.0f, 1.0f, 1.0f), 0);
    EXPECT_EQ(audio->playEffect("missing.mp3"), -1);
    audio->setEffectsVolume(0.25f);
    audio->playEffect("select.mp3", true, 1.0f, 0.0f, 0.5f);
    // Two and not three: the missing file is turned away before it reaches the back end.
    ASSERT_EQ(recording.effects().size(), 2u);
    EXPECT_EQ(recording.effects()[0].path, folder.file("audio/select.mp3"));
    EXPECT_FLOAT_EQ(recording.effects()[0].volume, 1.0f);
    EXPECT_TRUE(recording.effects()[1].loop);
    // Volume and gain arrive as separate values, 0.25 and 0.5, and not as their product of 0.125.
    EXPECT_FLOAT_EQ(recording.effects()[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(recording.effects()[1].gain, 0.5f);
    audio->stopAllEffects();
    EXPECT_EQ(recording.stopCount(), 1);
}

TEST(HostOptions, SizeAndSwitches) {
    struct Case {
        const char* text;
        bool valid;
        Size size;
    };
    // Both sides must be present and positive, with nothing after them. The last case is well
    // formed and is refused for its width alone.
    const Case sizes[] = {
        {"540x960", true, {540, 960}}, {"1x1", true, {1, 1}},  {"540", false, {}},
        {"0x960", false, {}},          {"x960", false, {}},    {"540x-1", false, {}},
        {"540x960x2", false, {}},      {"99999x10", false, {}}};
    for (const auto& c : sizes) {
        const auto parsed = sdl::parseWindowSize(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, c.size) << c.text;
        }
    }
    const auto read = [](std::vector<std::string> words) {
        // Builds the command line from the host's own option lists, so the parser and
        // readHostOptions agree on which options take a value.
        return sdl::readHostOptions(base::CommandLine(words,
                                                      base::joinOptions({sdl::kHostValueOptions}),
                                                      base::joinOptions({sdl::kHostFlags})));
    };
    const auto options = read({"--size", "300x400", "--screenshot", "a.png", "--frames", "5"});
    EXPECT_EQ(options.size, (Size{300, 400}));
    EXPECT_TRUE(options.sizeGiven);
    EXPECT_TRUE(options.offscreen) << "a screenshot without --window runs offscreen";
    EXPECT_EQ(options.frames, 5);
    // An explicit --window outweighs the offscreen default that --screenshot brings.
    EXPECT_FALSE(read({"--screenshot", "a.png", "--window"}).offscreen);
    // Among these are a size that cannot be parsed, a frame count of zero and an option without
    // its value; each has to throw instead of falling back to a default.
    for (const auto& bad : std::vector<std::vector<std::string>>{
             {"--size", "big"}, {"--frames", "0"}, {"--frames"}, {"--data-dir", "d"}})
        EXPECT_THROW(read(bad), base::UsageError) << bad[0];
    EXPECT_EQ(read({}).size, (Size{540, 960}));
    EXPECT_FALSE(read({}).offscreen);
}

} // namespace
} // namespace stage::test
