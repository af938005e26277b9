/*
 * These tests turn small pieces of plist text into sprite sheets and check the result at three
 * depths: what the parser returns, what the shared frame cache holds, and what quads reach the
 * recording graphics. The parser tests pass strings straight in. The cache tests write pictures
 * and plists into a folder, add the sheets to the cache, create sprites by frame name, run a scene
 * and read the last drawn frame. Cache, search paths and director are process-wide objects, so
 * within a test the order is files first, then search paths, sheets, sprites and drawing.
 */
#include "stage/sliced_sprite.h"
#include "stage/sprite_sheet.h"
#include "stage_fixture.h"

#include <string>

namespace stage::test {
namespace {

// The arguments go into the XML unescaped, and rotated is a whole element instead of a bool, so a
// test can put a string where a flag belongs. The source size stays 96 by 96 unless given,
// whatever the rectangle's size.
std::string frameEntry(const std::string& name, const std::string& rect,
                       const std::string& rotated = "<false/>", const std::string& offset = "{0,0}",
                       const std::string& source = "{96,96}") {
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>" + offset + "</string><key>rotated</key>" + rotated +
           "<key>sourceSize</key><string>" + source + "</string></dict>";
}

// The frames text is pasted in as it is, so callers can concatenate entries, repeat them or break
// them. Cache tests rely on the default texture name: their picture has to be called sheet.png and
// lie beside the plist.
std::string sheetXml(const std::string& frames, const std::string& size = "{1024,512}",
                     const std::string& texture = "sheet.png") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>size</key><string>" +
           size + "</string><key>textureFileName</key><string>" + texture +
           "</string></dict></dict></plist>";
}

TEST(SpriteSheet, ReadsFramesWithRotationAndOffset) {
    // The second entry has spaces between its braces and numbers, which the parser has to accept.
    // Its offset is fractional and negative, and its source size is larger than its rectangle, so
    // mixing up the fields would show.
    const auto sheet = parseSpriteSheet(sheetXml(
        frameEntry("OX-plain_O-0", "{{2,2},{96,96}}") +
        frameEntry("turned", "{ {100, 2} , {40, 20} }", "<true/>", "{1.5,-2}", "{44,24}")));
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->textureFileName, "sheet.png");
    EXPECT_EQ(sheet->textureSize, (Size{1024, 512}));
    // Frames come back in document order, which the indexed checks below depend on. The assertion
    // stops the test before they could read past the end.
    ASSERT_EQ(sheet->frames.size(), 2u);
    EXPECT_EQ(sheet->frames[0].name, "OX-plain_O-0");
    EXPECT_EQ(sheet->frames[0].rect, (Rect{{2, 2}, {96, 96}}));
    EXPECT_FALSE(sheet->frames[0].rotated);
    EXPECT_TRUE(sheet->frames[1].rotated);
    EXPECT_EQ(sheet->frames[1].offset, (Vec2{1.5f, -2}));
    EXPECT_EQ(sheet->frames[1].sourceSize, (Size{44, 24}));
}

TEST(SpriteSheet, ReadsASheetOfManyFrames) {
    std::string frames;
    // The frames lie side by side, 3 pixels apart, so the last starts at 299 * 3 = 897 and ends at
    // 900, inside the default width of 1024. A wider step could push frames off the sheet and have
    // it refused for that instead.
    for (int i = 0; i < 300; ++i)
        frames += frameEntry("f" + std::to_string(i), "{{" + std::to_string(i * 3) + ",0},{3,3}}");
    const auto sheet = parseSpriteSheet(sheetXml(frames));
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(sheet->frames.size(), 300u);
}

