// The sheets' pictures arrive when a screen needs them: start-up decodes only what the first
// screen shows, every screen's first frame has all its pictures, and a screen opened again after
// its pictures were let go has them back.

#include "menus_fixture.h"

#include "app/globals.h"
#include "data/config_manager.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/draw_list.h"
#include "stage/scene.h"
#include "stage/sheet_picture.h"
#include "stage/sprite.h"
#include "stage/sprite_frame_cache.h"

#include <string>
#include <vector>

namespace menus_test {
namespace {

class ScreenPicturesTest : public MenusTest {
protected:
    void SetUp() override {
        MenusTest::SetUp();
        // The rest of pictures is measured on the game's clock, which the tests step.
        cache().setClock([this] { return static_cast<double>(clockMs) / 1000; });
    }
    void TearDown() override {
        cache().setClock(nullptr);
        MenusTest::TearDown();
    }
    static stage::SpriteFrameCache& cache() { return *stage::SpriteFrameCache::getInstance(); }

    // Draws a frame of the running screen; the frames of the sprites it drew without their
    // picture.
    static std::vector<std::string> drawnWithoutPictures() {
        stage::Director* director = stage::Director::getInstance();
        director->drawScene();
        std::vector<std::string> missing;
        for (const stage::DrawItem& item : stage::buildDrawList(*director->getRunningScene())) {
            const auto* sprite = dynamic_cast<const stage::Sprite*>(item.node);
            if (!sprite || !sprite->getSpriteFrame() || item.opacity == 0) continue;
            const auto* picture =
                dynamic_cast<const stage::SheetPicture*>(sprite->getSpriteFrame()->texture.get());
            if (picture && !picture->isLoaded()) missing.push_back(sprite->getSpriteFrame()->name);
        }
        return missing;
    }
    void openGomoku() {
        g_confMan->set("board_size", 15);
        g_confMan->set("players", 1);
        g_confMan->set("opponentID", 12);
        stage::Director::getInstance()->pushScene(levelLayer::createScene());
        frame();
    }
};

TEST_F(ScreenPicturesTest, StartUpDecodesOnlyWhatTheConsentPanelAndTheTitleShow) {
    openTitle();
    frame();
    EXPECT_EQ(drawnWithoutPictures(), std::vector<std::string>{});
    const std::size_t panel = cache().loadedPictureCount();
    EXPECT_GT(panel, 0u);
    EXPECT_LT(panel, cache().textureCount() / 3) << "of " << cache().textureCount() << " sheets";
}

TEST_F(ScreenPicturesTest, AScreenOpenedAgainAfterItsPicturesRestedHasThemBack) {
    openSettledTitle();
    waitMs(500);
    EXPECT_EQ(drawnWithoutPictures(), std::vector<std::string>{});
    const std::size_t onTitle = cache().loadedPictureCount();
    EXPECT_LT(onTitle, cache().textureCount() / 3);

    openGomoku();
    EXPECT_EQ(drawnWithoutPictures(), std::vector<std::string>{}) << "the match's first frame";
    waitMs(1000);
    const std::size_t inMatch = cache().loadedPictureCount();
    EXPECT_GT(inMatch, onTitle) << "the design, the people";

    stage::Director::getInstance()->popScene();
    frame();
    const int rest = static_cast<int>(stage::SpriteFrameCache::kPictureRest * 1000);
    for (int shown = 0; shown < rest + 2000; shown += 500) {
        waitMs(500);
        drawnWithoutPictures(); // the title's demo goes on being drawn
    }
    EXPECT_LT(cache().loadedPictureCount(), inMatch) << "the match's pictures let go";

    openGomoku();
    EXPECT_EQ(drawnWithoutPictures(), std::vector<std::string>{}) << "and back in its first frame";
}

} // namespace
} // namespace menus_test
