// SystemANDROID against a real JVM started with -Xcheck:jni and host activities written in Java
// (stub/): every host operation, the defaults when the host is missing or throws, strings both
// ways, and local references under load. CTest fails the run on any JNI warning the JVM prints.

#include "app/android/modified_utf8.h"
#include "app/android/native_entry.h"
#include "app/android/system_android.h"
#include "data/config_manager.h"
#include "jvm_stub.h"
#include "stage/application.h"
#include "stage/file_utils.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

using namespace jvm_test;

// Each test starts with an empty record, no permission and a scratch folder that holds both save
// locations, and must end with no Java exception pending.
class SystemAndroidTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::FileUtils::getInstance()->setWritablePath(folder.path() + "int");
        resetStub(false, (folder.path() + "ext").c_str());
    }
    void TearDown() override {
        stage::FileUtils::getInstance()->setWritablePath("");
        EXPECT_FALSE(s_env->ExceptionCheck()) << "an exception was left pending";
    }
    data_test::TempFolder folder;
};

TEST_F(SystemAndroidTest, EveryHostOperationReachesTheRecordingHost) {
    SystemANDROID host(s_vm, "stub/AppActivity");
    // The path was set without a closing slash and comes back with one.
    EXPECT_EQ(host.internalSavePath(), folder.path() + "int/");
    host.initAds();
    host.startBannerAds();
    host.startInterstitial();
    host.endBannerAds();
    host.launchURL("market://details?id=a.b");
    host.showAskEXternalPermission();
    host.setFirstBoot();
    host.startRewardVideo();
    // The record keeps the order of the calls under the host's own names, so startBannerAds shows
    // up as showBanner and endBannerAds as hideBanner.
    EXPECT_EQ(stubText("callsText"), "initAds|showBanner|showInterstitial|hideBanner|"
                                     "openURL:market://details?id=a.b|ask|setFirstBoot|"
                                     "showRewardVideo");
    EXPECT_FALSE(host.isEU());
    setStubField("eu", true);
    EXPECT_TRUE(host.isEU());
    EXPECT_FALSE(host.answeredExternalPermission());
    setStubField("answered", true);
    EXPECT_TRUE(host.answeredExternalPermission());
    EXPECT_FALSE(host.rewardReady());
    setStubField("rewardOk", true);
    EXPECT_TRUE(host.rewardReady());
    EXPECT_FLOAT_EQ(host.bannerHeight(), 0);
    setStubBanner(150);
    EXPECT_FLOAT_EQ(host.bannerHeight(), 150);
    // A negative height from the host is reported as 0.
    setStubBanner(-3);
    EXPECT_FLOAT_EQ(host.bannerHeight(), 0);
    // The operations that ask nothing of the host.
    EXPECT_TRUE(host.hasAds());
    EXPECT_FALSE(host.shouldQuit());
    EXPECT_FALSE(host.backButtonPressed());
    EXPECT_FALSE(host.isFirstBoot());
}

// The prefix is filled at construction if the permission is already there, or later by
// retrieveExternalDir(). The stub's state is static, so it is reset before each new system is
// made.
TEST_F(SystemAndroidTest, TheExternalFolderFollowsThePermission) {
    {
        SystemANDROID host(s_vm, "stub/AppActivity");
        EXPECT_FALSE(host.hasExternalPermission());
        EXPECT_EQ(host.getExternalSavePathPrefix(), "");
        // This call does not depend on the permission: the stub still answers false, yet the
        // folder is created and the prefix set.
        host.retrieveExternalDir();
        EXPECT_EQ(host.getExternalSavePathPrefix(), folder.path() + "ext/Quenra Stats/");
        EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "ext/Quenra Stats"));
    }
    resetStub(true, (folder.path() + "other").c_str());
    SystemANDROID granted(s_vm, "stub/AppActivity");
    EXPECT_EQ(granted.getExternalSavePathPrefix(), folder.path() + "other/Quenra Stats/")
        << "prepared at construction";
    // Here the permission is given but the folder's name is empty; joining the two parts
    // regardless would give "/Quenra Stats/".
    resetStub(true, "");
    SystemANDROID empty(s_vm, "stub/AppActivity");
    EXPECT_EQ(empty.getExternalSavePathPrefix(), "") << "no folder at the root of the phone";
}

TEST_F(SystemAndroidTest, AMissingOrFailingHostGivesTheDefaultsAndLeavesNothingPending) {
    // Four ways to fail: a class without the methods, methods that throw, an existing class
    // written with a dot where JNI wants a slash, and a class that does not exist.
    for (const char* className : {"stub/Empty", "stub/Throwing", "stub.AppActivity", "no/Such"}) {
        SCOPED_TRACE(className);
        SystemANDROID host(s_vm, className);
        host.initAds();
        host.startBannerAds();
        host.startInterstitial();
        host.endBannerAds();
        host.launchURL("https://example.invalid/");
        host.showAskEXternalPermission();
        host.setFirstBoot();
        host.startRewardVideo();
        host.retrieveExternalDir();
        // Checked before the queries as well, because most JNI functions must not be called while
        // an exception is pending.
        EXPECT_FALSE(s_env->ExceptionCheck());
        EXPECT_FLOAT_EQ(host.bannerHeight(), 0);
        EXPECT_FALSE(host.isEU());
        // The one default that is true; with false, the consent flow would stay in its waiting
        // phase for good.
        EXPECT_TRUE(host.answeredExternalPermission()) << "a flow waiting for it must go on";
        EXPECT_FALSE(host.hasExternalPermission());
        EXPECT_FALSE(host.rewardReady());
        EXPECT_EQ(host.getExternalSavePathPrefix(), "");
        EXPECT_FALSE(s_env->ExceptionCheck());
    }
}