TEST(SpriteSheet, BrokenSheetsAreRefused) {
    // A valid entry shared by the cases, so that those using it go wrong somewhere other than in
    // this frame.
    const std::string good = frameEntry("a", "{{0,0},{10,10}}");
    struct Case {
        const char* title;
        std::string xml;
    };
    // Edge cases are measured against the 1024 by 512 default: 1020 + 10 = 1030 passes the right
    // edge. The rotated 20 by 10 frame takes 20 pixels of height, so 500 + 20 = 520 passes the
    // bottom, while unturned it would end at 510 and fit. The cut at 200 characters falls inside
    // the first frame's key. The zero byte is built with a counted string, because a plain literal
    // would end there.
    const Case cases[] = {
        {"empty", ""},
        {"not xml", "frames: a"},
        {"unclosed tag", sheetXml(good).substr(0, 200)},
        {"not a plist", "<dict><key>frames</key><dict/></dict>"},
        {"no frames", "<plist><dict><key>metadata</key><dict><key>size</key><string>{8,8}</string>"
                      "<key>textureFileName</key><string>s.png</string></dict></dict></plist>"},
        {"no metadata", "<plist><dict><key>frames</key><dict>" + good + "</dict></dict></plist>"},
        {"no texture name", sheetXml(good, "{1024,512}", "")},
        {"bad texture size", sheetXml(good, "{1024}")},
        {"missing frame key",
         sheetXml(
             "<key>a</key><dict><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>{1,1}</string></dict>")},
        {"missing offset",
         sheetXml(
             "<key>a</key><dict><key>frame</key><string>{{0,0},{1,1}}</string><key>rotated</key>"
             "<false/><key>sourceSize</key><string>{1,1}</string></dict>")},
        {"rotated not a flag",
         sheetXml(frameEntry("a", "{{0,0},{10,10}}", "<string>yes</string>"))},
        {"malformed rectangle", sheetXml(frameEntry("a", "{{0,0},{10}}"))},
        {"rectangle with junk", sheetXml(frameEntry("a", "{{0,0},{10,10}}x"))},
        {"text for a number", sheetXml(frameEntry("a", "{{0,zero},{10,10}}"))},
        {"empty rectangle", sheetXml(frameEntry("a", "{{0,0},{0,10}}"))},
        {"negative origin", sheetXml(frameEntry("a", "{{-1,0},{10,10}}"))},
        {"beyond the right edge", sheetXml(frameEntry("a", "{{1020,0},{10,10}}"))},
        {"rotated beyond the bottom", sheetXml(frameEntry("a", "{{0,500},{20,10}}", "<true/>"))},
        {"duplicate name", sheetXml(good + good)},
        {"frame value not a dict", sheetXml("<key>a</key><string>x</string>")},
        {"UTF-8 cut short at the end", sheetXml(good) + "<key>\xEF"},
        {"stray continuation byte", sheetXml(frameEntry("a\x89", "{{0,0},{10,10}}"))},
        {"embedded zero byte", sheetXml(good) + std::string(1, '\0') + "x"},
        {"well-formed but nested far too deep",
         [&good] {
             std::string deep;
             // Each pass wraps the text so far in one more pair, giving forty levels in which each
             // opening tag has its closing tag.
             for (int i = 0; i < 40; ++i) deep = "<dict>" + deep + "</dict>";
             return sheetXml(good + deep);
         }()},
        {"nesting hidden behind quoted ends of tags",
         [] {
             std::string deep = "<plist>";
             // The quoted attribute value contains the characters that end a self-closing tag, yet
             // the element stays open. A depth count that ignores quotes would see no nesting
             // here, while a recursive reader would go 200,000 levels down.
             for (int i = 0; i < 200000; ++i) deep += "<a x=\"/>\">";
             return deep;
         }()},
    };
    // The title names the failing case, and EXPECT lets the remaining ones run.
    for (const auto& c : cases) EXPECT_FALSE(parseSpriteSheet(c.xml).has_value()) << c.title;
}

class FrameCacheTest : public StageTest {
protected:
    // A test's clock reads a local variable by reference, and that variable is gone once the test
    // body returns. The cache outlives the test, so the clock has to be taken away before the base
    // teardown runs.
    void TearDown() override {
        cache.setClock(nullptr);
        StageTest::TearDown();
    }
    // Sprites created by frame name look in this same instance, so sheets added through it are
    // visible to them.
    SpriteFrameCache& cache = *SpriteFrameCache::getInstance();
};

