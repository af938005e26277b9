/*
 * Checks the desktop side of the game from its command line up to a full start. The first tests
 * call plain functions for switches, folders, window file, language and content root, and feed
 * them a made-up environment and made-up files through the shared maps s_environment and s_files.
 * The later ones build a real SystemDesktop over a scratch folder, with a scripted shell in place
 * of the desktop's. The last test runs the whole start and close and reads the saved file. Since
 * the maps outlive a test, each test sets what it reads before calling.
 */
#include "app/desktop/content_root.h"
#include "app/desktop/desktop_folders.h"
#include "app/desktop/desktop_locale.h"
#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_start.h"
#include "app/desktop/system_desktop.h"
#include "app/desktop/window_state.h"
#include "app/globals.h"
#include "app/start_up.h"
#include "app_fixture.h"
#include "data/zanty_text.h"
#include "scripted_shell.h"
#include "stage/file_utils.h"

#include "app/system.h"
#include "data/game_records.h"
#include <filesystem>
#include <map>

namespace app_test {
namespace {

// A value may follow its switch as the next word or after an equals sign; both forms are used
// here, mixed with flags that take none.
TEST(DesktopOptions, ReadsTheHostSwitches) {
    const DesktopOptions options = parseDesktopOptions(
        {"--host-ads", "--data-dir", "/tmp/x", "--content=/c", "--host-eu", "--host-dpi", "233"});
    EXPECT_TRUE(options.ads);
    EXPECT_TRUE(options.eu);
    EXPECT_EQ(options.dataDir, "/tmp/x");
    EXPECT_EQ(options.content, "/c");
    EXPECT_EQ(options.dpi, 233);
}

// The calendar a script may fix: the local time given, running on with the game's clock.
TEST(DesktopOptions, AFixedDateStartsTheCalendarThereAndRunsOnWithTheGame) {
    const DesktopOptions options = parseDesktopOptions({"--date", "2026-12-26T18:04:11"});
    ASSERT_TRUE(options.date);
    // The clock starts at 5 s, not 0, to show that only the time passed since the calendar was
    // made counts. Adding the raw clock would give 18:04:16 at once.
    long long micros = 5'000'000;
    const WallClock calendar =
        fixedCalendar(*options.date, [&micros] { return WallTime{micros / 1'000'000, micros % 1'000'000}; });
    EXPECT_EQ(localDateAndTime(calendar().seconds), "2026-12-26T18:04:11");
    // 61.5 s on from 18:04:11 is 18:05:12.5, and the half second is dropped in the text.
    micros += 61'500'000;
    EXPECT_EQ(localDateAndTime(calendar().seconds), "2026-12-26T18:05:12");
    EXPECT_FALSE(parseDesktopOptions({}).date) << "the wall clock unless given";
}

TEST(DesktopOptions, DefaultsAreADesktopWithoutAdverts) {
    const DesktopOptions options = parseDesktopOptions({});
    EXPECT_FALSE(options.ads);
    EXPECT_FALSE(options.eu);
    EXPECT_EQ(options.dpi, 160);
}

TEST(DesktopOptions, MalformedSwitchesAreReported) {
    // The cases cover a missing value, an empty one, and a number that is zero, negative or
    // followed by letters. The dates lack a time, name 31 April, use a space for the T, give hour
    // 25 or hold a letter among the digits.
    const std::vector<std::vector<std::string>> cases = {
        {"--data-dir"},        {"--content", ""},    {"--host-dpi", "0"},
        {"--host-dpi", "12x"}, {"--host-dpi", "-5"}, {"--host-dpi"},
        {"--date", "2026-12-26"}, {"--date", "2026-04-31T10:00:00"},
        {"--date", "2026-12-26 18:04:11"}, {"--date", "2026-12-26T25:04:11"},
        {"--date", "20x6-12-26T18:04:11"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(parseDesktopOptions(arguments), base::UsageError) << arguments.front();
}

// The environment that fakeEnvironment answers from. It is kept at file level because the reader
// is passed as a plain function that carries no state of its own.
std::map<std::string, std::string> s_environment;
// Ends in a slash so that expected paths can be joined to it directly. It is read once at program
// start, so the tests must not change the working folder.
const std::string s_workingFolder = std::filesystem::current_path().string() + "/";
// Stands in for the home folder in the password database, the fallback when HOME is missing or
// relative.
std::optional<std::string> databaseHome() {
    return "/home/db";
}
// An unset name gives no value, which differs from a name set to an empty text.
std::optional<std::string> fakeEnvironment(const char* name) {
    const auto it = s_environment.find(name);
    if (it == s_environment.end()) return std::nullopt;
    return it->second;
}

// Maps a full path to the file's content. A path that is not listed reads as a file that does not
// exist.
std::map<std::string, std::string> s_files;
std::optional<std::string> fakeFile(const std::string& path) {
    const auto it = s_files.find(path);
    if (it == s_files.end()) return std::nullopt;
    return it->second;
}

TEST(DesktopFolders, FollowTheDesktopConventions) {
    struct Case {
        std::map<std::string, std::string> environment;
        // Empty means that --data-dir was not given. When it is given, it wins over XDG_DATA_HOME
        // and moves the documents folder below itself as well.
        std::string dataDir;
        // The expected internal folder ends in exactly one slash, whether or not XDG_DATA_HOME had
        // one, while the documents folder has none.
        std::string internal;
        std::string documents;
    };
    const Case cases[] = {
        {{{"HOME", "/home/p"}}, "", "/home/p/.local/share/vavirazav/", "/home/p/Documents"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data"}, {"XDG_DOCUMENTS_DIR", "/docs"}},
         "",
         "/data/vavirazav/",
         "/docs"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data/"}},
         "",
         "/data/vavirazav/",
         "/home/p/Documents"},
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "/data"}},
         "/t/run",
         "/t/run/",
         "/t/run/Documents"},
        // Relative values are ignored, as the base-directory rules say.
        {{{"HOME", "/home/p"}, {"XDG_DATA_HOME", "data"}, {"XDG_DOCUMENTS_DIR", "./docs"}},
         "",
         "/home/p/.local/share/vavirazav/",
         "/home/p/Documents"},
        // Without a usable HOME the password database's home serves.
        {{}, "", "/home/db/.local/share/vavirazav/", "/home/db/Documents"},
        {{{"HOME", "relative"}}, "", "/home/db/.local/share/vavirazav/", "/home/db/Documents"},
        {{{"XDG_DATA_HOME", "/data"}}, "", "/data/vavirazav/", "/home/db/Documents"},
        // A relative --data-dir is taken from the working folder.
        {{}, "t/run", s_workingFolder + "t/run/", s_workingFolder + "t/run/Documents"},
        {{}, "./t/../run/", s_workingFolder + "run/", s_workingFolder + "run/Documents"},
    };
    for (const Case& c : cases) {
        s_environment = c.environment;
        DesktopOptions options;
        options.dataDir = c.dataDir;
        // With no files at all, the documents folder can come only from the environment or the
        // default, whatever an earlier test left in the map.
        s_files.clear();
        const DesktopFolders folders =
            desktopFolders(options, fakeEnvironment, databaseHome, fakeFile);
        EXPECT_EQ(folders.internal, c.internal) << c.dataDir;
        EXPECT_EQ(folders.documents, c.documents) << c.dataDir;
        EXPECT_EQ(folders.error, "");
    }
}

TEST(DesktopFolders, TheDocumentsFolderIsTheOneTheDesktopNames) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::map<std::string, std::string> files;
        std::string documents;
    };
    // The place of the settings file while XDG_CONFIG_HOME is unset. One case below sets that
    // variable, and the file is then looked for in /cfg.
    const std::string userDirs = "/home/p/.config/user-dirs.dirs";
    // A leading $HOME is replaced, and a backslash makes the next quote or dollar sign literal:
    // the line \"Papers\" \$1 gives "Papers" $1. A setting that is relative, unclosed, commented
    // out or equal to the home folder falls back to Documents under HOME.
    const Case cases[] = {
        {{{"HOME", "/home/p"}},
         {{userDirs, "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Рабочий стол\"\n"
                     "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n"}},
         "/home/p/Документы"},
        {{{"HOME", "/home/p"}}, {{userDirs, "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n"}}, "/srv/docs"},
        {{{"HOME", "/home/p"}},
         {{userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Papers\\\" \\$1\"\n"}},
         "/home/p/My \"Papers\" $1"},
        // The home folder itself means the folder is switched off; a comment is no setting.
        {{{"HOME", "/home/p"}},
         {{userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/\"\n"}},
         "/home/p/Documents"},
        {{{"HOME", "/home/p"}},
         {{userDirs, "#XDG_DOCUMENTS_DIR=\"$HOME/x\"\n"}},
         "/home/p/Documents"},
        {{{"HOME", "/home/p"}},
         {{userDirs, "XDG_DOCUMENTS_DIR=\"relative\"\n"}},
         "/home/p/Documents"},
        {{{"HOME", "/home/p"}},
         {{userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/unclosed\n"}},
         "/home/p/Documents"},
        {{{"HOME", "/home/p"}, {"XDG_CONFIG_HOME", "/cfg"}},
         {{"/cfg/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"}},
         "/home/p/Docs"},
        // The environment wins over the file.
        {{{"HOME", "/home/p"}, {"XDG_DOCUMENTS_DIR", "/env/docs"}},
         {{userDirs, "XDG_DOCUMENTS_DIR=\"$HOME/Документы\"\n"}},
         "/env/docs"},
    };
    for (const Case& c : cases) {
        s_environment = c.environment;
        s_files = c.files;
        const DesktopFolders folders =
            desktopFolders(DesktopOptions{}, fakeEnvironment, databaseHome, fakeFile);
        EXPECT_EQ(folders.documents, c.documents);
    }
}

TEST(WindowState, TheWindowIsRememberedInTheStateFolder) {
    // XDG_STATE_HOME counts only when it is absolute, as with the other folders; otherwise
    // .local/state under the home folder is used, with the password database's home when HOME is
    // unset.
    const std::pair<std::map<std::string, std::string>, std::optional<std::string>> cases[] = {
        {{{"HOME", "/home/p"}}, "/home/p/.local/state/vavirazav/window"},
        {{{"HOME", "/home/p"}, {"XDG_STATE_HOME", "/state"}}, "/state/vavirazav/window"},
        {{{"HOME", "/home/p"}, {"XDG_STATE_HOME", "state"}},
         "/home/p/.local/state/vavirazav/window"},
        {{}, "/home/db/.local/state/vavirazav/window"},
    };
    for (const auto& [environment, file] : cases) {
        s_environment = environment;
        EXPECT_EQ(windowStateFile(fakeEnvironment, databaseHome), file);
    }
    s_environment = {};
    // With neither HOME nor a password database entry there is no path to build, and the answer is
    // no value instead of an empty path.
    EXPECT_EQ(windowStateFile(fakeEnvironment, [] { return std::optional<std::string>(); }),
              std::nullopt)
        << "no home folder at all";
}

TEST(DesktopLocale, RussianForARussianLocaleEnglishOtherwise) {
    // The number 5 is Russian and 0 is English. LC_MESSAGES, LC_ALL and LANGUAGE each win over
    // LANG, and only the first entry of LANGUAGE counts, so en_US:ru is English. The language code
    // must match as a whole up to the underscore, dot, at sign or end: rue_UA is not Russian,
    // ru_RU@latin is.
    const std::pair<std::map<std::string, std::string>, int> cases[] = {
        {{}, 0},
        {{{"LANG", "ru_RU.UTF-8"}}, 5},
        {{{"LANG", "ru"}}, 5},
        {{{"LANG", "en_GB.UTF-8"}}, 0},
        {{{"LANG", "rue_UA"}}, 0},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, 5},
        {{{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", "C"}}, 0},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "ru:en"}}, 5},
        {{{"LANG", "ru_RU.UTF-8"}, {"LANGUAGE", "en_US:ru"}}, 0},
        {{{"LC_ALL", "ru_UA.KOI8-U"}}, 5},
        {{{"LANG", "ru_RU@latin"}}, 5},
    };
    for (const auto& [environment, language] : cases) {
        s_environment = environment;
        EXPECT_EQ(languageFromLocale(fakeEnvironment), language)
            << (environment.empty() ? "nothing" : environment.begin()->second);
    }
}

TEST(DesktopFolders, WithoutAnyHomeThereIsNoFolder) {
    // The internal folder could be found from XDG_DATA_HOME, but the documents folder has nothing
    // to start from. One missing folder is enough for an error, and then the internal folder is
    // left empty too.
    s_environment = {{"HOME", "relative"}, {"XDG_DATA_HOME", "/data"}};
    const DesktopFolders folders = desktopFolders(DesktopOptions{}, fakeEnvironment,
                                                  [] { return std::optional<std::string>(); });
    EXPECT_NE(folders.error, "");
    EXPECT_EQ(folders.internal, "");
    // Naming the documents folder as well settles both without any home, so the internal folder
    // now appears.
    s_environment["XDG_DOCUMENTS_DIR"] = "/docs";
    EXPECT_EQ(desktopFolders(DesktopOptions{}, fakeEnvironment,
                             [] { return std::optional<std::string>(); })
                  .internal,
              "/data/vavirazav/");
}

TEST(ContentRoot, FoundFromTheProgramsOwnFileInEveryLayout) {
    const data_test::TempFolder tree;
    const std::string root = tree.path();
    // All the layouts stand side by side in one tree, so each case shows which folder is picked
    // for a given program, not merely which one exists.
    for (const char* folder : {"build/src/main/content/", "usr/share/vavirazav/content/",
                               "games/share/games/vavirazav/content/", "configured/content/"})
        tree.write(std::string(folder) + "globals/english.xml", "<text/>");
    for (const char* program : {"build/src/main/vavirazav", "usr/bin/vavirazav",
                                "games/games/vavirazav", "elsewhere/vavirazav"})
        tree.write(program, "a program");
    // The first part is taken from the program's own folder, the second is the fixed path used
    // when nothing is found from there.
    const ContentInstall standard{"../share/vavirazav/content", root + "configured/content"};
    const ContentInstall games{"../share/games/vavirazav/content", root + "configured/content"};
    struct Case {
        const char* what;
        std::string program;
        ContentInstall install;
        std::string expected;
    };
    // From usr/bin/, the step ../share/vavirazav/content leads to usr/share/vavirazav/content.
    // From elsewhere/ it leads to share/vavirazav/content in the root, which was not made, so the
    // configured folder serves. The last case shows that the configured folder is returned even
    // when it does not exist.
    const Case cases[] = {
        {"the build tree", root + "build/src/main/vavirazav", standard,
         root + "build/src/main/content"},
        {"installed under bin/", root + "usr/bin/vavirazav", standard,
         root + "usr/share/vavirazav/content"},
        {"Debian's games layout", root + "games/games/vavirazav", games,
         root + "games/share/games/vavirazav/content"},
        {"a program copied elsewhere", root + "elsewhere/vavirazav", standard,
         root + "configured/content"},
        {"a system that does not say", "", standard, root + "configured/content"},
        {"nothing found", "", {"../share/vavirazav/content", root + "missing"}, root + "missing"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(contentRoot(DesktopOptions{}, c.program, c.install), c.expected) << c.what;
    DesktopOptions given;
    // A folder given by the switch wins over the one that this program path would find. It is made
    // absolute and tidied: here/.. cancels out and leaves content in the working folder.
    given.content = "./here/../content";
    EXPECT_EQ(contentRoot(given, root + "usr/bin/vavirazav", standard),
              s_workingFolder + "content");
}

TEST(ContentRoot, TheRunningProgramIsKnownAndTheBuildNamesItsInstallFolder) {
    // The expected name is that of the test program itself, so renaming its build target means
    // changing it here.
    EXPECT_EQ(std::filesystem::path(runningProgramPath()).filename(), "app_tests");
    EXPECT_TRUE(std::filesystem::path(runningProgramPath()).is_absolute());
    const ContentInstall install = configuredContentInstall();
    EXPECT_TRUE(std::filesystem::path(install.configured).is_absolute()) << install.configured;
    EXPECT_TRUE(install.configured.ends_with("/vavirazav/content")) << install.configured;
    EXPECT_TRUE(install.fromProgramFolder.ends_with("vavirazav/content"))
        << install.fromProgramFolder;
}

// Gives each test a fresh scratch folder and a scripted shell. Hosts made within one test share
// both, which is how a second run of the game is imitated.
class DesktopHostTest : public AppTest {
protected:
    // The switch for the data folder is always put first. It overrides the real environment read
    // by processEnvironment, so that both the internal and the documents folder stay inside the
    // scratch folder.
    SystemDesktop makeHost(const std::vector<std::string>& arguments = {}) {
        std::vector<std::string> all = {"--data-dir", folder.path() + "run"};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const DesktopOptions options = parseDesktopOptions(all);
        return SystemDesktop(options, desktopFolders(options, processEnvironment), shell);
    }
    // The stats folder below the documents folder, with the closing slash that the host's prefix
    // also carries.
    std::string external() const { return folder.path() + "run/Documents/Quenra Stats/"; }
    TempFolder folder;
    ScriptedShell shell;
};

TEST_F(DesktopHostTest, InternalFolderIsCreatedAndBecomesTheWritableFolder) {
    SystemDesktop host = makeHost();
    EXPECT_EQ(host.internalSavePath(), folder.path() + "run/");
    // The writable folder is set on the shared FileUtils, not on the host, so it lasts until the
    // base fixture restores the singletons.
    EXPECT_EQ(stage::FileUtils::getInstance()->getWritablePath(), folder.path() + "run/");
    EXPECT_TRUE(std::filesystem::is_directory(folder.path() + "run"));
}

TEST_F(DesktopHostTest, AdvertsAndConsentRegionOnlyWhenAskedFor) {
    SystemDesktop plain = makeHost();
    EXPECT_FALSE(plain.hasAds());
    EXPECT_FALSE(plain.isEU());
    EXPECT_FLOAT_EQ(plain.bannerHeight(), 0);
    SystemDesktop ads = makeHost({"--host-ads", "--host-dpi", "320"});
    EXPECT_TRUE(ads.hasAds());
    // Adverts alone do not switch on the consent region; that needs --host-eu as well, as the last
    // line shows.
    EXPECT_FALSE(ads.isEU());
    EXPECT_FLOAT_EQ(ads.bannerHeight(), 100);
    EXPECT_TRUE(makeHost({"--host-ads", "--host-eu"}).isEU());
}

TEST_F(DesktopHostTest, FixedAnswers) {
    SystemDesktop host = makeHost();
    EXPECT_FALSE(host.shouldQuit());
    EXPECT_FALSE(host.backButtonPressed());
    EXPECT_FALSE(host.isFirstBoot());
    EXPECT_FALSE(host.rewardReady());
}

TEST_F(DesktopHostTest, LinksOpenInTheBrowser) {
    SystemDesktop host = makeHost();
    host.launchURL("https://example.org/privacy");
    // The scripted shell notes the address instead of opening it, so the test can compare the
    // exact text and the number of calls.
    EXPECT_EQ(shell.urls, (std::vector<std::string>{"https://example.org/privacy"}));
}

TEST_F(DesktopHostTest, PermissionAnswerIsRememberedAcrossRuns) {
    {
        // The inner block ends the first host before the second is made, so the answer can reach
        // the second only through the disk.
        SystemDesktop host = makeHost();
        EXPECT_FALSE(host.answeredExternalPermission());
        EXPECT_FALSE(host.hasExternalPermission());
        EXPECT_EQ(host.getExternalSavePathPrefix(), "");
        // The game's own panel asks; the host only keeps the answer.
        host.showAskEXternalPermission();
        // Asking is not answering: the state must stay unanswered until answerExternalPermission
        // is called.
        EXPECT_FALSE(host.answeredExternalPermission());
        host.answerExternalPermission(true);
        EXPECT_TRUE(host.answeredExternalPermission());
        EXPECT_TRUE(host.hasExternalPermission());
        EXPECT_EQ(host.getExternalSavePathPrefix(), "") << "the flow fetches the folder itself";
        host.retrieveExternalDir();
        EXPECT_EQ(host.getExternalSavePathPrefix(), external());
        EXPECT_TRUE(std::filesystem::is_directory(external()));
    }
    // The folder made by the first run is taken away, so finding it again below proves that the
    // second host's constructor made it.
    std::filesystem::remove_all(folder.path() + "run/Documents");
    SystemDesktop again = makeHost();
    EXPECT_TRUE(again.answeredExternalPermission());
    EXPECT_TRUE(again.hasExternalPermission());
    EXPECT_EQ(again.getExternalSavePathPrefix(), external()) << "prepared at construction";
    EXPECT_TRUE(std::filesystem::is_directory(external()));
}

TEST_F(DesktopHostTest, RefusalIsRememberedToo) {
    // This host is gone at the end of the statement, so the refusal must be on disk by then. The
    // next line fixes the exact text of the file.
    makeHost().answerExternalPermission(false);
    EXPECT_EQ(folder.read("run/storage-permission"), "refused\n");
    SystemDesktop again = makeHost();
    EXPECT_TRUE(again.answeredExternalPermission());
    EXPECT_FALSE(again.hasExternalPermission());
    EXPECT_EQ(again.getExternalSavePathPrefix(), "");
    // A refusal must leave no trace among the documents: not even the parent folder is made.
    EXPECT_FALSE(std::filesystem::exists(folder.path() + "run/Documents"));
}

TEST_F(DesktopHostTest, UnreadablePermissionFileCountsAsUnanswered) {
    // A word that is neither answer must not be taken as a refusal, or the player would never be
    // asked again.
    folder.write("run/storage-permission", "maybe\n");
    SystemDesktop host = makeHost();
    EXPECT_FALSE(host.answeredExternalPermission());
    EXPECT_FALSE(host.hasExternalPermission());
}

TEST_F(DesktopHostTest, ExternalFolderThatCannotBeMadeStillGivesThePrefix) {
    // A plain file called Documents blocks the making of any folder below it. The host must get
    // past the failure and still name the place it wanted.
    folder.write("run/Documents", "a file where the folder should be");
    SystemDesktop host = makeHost();
    host.answerExternalPermission(true);
    host.retrieveExternalDir();
    EXPECT_EQ(host.getExternalSavePathPrefix(), external());
    EXPECT_FALSE(std::filesystem::exists(external()));
}

// For tests that start the game itself and so leave a global system and a system factory behind.
class DesktopStartUpTest : public DesktopHostTest {
protected:
    // The game is closed while g_system still exists, and only then is the system deleted. The
    // test may have closed the game already, so closeRAV must bear a second call. The factory is
    // taken out before the base fixture finishes, so that no later test starts with this one's.
    void TearDown() override {
        closeRAV();
        delete g_system;
        g_system = nullptr;
        setSystemFactory(nullptr);
        DesktopHostTest::TearDown();
    }
};

TEST_F(DesktopStartUpTest, GameStartsAndSavesBesideTheDesktopHost) {
    const DesktopOptions options =
        parseDesktopOptions({"--data-dir", folder.path() + "run", "--content", kContentRoot});
    // The program path leads nowhere on purpose: --content settles the content folder, so the path
    // is not needed to find it.
    const DesktopHostStart host = useDesktopHost(options, "/nowhere/vavirazav", shell);
    ASSERT_EQ(host.error, "");
    EXPECT_EQ(stage::FileUtils::getInstance()->getResourceRoots(),
              (std::vector<std::string>{kContentRoot}));
    initRAV();
    // The system that the start creates must be the desktop one, which shows that useDesktopHost
    // put its factory in place before initRAV asked for a system.
    ASSERT_NE(dynamic_cast<SystemDesktop*>(g_system), nullptr);
    // A 540 x 960 window shows the small pictures at their own size.
    EXPECT_FALSE(g_system->highResolution);
    EXPECT_EQ(g_text->findString("play"), "Play");
    // The file is compared after the close because closing is what saves it. Its keys are expected
    // in byte order, so the capital G comes before the small letters.
    closeRAV();
    EXPECT_EQ(folder.read("run/VavIraZav.stats"),
              "GamesPlayedWeight=0\navatar=male\navatar2=female\ncurrentThresholdLevel=0\n"
              "interCount=0\nrated=0\n");
}

} // namespace
} // namespace app_test
