// The title's storage-permission flow against the recording host activity in the JVM: the
// phone's host clears its answer when asked again, so the second question waits for its own
// answer however long it takes.

#include "app/android/system_android.h"
#include "app/globals.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "jvm_stub.h"
#include "menus/gdpr_menu_layer.h"
#include "menus/hello_world.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/scene.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sprite_frame_cache.h"
#include "temp_folder.h"

#include <atomic>
#include <gtest/gtest.h>

namespace {

using namespace jvm_test;

// Runs the real title screen offscreen, with a SystemANDROID bound to a Java stub and a clock that
// moves only when frame() is called. The tests play the user through tapOkay() and the phone
// through the stub's fields.
class ConsentFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
        stage::FileUtils::getInstance()->setWritablePath(folder.path() + "int");
        resetStub(false, (folder.path() + "ext").c_str());
        stage::sdl::HostOptions options;
        options.offscreen = true;
        host = std::make_unique<stage::sdl::SdlHost>(options);
        ASSERT_TRUE(host->open("consent flow")) << host->error();
        // The factory has to be in place before initRAV. It captures the fixture and reads
        // hostClass only when it is called.
        setSystemFactory([this] {
            return std::make_unique<SystemANDROID>(s_vm, hostClass, [this] {
                const std::int64_t now = micros.load();
                // Splits the count into seconds and microseconds: the start value gives 1000 s and
                // 0, and one frame later 1000 s and 16666.
                return WallTime{now / 1'000'000, now % 1'000'000};
            });
        });
        initRAV();
        stage::Director::getInstance()->runWithScene(HelloWorld::createScene());
        frame();
    }
    // Takes the scene down first, then the game and its system, and the host only after the sprite
    // frames are dropped. The factory is cleared because it captures this fixture, which is about
    // to go.
    void TearDown() override {
        stage::Director::getInstance()->reset();
        closeRAV();
        delete g_system;
        g_system = nullptr;
        setSystemFactory(nullptr);
        stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
        host.reset();
        stage::FileUtils::getInstance()->setWritablePath("");
        stage::FileUtils::getInstance()->setResourceRoots({});
        EXPECT_FALSE(s_env->ExceptionCheck()) << "an exception was left pending";
    }
    // Moves the clock and the director together. The integer step is 16666 microseconds, so 60
    // frames add 999960, slightly less than a second.
    void frame() {
        micros += 1'000'000 / 60;
        stage::Director::getInstance()->stepFrame(1.0f / 60);
    }
    // Touches the centre of the button named "left" in world coordinates, then runs one frame so
    // that the flow can react. It needs an open g_GDPRLayer. A failed ASSERT leaves only this
    // helper, not the test that called it.
    void tapOkay() {
        stage::Node* menu = g_GDPRLayer->getChildByName("menu");
        stage::Node* okay = menu ? menu->getChildByName("left") : nullptr;
        ASSERT_NE(okay, nullptr);
        const stage::Vec2 at = okay->convertToWorldSpace(
            {okay->getContentSize().width / 2, okay->getContentSize().height / 2});
        stage::Director::getInstance()->touchBegan(0, at);
        stage::Director::getInstance()->touchEnded(0, at);
        frame();
    }

    const char* hostClass = "stub/AppActivity";
    data_test::TempFolder folder;
    std::unique_ptr<stage::sdl::SdlHost> host;
    std::atomic<std::int64_t> micros{1'000'000'000};
};

TEST_F(ConsentFlowTest, TheSecondQuestionWaitsForItsOwnAnswer) {
    ASSERT_NE(g_GDPRLayer, nullptr) << "outside the EU the storage question comes first";
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_1);
    tapOkay();
    EXPECT_EQ(m_gdprPhase, GDPR_WAIT_1);
    // Only the answered flag changes; the permission stays false from resetStub, which is what
    // makes this a refusal.
    setStubField("answered", true); // refused
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_2);
    tapOkay();
    // Were the first answer still standing, the phase would leave GDPR_WAIT_2 during these frames.
    for (int i = 0; i < 180; ++i) frame(); // three seconds without an answer
    EXPECT_EQ(m_gdprPhase, GDPR_WAIT_2);
    ASSERT_NE(g_GDPRLayer, nullptr) << "still asking";
    setStubField("answered", true); // refused again
    frame();
    frame();
    frame();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_EQ(g_confMan->getInt("askedExternal"), 1);
    EXPECT_TRUE(playButton->isEnabled());
    // The record was emptied in SetUp and is compared whole, so this also shows that no other
    // recorded host call was made from start-up on: one ask for each question, then setFirstBoot.
    EXPECT_EQ(stubText("callsText"), "ask|ask|setFirstBoot");
}

// A host activity with no methods at all answers nothing: the flow still ends, through the
// second question, without permission.
class SilentHostFlowTest : public ConsentFlowTest {
protected:
    // The constructor runs before SetUp, so the system factory already sees this class name.
    SilentHostFlowTest() { hostClass = "stub/Empty"; }
};

// No answered flag is set here: with the method missing, answeredExternalPermission() gives true,
// so each wait ends by itself.
TEST_F(SilentHostFlowTest, TheFlowEndsWithAHostThatAnswersNothing) {
    ASSERT_NE(g_GDPRLayer, nullptr);
    tapOkay();
    frame();
    EXPECT_EQ(m_gdprPhase, GDPR_EXTERNAL_2);
    tapOkay();
    frame();
    frame();
    EXPECT_EQ(g_GDPRLayer, nullptr);
    EXPECT_TRUE(playButton->isEnabled());
    EXPECT_EQ(g_confMan->getInt("askedExternal"), 1);
}

} // namespace