// The sheets' pictures arrive when a screen needs them: a sprite taking a frame starts its
// decoding, the first frame drawn has it, a picture still on the screen stays however long no
// frame is drawn, and one no screen has shown for a while is let go and comes back whole.
TEST_F(FrameCacheTest, PicturesArriveWhenShownAndRestWhenNoScreenShowsThem) {
    // The cache takes its time from this variable, so a minute passes without waiting. It must be
    // set before the sheets are added to keep the whole test on one clock.
    double clock = 0;
    cache.setClock([&clock] { return clock; });
    // Each sheet has its own frame name, so both sets can sit in the cache together and the load
    // count tells which picture was needed.
    for (const char* sheet : {"a", "b"}) {
        folder.write(std::string(sheet) + "/sheet.png", "picture 100 100");
        folder.write(std::string(sheet) + "/sheet.plist",
                     sheetXml(frameEntry(std::string(sheet) + "-piece", "{{0,0},{50,20}}"),
                              "{100,100}"));
    }
    EXPECT_TRUE(cache.addSpriteFramesWithFiles({"a/sheet.plist", "b/sheet.plist"}).empty());
    EXPECT_EQ(graphics.loads, 0) << "measured, not loaded";
    EXPECT_EQ(cache.loadedPictureCount(), 0u);

    auto scene = Scene::create();
    auto piece = Sprite::createWithSpriteFrameName("a-piece");
    scene->addChild(piece);
    run(scene);
    Director* director = Director::getInstance();
    director->drawSceneIfChanged();
    ASSERT_EQ(graphics.quads.size(), 1u) << "the first frame has its picture";
    EXPECT_EQ(graphics.loads, 1) << "sheet b is not needed";
    // The clock for the cache and the step for the director are separate, so each pass moves both
    // by one second and then offers a draw, which may be skipped if nothing changed.
    const auto frames = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            clock += 1;
            director->stepFrame(1);
            director->drawSceneIfChanged();
        }
    };
    frames(60);
    EXPECT_EQ(cache.loadedPictureCount(), 1u) << "on the screen, though not drawn again";

    // The piece is still held here and keeps its frame, so the picture is let go because no screen
    // shows it, not because its last user is gone.
    scene->removeChild(piece.get(), false);
    // Two seconds past the rest time, so the check does not sit exactly on the limit.
    frames(static_cast<int>(SpriteFrameCache::kPictureRest) + 2);
    EXPECT_EQ(cache.loadedPictureCount(), 0u) << "let go once no screen showed it for a while";

    scene->addChild(piece);
    director->drawSceneIfChanged();
    ASSERT_EQ(graphics.quads.size(), 1u) << "back, and drawn in the frame that shows it";
    EXPECT_NE(graphics.quads[0].texture, nullptr);
    // One load for the first showing and one for the return; sheet b still has none.
    EXPECT_EQ(graphics.loads, 2);
}

TEST_F(FrameCacheTest, LoadsASheetFromItsFolderThroughTheSearchPaths) {
    folder.write("low/ui/sheet.png", "picture 1024 512");
    folder.write("low/ui/sheet.plist", sheetXml(frameEntry("button", "{{2,2},{96,96}}")));
    // The sheet is asked for as ui/sheet.plist and found under low. Its texture name carries no
    // folder, so the picture is looked for beside the plist.
    FileUtils::getInstance()->setSearchPaths({"low"});
    EXPECT_TRUE(cache.addSpriteFramesWithFile("ui/sheet.plist"));
    const auto frame = cache.getSpriteFrameByName("button");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture->size(), (Size{1024, 512}));
    // Names match exactly: a .png ending is not dropped to find the frame.
    EXPECT_EQ(cache.getSpriteFrameByName("button.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing"), nullptr);
}

TEST_F(FrameCacheTest, MissingOrBrokenSheetAddsNothing) {
    folder.write("ok/sheet.png", "picture 64 64");
    folder.write("small/sheet.png", "picture 8 8"); // smaller than its metadata says
    folder.write("broken/sheet.png", "not a picture");
    // The frame fits its 64 by 64 sheet, so where this text is used the refusal comes from the
    // picture: too small, absent or unreadable.
    const std::string frames = frameEntry("f", "{{0,0},{32,32}}");
    folder.write("small/sheet.plist", sheetXml(frames, "{64,64}"));
    folder.write("nopng/sheet.plist", sheetXml(frames, "{64,64}"));
    folder.write("broken/sheet.plist", sheetXml(frames, "{64,64}"));
    folder.write("badxml/sheet.plist", "<plist><dict>");
    folder.write("ok/sheet.plist", sheetXml(frames, "{64,64}"));
    for (const char* sheet : {"absent/sheet.plist", "small/sheet.plist", "nopng/sheet.plist",
                              "broken/sheet.plist", "badxml/sheet.plist"}) {
        EXPECT_FALSE(cache.addSpriteFramesWithFile(sheet)) << sheet;
        // Checked after each refusal, so a sheet that adds its frames before finding the fault
        // would be caught.
        EXPECT_EQ(cache.size(), 0u) << sheet;
    }
    // This sheet uses the same frame name as the refused ones, so it also shows that they left
    // nothing behind to block it.
    EXPECT_TRUE(cache.addSpriteFramesWithFile("ok/sheet.plist"));
    EXPECT_EQ(cache.size(), 1u);
}

