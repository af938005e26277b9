/*
 * Checks what a ScriptedSystem reports about time, screen size, sound, host answers and save
 * folders. The fixture tests build their systems through makeSystem(), which ties them to a
 * settable clock and a temporary folder. The sound tests add a settings store, published through
 * g_confMan, and an audio backend whose record of effects they read back. One test leaves the
 * fixture aside and holds the real wall clock against std::chrono.
 */
#include "app/globals.h"
#include "app/scripted_system.h"
#include "app_fixture.h"
#include "data/config_manager.h"
#include "stage/audio_engine.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/recording_audio.h"

#include <chrono>
#include <filesystem>

namespace app_test {
namespace {

// A clock that reads whatever the test sets.
struct ManualClock {
    WallTime now{1000, 0};
    WallClock function() {
        // The closure keeps this object's address, so a later change to now shows at the next
        // reading, and the clock must outlive the systems built on it.
        return [this] { return now; };
    }
};

class SystemTest : public AppTest {
protected:
    ScriptedSystem makeSystem(ScriptedAnswers answers = {}) {
        return ScriptedSystem(folder.path(), std::move(answers), clock.function());
    }
    ManualClock clock;
    // Tests append names straight to path(), as in path() + "sd" read back as "sd/...", so it has
    // to end in a separator.
    TempFolder folder;
};

TEST_F(SystemTest, MillisCountFromConstruction) {
    struct Case {
        WallTime start;
        WallTime later;
        std::uint32_t millis;
    };
    // In the fourth case only one microsecond passes, yet 1 is expected: 1000 ms for the second,
    // less 999 whole ms. Dividing the total microseconds by 1000 would give 0. In the fifth,
    // 4294967 * 1000 + 296 is exactly 2^32, which a 32-bit count shows as 0.
    const Case cases[] = {
        {{100, 0}, {100, 0}, 0},
        {{100, 250000}, {101, 750000}, 1500},
        {{100, 900000}, {102, 400000}, 1500}, // microseconds wrap into the next second
        {{100, 999999}, {101, 0}, 1},         // seconds and microseconds counted apart
        {{0, 0}, {4294967, 296000}, 0},       // 2^32 ms later the count wraps
        {{0, 0}, {4294967, 297000}, 1},
    };
    for (const Case& c : cases) {
        // Must come before makeSystem(): the moment of construction is the zero of the count.
        clock.now = c.start;
        ScriptedSystem system = makeSystem();
        clock.now = c.later;
        EXPECT_EQ(system.getMillis(), c.millis) << c.later.seconds << "." << c.later.microseconds;
    }
}

TEST(WallClock, ReadsTheTimeOfDay) {
    // The precise clock on both sides: time() reads a coarse one, which may lag the wall clock
    // by a tick and so fall a second behind it just after a second begins.
    const auto seconds = [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
    const long long before = seconds();
    const WallTime now = systemWallClock()();
    EXPECT_GE(now.seconds, before);
    // Reading the clock again here brackets now between two readings, so a second that begins in
    // mid-test does not fail it.
    EXPECT_LE(now.seconds, seconds());
    EXPECT_GE(now.microseconds, 0);
    EXPECT_LT(now.microseconds, 1000000);
}

TEST_F(SystemTest, RenderSizeAndAspectFollowTheVisibleArea) {
    struct Case {
        float width, height;
        bool fourThree;
    };
    // The pair 740 and 739 by 1000 pins the limit: a ratio of 0.74 still counts as 4:3, 0.739 does
    // not.
    const Case cases[] = {{1536, 2048, true}, {1080, 1920, false}, {740, 1000, true},
                          {739, 1000, false}, {768, 1024, true},   {540, 960, false}};
    // One system serves all the sizes, so a size remembered from construction would fail from the
    // second case on.
    ScriptedSystem system = makeSystem();
    for (const Case& c : cases) {
        stage::Director::getInstance()->setVisibleSize({c.width, c.height});
        EXPECT_EQ(system.renderWidth(), static_cast<int>(c.width));
        EXPECT_EQ(system.renderHeight(), static_cast<int>(c.height));
        // Halved as an integer: a width of 739 gives 369.
        EXPECT_EQ(system.renderHalfWidth(), static_cast<int>(c.width) / 2);
        EXPECT_EQ(system.using43AspectRatio(), c.fourThree) << c.width << "x" << c.height;
    }
}

class SoundTest : public SystemTest {
protected:
    void SetUp() override {
        SystemTest::SetUp();
        folder.write("audio/select.mp3", "sound");
        stage::FileUtils::getInstance()->setResourceRoots({folder.path()});
        // With this search path a bare "select.mp3" resolves to "audio/select.mp3" under the root,
        // the path a later test expects.
        stage::FileUtils::getInstance()->setSearchPaths({"audio"});
        stage::AudioEngine::getInstance()->setBackend(&audio);
        storage.internal = folder.path();
        store = std::make_unique<ConfigManager>(storage);
        g_confMan = store.get();
    }
    void TearDown() override {
        // The fixture's members are destroyed after TearDown(), so the global is cleared while the
        // store it points to still exists.
        g_confMan = nullptr;
        SystemTest::TearDown();
    }
    struct Storage : StorageLocations {
        std::string internal;
        std::string internalSavePath() const override { return internal; }
        bool hasExternalPermission() override { return false; }
        std::string externalSavePathPrefix() override { return {}; }
    } storage;
    // Declared after storage and therefore destroyed before it, so the locations outlast the store
    // built on them.
    std::unique_ptr<ConfigManager> store;
    stage::RecordingAudio audio;
};

TEST_F(SoundTest, EffectsPlayUnlessTurnedOffExactly) {
    struct Case {
        const char* audioFX; // nullptr: absent
        bool plays;
    };
    // Only the exact text "audioFXoff" silences effects; another case, a trailing space, an empty
    // value or no value at all leaves them on.
    const Case cases[] = {{nullptr, true},      {"audioFXon", true}, {"audioFXoff", false},
                          {"AudioFXoff", true}, {"", true},          {"audioFXoff ", true}};
    ScriptedSystem system = makeSystem();
    for (const Case& c : cases) {
        if (c.audioFX)
            store->set("audioFX", c.audioFX);
        else
            store->clear("audioFX");
        // The backend's list grows from case to case, so each case looks at the difference.
        const std::size_t before = audio.effects().size();
        system.playSFX("select.mp3", 1);
        EXPECT_EQ(audio.effects().size() - before, c.plays ? 1u : 0u)
            << (c.audioFX ? c.audioFX : "(absent)");
    }
}

TEST_F(SoundTest, EffectPlaysOnceAtFullVolume) {
    ScriptedSystem system = makeSystem();
    system.SFXVolume(0.25f);
    EXPECT_FLOAT_EQ(audio.volume(), 0.25f);
    system.playSFX("select.mp3");
    // Stops the test here if nothing was recorded, since front() needs a non-empty list.
    ASSERT_EQ(audio.effects().size(), 1u);
    const stage::RecordingAudio::Effect& effect = audio.effects().front();
    EXPECT_EQ(effect.path, folder.path() + "audio/select.mp3");
    EXPECT_FALSE(effect.loop);
    // The 0.25 set above is the backend's overall volume; the effect's own volume stays at 1.
    EXPECT_FLOAT_EQ(effect.volume, 1.0f);
    EXPECT_FLOAT_EQ(effect.pitch, 1.0f);
    EXPECT_FLOAT_EQ(effect.pan, 1.0f);
    EXPECT_FLOAT_EQ(effect.gain, 1.0f);
}

TEST_F(SystemTest, ScriptedHostAnswersFromItsTableAndRecordsEveryCall) {
    ScriptedAnswers answers;
    answers.hasAds = true;
    answers.bannerHeight = 100;
    answers.isEU = true;
    answers.externalFileLocation = folder.path() + "external";
    ScriptedSystem system = makeSystem(answers);
    EXPECT_TRUE(system.calls().empty());
    EXPECT_TRUE(system.hasAds());
    EXPECT_FLOAT_EQ(system.bannerHeight(), 100);
    EXPECT_TRUE(system.isEU());
    system.launchURL("market://details?id=game");
    EXPECT_FALSE(system.hasExternalPermission());
    EXPECT_EQ(system.getExternalSavePathPrefix(), "");
    // The table stays open to change after construction: the prefix was empty without permission
    // and is filled in below.
    system.answers().hasExternalPermission = true;
    system.retrieveExternalDir();
    EXPECT_EQ(system.getExternalSavePathPrefix(), folder.path() + "external/Quenra Stats/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "external/Quenra Stats"));
    // Calls are logged in order, repeats included and launchURL with its argument; answers()
    // leaves no entry.
    EXPECT_EQ(system.calls(),
              (std::vector<std::string>{"hasAds", "bannerHeight", "isEU",
                                        "launchURL(market://details?id=game)",
                                        "hasExternalPermission", "getExternalSavePathPrefix",
                                        "retrieveExternalDir", "getExternalSavePathPrefix"}));
}

TEST_F(SystemTest, ScriptedHostWithoutAdsHasNoBanner) {
    ScriptedAnswers answers;
    answers.bannerHeight = 100;
    // hasAds is left at its default here, and the height of 100 from the table gives way to 0.
    EXPECT_FLOAT_EQ(makeSystem(answers).bannerHeight(), 0);
}

TEST_F(SystemTest, StoreReachesTheHostsFoldersThroughTheSystem) {
    ScriptedAnswers answers;
    answers.hasExternalPermission = true;
    answers.externalFileLocation = folder.path() + "sd";
    ScriptedSystem system = makeSystem(answers);
    {
        // The inner block ends the store's life before the files are read, so the checks see what
        // is on disk once it is gone.
        ConfigManager store(system.storage());
        store.set("a", 1);
    }
    EXPECT_EQ(folder.read("VavIraZav.stats"), "a=1\n");
    EXPECT_EQ(folder.read("sd/Quenra Stats/VavIraZav.stats"), "a=1\n");
}

} // namespace
} // namespace app_test