TEST_F(SystemAndroidTest, ANullExternalFolderLeavesThePrefixEmptyAndSavesOnlyInside) {
    std::filesystem::create_directories(folder.path() + "int");
    const std::filesystem::path working = std::filesystem::current_path();
    // With an empty prefix, a save meant for the external folder would become a relative path.
    // Working inside the scratch folder makes such a stray file show up in the listing below.
    std::filesystem::current_path(folder.path());
    {
        SystemANDROID host(s_vm, "stub/NullDir");
        EXPECT_TRUE(host.hasExternalPermission());
        EXPECT_EQ(host.getExternalSavePathPrefix(), "");
        ConfigManager store(host.storage());
        store.set("rated", 1);
        EXPECT_TRUE(store.saveToIni());
    }
    // Restored before the checks, so that later tests run in the folder they expect.
    std::filesystem::current_path(working);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "int/VavIraZav.stats"));
    std::vector<std::string> outside;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        outside.push_back(entry.path().filename().string());
    // "ext" is absent too: resetStub only passed its name on, and nothing created it.
    EXPECT_EQ(outside, std::vector<std::string>{"int"}) << "nothing written in the working folder";
}

TEST_F(SystemAndroidTest, LinksArriveAsTheCharactersTheyHold) {
    SystemANDROID host(s_vm, "stub/AppActivity");
    // The second character takes four bytes in UTF-8 but two surrogates of three bytes each in
    // modified UTF-8, so passing these bytes to JNI unconverted would not give the same text.
    host.launchURL("https://x/\xC3\xA9\xF0\x9F\x98\x80");
    // "openURL:https://x/" then U+00E9 and U+1F600.
    const std::string points = stubText("lastLinkCodePoints");
    EXPECT_TRUE(points.ends_with("2f e9 1f600")) << points;
    // The explicit length keeps the zero byte inside the string; the expected text is 8 + 3 = 11
    // bytes long for the same reason.
    host.launchURL(std::string("a\0b", 3));
    EXPECT_NE(stubText("callsText").find(std::string("openURL:a\0b", 11)), std::string::npos);
}

// Local references are normally freed when a native method returns to Java, which never happens
// inside this loop. A single reference leaked per call would pile up to 100000 or more.
TEST_F(SystemAndroidTest, ManyCallsInOneNativeFrameLeaveNoLocalReferences) {
    SystemANDROID host(s_vm, "stub/AppActivity");
    for (int i = 0; i < 100000; ++i) {
        host.launchURL("u");
        host.retrieveExternalDir();
    }
    EXPECT_FALSE(s_env->ExceptionCheck());
}

// An application that counts how many of its kind are alive.
class CountedApp : public stage::Application {
public:
    CountedApp() { ++alive; }
    ~CountedApp() override { --alive; }
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    static inline int alive = 0;
};

// Starts two applications in a row and catches what is written to stderr meanwhile, to check both
// the ownership and the log line.
TEST(NativeEntry, CachesTheVmAndHoldsOneApplication) {
    EXPECT_EQ(JNI_OnLoad(s_vm, nullptr), JNI_VERSION_1_6);
    EXPECT_EQ(javaVM(), s_vm);
    std::FILE* log = std::tmpfile();
    // The redirection works on the file descriptor, so a copy of the real stderr is kept to put
    // back afterwards.
    const int saved = ::dup(2);
    ::dup2(::fileno(log), 2);
    startNativeApplication(std::make_unique<CountedApp>());
    startNativeApplication(std::make_unique<CountedApp>());
    // Anything still buffered has to reach the temporary file before descriptor 2 is switched
    // back.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    EXPECT_EQ(CountedApp::alive, 1) << "a new application replaces the one before";
    std::rewind(log);
    char line[128] = {};
    ASSERT_NE(std::fgets(line, sizeof line, log), nullptr);
    std::fclose(log);
    EXPECT_STREQ(line, "main: startNativeApplication\n");
}

TEST(ModifiedUtf8, RoundTripsEveryKindOfCharacter) {
    // Each pair holds the standard form, then the modified one. A zero byte becomes C0 80, and
    // U+1F600 becomes the surrogates D83D and DE00 at three bytes each. The literal is split
    // before "b" because b is a hex digit and would be read as part of the escape.
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "plain"},
        {std::string("a\0b", 3), "a\xC0\x80"
                                 "b"},
        {"\xC3\xA9", "\xC3\xA9"},
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},
        {"\xFF", "\xEF\xBF\xBD"}, // not UTF-8: the replacement character
    };
    for (const auto& [standard, modified] : cases) {
        EXPECT_EQ(toModifiedUtf8(standard), modified);
        // The replacement character does not tell which byte it stood for, so this case cannot be
        // turned back.
        if (standard != "\xFF") {
            EXPECT_EQ(fromModifiedUtf8(modified), standard);
        }
    }
}

} // namespace