TEST_F(FrameCacheTest, SpriteMapsRotatedAndMirroredFramesOntoTheirQuads) {
    folder.write("s/sheet.png", "picture 100 100");
    folder.write(
        "s/sheet.plist",
        sheetXml(frameEntry("plain", "{{0,0},{50,20}}", "<false/>", "{0,0}", "{50,20}") +
                     frameEntry("turned", "{{50,0},{40,20}}", "<true/>", "{0,0}", "{40,20}"),
                 "{100,100}"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("s/sheet.plist"));
    auto plain = Sprite::createWithSpriteFrameName("plain");
    auto turned = Sprite::createWithSpriteFrameName("turned");
    ASSERT_TRUE(plain && turned);
    // The size is that of the upright picture, although the sheet stores it 20 wide and 40 high.
    EXPECT_EQ(turned->getContentSize(), (Size{40, 20}));
    auto scene = Scene::create();
    for (auto& s : {plain, turned}) {
        // With the anchor at the bottom-left and no position set, corner positions equal the
        // frame's own measures.
        s->setAnchorPoint({0, 0});
        scene->addChild(s);
    }
    plain->setFlippedX(true);
    plain->setSampling(Sampling::Nearest);
    run(scene);
    Director::getInstance()->drawScene();
    ASSERT_EQ(graphics.quads.size(), 2u);
    // Quads follow the order in which the sprites were added. Corners run bottom-left,
    // bottom-right, top-left, top-right.
    const Quad& p = graphics.quads[0];
    EXPECT_EQ(p.sampling, Sampling::Nearest);
    // Texture coordinates count down from the sheet's top, so the bottom of a 20 pixel high frame
    // in a 100 pixel sheet is 0.2. Mirroring swaps left and right coordinates and leaves the
    // positions alone.
    EXPECT_EQ(p.corners[0].uv, (Vec2{0.5f, 0.2f})); // bottom-left shows the right edge
    EXPECT_EQ(p.corners[3].uv, (Vec2{0, 0}));
    EXPECT_EQ(p.corners[3].position, (Vec2{50, 20}));
    // Stored turned clockwise in x 50..70, y 0..40: the picture's bottom-left is stored
    // at the top-left, its top-right at the bottom-right.
    const Quad& t = graphics.quads[1];
    // Pixels divided by the sheet's 100: x 50 and 70 give 0.5 and 0.7, y 0 and 40 give 0 and 0.4.
    // Going along the picture's bottom edge moves down the sheet.
    EXPECT_EQ(t.corners[0].uv, (Vec2{0.5f, 0}));
    EXPECT_EQ(t.corners[1].uv, (Vec2{0.5f, 0.4f}));
    EXPECT_EQ(t.corners[2].uv, (Vec2{0.7f, 0}));
    EXPECT_EQ(t.corners[3].uv, (Vec2{0.7f, 0.4f}));
}

// Sheets twice as fine in place of the loaded ones: a sprite already showing a frame draws the
// new picture over the same points, and frames only one set has are kept or added.
TEST_F(FrameCacheTest, FinerSheetsInPlaceKeepEveryPicturesSizeInPoints) {
    folder.write("low/s/sheet.png", "picture 100 100");
    folder.write("low/s/sheet.plist",
                 sheetXml(frameEntry("button", "{{10,0},{50,20}}", "<false/>", "{2,0}", "{60,20}") +
                              frameEntry("old", "{{0,50},{10,10}}", "<false/>", "{0,0}", "{10,10}"),
                          "{100,100}"));
    folder.write("high/s/sheet.png", "picture 200 200");
    folder.write(
        "high/s/sheet.plist",
        sheetXml(frameEntry("button", "{{20,0},{100,40}}", "<false/>", "{4,0}", "{120,40}") +
                     frameEntry("new", "{{0,100},{20,20}}", "<false/>", "{0,0}", "{20,20}"),
                 "{200,200}"));
    FileUtils::getInstance()->setSearchPaths({"low"});
    ASSERT_TRUE(cache.addSpriteFramesWithFile("s/sheet.plist"));
    auto button = Sprite::createWithSpriteFrameName("button");
    ASSERT_NE(button, nullptr);
    // Kept as a bare address to prove later that the frame object was updated in place, which is
    // how sprites already holding it see the new picture.
    const SpriteFrame* shown = button->getSpriteFrame().get();
    auto scene = Scene::create();
    button->setAnchorPoint({0, 0});
    scene->addChild(button);
    run(scene);
    Director::getInstance()->drawScene();
    ASSERT_EQ(graphics.quads.size(), 1u);
    // A copy, because the recorded list is cleared before the second drawing.
    const Quad before = graphics.quads[0];

    // The same relative name now leads to the finer files, so the replacement is matched by sheet
    // and frame name.
    FileUtils::getInstance()->setSearchPaths({"high"});
    EXPECT_TRUE(cache.replaceSpriteFramesWithFiles({"s/sheet.plist"}).empty());
    EXPECT_EQ(cache.getSpriteFrameByName("button").get(), shown) << "the frame the sprite holds";
    EXPECT_EQ(shown->originalSize, (Size{60, 20}));
    // The new source is 120 pixels wide and the old size was 60 points, so 120 / 60 = 2 texels per
    // point.
    EXPECT_FLOAT_EQ(shown->texelsPerPoint, 2);
    EXPECT_EQ(shown->texture->size(), (Size{200, 200}));
    graphics.quads.clear();
    Director::getInstance()->drawScene();
    ASSERT_EQ(graphics.quads.size(), 1u);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(graphics.quads[0].corners[corner].position, before.corners[corner].position);
        // Both rectangle and sheet doubled, so the fractions agree: 10 / 100 and 20 / 200 are both
        // 0.1.
        EXPECT_EQ(graphics.quads[0].corners[corner].uv, before.corners[corner].uv);
    }
    EXPECT_NE(graphics.quads[0].texture, before.texture);
    ASSERT_NE(cache.getSpriteFrameByName("old"), nullptr);
    // The old frame keeps its coarse picture, so textures of both sets are in use side by side.
    EXPECT_EQ(cache.getSpriteFrameByName("old")->texture->size(), (Size{100, 100}));
    ASSERT_NE(cache.getSpriteFrameByName("new"), nullptr);
    // This frame has no earlier size to preserve, so its 20 by 20 pixels are taken as points, one
    // to one.
    EXPECT_EQ(cache.getSpriteFrameByName("new")->originalSize, (Size{20, 20}));
}

TEST_F(FrameCacheTest, TintAndOpacityReachTheQuadAndReplacingAFrameResizes) {
    folder.write("s/sheet.png", "picture 100 100");
    folder.write("s/sheet.plist",
                 sheetXml(frameEntry("a", "{{0,0},{10,10}}", "<false/>", "{0,0}", "{10,10}") +
                              frameEntry("b", "{{10,0},{30,20}}", "<false/>", "{0,0}", "{30,20}"),
                          "{100,100}"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("s/sheet.plist"));
    auto sprite = Sprite::createWithSpriteFrameName("a");
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(100);
    // An unknown name is reported by the return value, and the sprite can still take another frame
    // afterwards.
    EXPECT_FALSE(sprite->setSpriteFrame(std::string("zzz")));
    EXPECT_TRUE(sprite->setSpriteFrame(std::string("b")));
    EXPECT_EQ(sprite->getContentSize(), (Size{30, 20}));
    auto scene = Scene::create();
    scene->addChild(sprite);
    run(scene);
    Director::getInstance()->drawScene();
    ASSERT_EQ(graphics.quads.size(), 1u);
    // The tint set before the frame change survives it. Opacity goes into alpha alone; the colour
    // channels are not multiplied by it.
    EXPECT_EQ(graphics.quads[0].corners[0].color, (Color4B{255, 128, 0, 100}));
    // The default anchor is the centre, so the 30 by 20 frame starts at minus half its size.
    EXPECT_EQ(graphics.quads[0].corners[0].position, (Vec2{-15, -10}));
}

TEST_F(FrameCacheTest, ASlicedFrameKeepsItsCornersAndStretchesOnlyItsEdgesAndMiddle) {
    folder.write("s/sheet.png", "picture 100 100");
    folder.write(
        "s/sheet.plist",
        sheetXml(frameEntry("ring", "{{20,10},{40,40}}", "<false/>", "{0,0}", "{40,40}") +
                     frameEntry("turned", "{{60,0},{40,20}}", "<true/>", "{0,0}", "{20,40}"),
                 "{100,100}"));
    ASSERT_TRUE(cache.addSpriteFramesWithFile("s/sheet.plist"));
    EXPECT_EQ(SlicedSprite::create("zzz", 10), nullptr);
    auto ring = SlicedSprite::create("ring", 10);
    ASSERT_TRUE(ring);
    ring->setAnchorPoint({0, 0});
    // With borders of 10, the middle gets 200 - 20 = 180 by 60 - 20 = 40.
    ring->setContentSize({200, 60});
    auto scene = Scene::create();
    scene->addChild(ring);
    run(scene);
    Director::getInstance()->drawScene();
    // Three rows of three, from the bottom up and left to right, so index 0 is the bottom-left, 4
    // the middle and 8 the top-right.
    ASSERT_EQ(graphics.quads.size(), 9u);
    // Bottom-left corner: 10 by 10 on screen, the frame's bottom-left 10 by 10 pixels.
    const Quad& corner = graphics.quads[0];
    EXPECT_EQ(corner.corners[0].position, (Vec2{0, 0}));
    EXPECT_EQ(corner.corners[3].position, (Vec2{10, 10}));
    // The frame covers x 20 to 60 and y 10 to 50 in the sheet, so its bottom-left is 20 / 100 and
    // 50 / 100.
    EXPECT_EQ(corner.corners[0].uv, (Vec2{0.2f, 0.5f}));
    EXPECT_EQ(corner.corners[3].uv, (Vec2{0.3f, 0.4f}));
    // The middle stretches to 180 by 40 and shows the frame's middle 20 by 20 pixels.
    const Quad& middle = graphics.quads[4];
    EXPECT_EQ(middle.corners[0].position, (Vec2{10, 10}));
    EXPECT_EQ(middle.corners[3].position, (Vec2{190, 50}));
    EXPECT_EQ(middle.corners[0].uv, (Vec2{0.3f, 0.4f}));
    EXPECT_EQ(middle.corners[3].uv, (Vec2{0.5f, 0.2f}));
    // The top-right corner is the frame's top-right, unstretched.
    EXPECT_EQ(graphics.quads[8].corners[0].position, (Vec2{190, 50}));
    EXPECT_EQ(graphics.quads[8].corners[3].uv, (Vec2{0.6f, 0.1f}));

    // Smaller than its two borders, the size is shared between them; a turned frame is drawn
    // whole.
    ring->setContentSize({12, 60});
    auto turned = SlicedSprite::create("turned", 5);
    turned->setContentSize({80, 80});
    scene->addChild(turned);
    Director::getInstance()->drawScene();
    // Two columns by three rows give 6 quads for the ring, and the turned frame adds one.
    ASSERT_EQ(graphics.quads.size(), 7u);
    EXPECT_EQ(graphics.quads[0].corners[3].position, (Vec2{6, 10}));
    // Index 1 is now the bottom-right corner, starting at x = 6 where the left one ends.
    EXPECT_EQ(graphics.quads[1].corners[0].position, (Vec2{6, 0}));
    // Stored turned, the picture's bottom-left lies at the top-left of its place in the sheet, at
    // x = 60 and y = 0.
    EXPECT_EQ(graphics.quads[6].corners[0].uv, (Vec2{0.6f, 0}));
}

} // namespace
} // namespace stage::test
