// vavirazav: the game in a desktop window, or offscreen driven by a script.
#include "app/desktop/content_root.h"
#include "app/desktop/desktop_options.h"
#include "app/desktop/desktop_shell.h"
#include "app/desktop/desktop_start.h"
#include "app/desktop/raise_socket.h"
#include "app/desktop/window_state.h"
#include "base/diagnostics.h"
#include "main/game_app.h"
#include "main/game_options.h"
#include "main/script_recorder.h"
#include "main/script_runner.h"
#include "main/script_shell.h"
#include "stage/file_utils.h"
#include "stage/sdl/sdl_host.h"
#include "version.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

namespace {

constexpr const char* kUsage =
    "usage: vavirazav [--board 3|4|5|6|15] [--opponent 1..12 | --two-players] [--size WxH]\n"
    "                 [--data-dir DIR] [--content DIR] [--lang en|ru] [--host-ads]\n"
    "                 [--host-eu] [--record FILE] [--review RECORD] [--verbose] [--version]\n"
    "       vavirazav --offscreen [--size WxH] [--data-dir DIR] [--date DATE] --script FILE\n"
    "Opens on the title. --board, --opponent or --two-players go straight into a match (a match\n"
    "left in progress resumes). --host-ads and --host-eu play a build with adverts, in the EU,\n"
    "which asks for consent first. With --offscreen --script the game runs without a window,\n"
    "following FILE line by line (wait MS, wait-turn, tap X Y, tap-cell c3, tap-node NAME,\n"
    "key NAME, resize WxH, background, foreground, screenshot FILE.png,\n"
    "quit). --size takes any shape: 540x960, 1366x768, 1920x1080.\n"
    "--record FILE writes what the player does in the window as such a script, so that a\n"
    "fault can be replayed. --review RECORD looks back at a finished game: a line of the\n"
    "records file (VavIraZav.records in the data folder), or a file whose newest game it opens.\n"
    "Games are dated by the clock in local time; --date 2026-12-26T18:04:11 starts the game's\n"
    "calendar at that moment instead (the same records and pictures every run of a script).\n"
    "--verbose prints the game's log on standard output; it is silent otherwise.\n";

// Messages name what the user typed: "./play" when ./play started the game (VAV_COMMAND).
const char* typedCommand() {
    // An empty VAV_COMMAND counts as unset, so messages still begin with a name.
    const char* typed = std::getenv("VAV_COMMAND");
    return typed && *typed ? typed : "vavirazav";
}

// The game in the terminal, as this user starts it: through ./play in a source tree, else the
// installed terminal program.
std::string terminalGameCommand() {
    // With "./play" typed this gives "./play --terminal"; with the fallback name it gives
    // "vavirazav-cli play".
    const std::string typed = typedCommand();
    return typed == "vavirazav" ? "vavirazav-cli play" : typed + " --terminal";
}

// Prints the message on standard error and hands back 2, so that main can end with "return
// fail(...)" and exit with that status.
int fail(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n", typedCommand(), message.c_str());
    return 2;
}

// Tells from the environment alone whether a window could open, before SDL is asked for one.
bool hasDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // A driver the user chose other than x11 and wayland, such as "dummy", needs no display
    // server, so the display variables are not looked at. The two named here do need one and go on
    // to the test below.
    if (driver && *driver && std::strcmp(driver, "x11") != 0 && std::strcmp(driver, "wayland") != 0)
        return true;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

} // namespace

int main(int argc, char** argv) {
    // Looked for in the raw words, ahead of the parser, so help is printed even when another
    // switch on the line is wrong. Since this loop runs before the one for --version, help wins
    // when both are given.
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(kUsage, stdout);
            return 0;
        }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("vavirazav %s\n", kVavVersion);
            return 0;
        }
    stage::sdl::HostOptions hostOptions;
    DesktopOptions desktopOptions;
    GameOptions gameOptions;
    try {
        // The line must know the switches of all three groups at once, because each reader below
        // takes only its own from it. A UsageError from the parser or from a reader ends in the
        // same message and status 2.
        const base::CommandLine line(
            base::argumentWords(argc, argv),
            base::joinOptions(
                {stage::sdl::kHostValueOptions, kDesktopValueOptions, kGameValueOptions}),
            base::joinOptions({stage::sdl::kHostFlags, kDesktopFlags, kGameFlags}));
        hostOptions = stage::sdl::readHostOptions(line);
        desktopOptions = readDesktopOptions(line);
        gameOptions = readGameOptions(line);
    } catch (const base::UsageError& error) {
        return fail(std::string(error.what()) + " (try --help)");
    }
    // Done before the script is read and the host is set up, so their log lines are silenced too.
    // The bit is added to the flags, leaving the others as they are.
    if (!desktopOptions.verbose) DebugFlag::m_flag |= kDebugSilent;
    // An empty file name counts as no script, because an absent switch is stored as an empty
    // string as well.
    const bool scripted = !gameOptions.script.empty();
    if (scripted && !hostOptions.offscreen) return fail("--script runs with --offscreen");
    // Offscreen there is nobody to play: without a script the game would only spin.
    if (hostOptions.offscreen && !scripted) return fail("--offscreen runs with --script FILE");
    if (!gameOptions.record.empty() && hostOptions.offscreen)
        return fail("--record records a game in a window");
    if (!hostOptions.offscreen && !hasDisplay())
        return fail("no display found; run with --offscreen --script FILE, or '" +
                    terminalGameCommand() + "' for the game in the terminal");

    // The whole script is parsed before the data folder or the host is touched, so a mistake in
    // its last line stops the run before its first step.
    ParsedScript script;
    if (scripted) {
        const auto text = stage::FileUtils::getInstance()->getStringFromFile(gameOptions.script);
        if (!text) return fail("cannot read the script " + gameOptions.script);
        script = parseScript(*text);
        if (!script.error.empty()) return fail("script " + script.error);
    }

    // The shells and the clock are declared ahead of the host and the app, and so are destroyed
    // after them. Keep that order: useDesktopHost is handed these objects, and the app's
    // destructor still saves a match and shuts the game down.
    SdlDesktopShell desktop(!hostOptions.offscreen);
    ScriptShell scriptShell;
    VirtualClock clock;
    const std::string program = runningProgramPath();
    // A scripted run dates its games by the virtual clock, the same one ScriptRunner gets below.
    const DesktopHostStart start =
        scripted ? useDesktopHost(desktopOptions, program, scriptShell, clock.wallClock())
                 : useDesktopHost(desktopOptions, program, desktop);
    if (!start.error.empty()) {
        // Started again from a menu: the window already open comes to the front instead.
        if (start.runningElsewhere && !scripted && askRunningCopyToRaise(start.folder)) {
            // This counts as success, status 0, because the user gets the window asked for. If the
            // running copy does not answer the request, the start error is reported instead.
            std::fprintf(stderr,
                         "%s: VavIraZav is already running; its window comes to the front\n",
                         typedCommand());
            return 0;
        }
        return fail(start.error);
    }

    // A window comes back where it was, named as the desktop entry is.
    const std::optional<std::string> stateFile =
        hostOptions.offscreen ? std::nullopt : windowStateFile(processEnvironment);
    // Without a file or readable text the placement keeps its default, and the window opens all
    // the same.
    if (stateFile)
        if (const auto text = readWindowState(*stateFile))
            hostOptions.placement = stage::sdl::parsePlacement(*text);
    hostOptions.appId = "com.quenra.vavirazav";
    hostOptions.appName = "VavIraZav";
    hostOptions.iconFile = stage::FileUtils::getInstance()->fullPathForFilename("icon.png");
    // The app is declared after the host, so its destructor runs while the host still exists.
    stage::sdl::SdlHost host(hostOptions);
    GameApp app(gameOptions);
    if (!host.open("VavIraZav", app.glContextAttrs())) return fail(host.error());
    // A scripted run ends here: the raise listener, the recorder and the saved window place below
    // belong to runs in a window.
    if (scripted) return ScriptRunner(host, app, clock).run(script);
    // A second start on the same folder asks this window to the front.
    const RaiseListener raiseListener(start.folder, [] { stage::sdl::SdlHost::requestRaise(); });
    // A listener that fails is only logged, since the game can be played without it.
    if (!raiseListener.listening()) message(raiseListener.error().c_str(), "host: ");
    std::ofstream recording;
    std::unique_ptr<ScriptRecorder> recorder;
    if (!gameOptions.record.empty()) {
        // Opening empties a file that already exists, so an earlier recording under the same name
        // is replaced.
        recording.open(gameOptions.record);
        if (!recording) return fail("cannot write " + gameOptions.record);
        // The steady clock does not jump when the system time is changed, so the times between
        // recorded events stay true. Its starting point is arbitrary, and only differences between
        // its values mean anything.
        recorder = std::make_unique<ScriptRecorder>(recording, [] {
            return std::chrono::duration_cast<std::chrono::milliseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        });
        stage::Director* director = stage::Director::getInstance();
        // The lambda holds the local recorder by reference, so it has to be taken off the director
        // before main returns. The visible size is asked for at each event because the window may
        // have been resized since the last one.
        director->setInputObserver([&recorder, director](const stage::Director::InputEvent& e) {
            recorder->record(e, director->getVisibleSize());
        });
        // The app keeps a bare pointer, and the recorder is destroyed before the app. This works
        // because the app uses it only on going to the background and back, not in its destructor.
        app.setRecorder(recorder.get());
    }
    const int status = host.run(app);
    // The director is reached through a global instance, so an observer left on it would refer to
    // a recorder that is gone once main returns.
    stage::Director::getInstance()->setInputObserver(nullptr);
    // The place is asked for while the host still exists, and nothing is written when the host has
    // none to give.
    if (stateFile)
        if (const auto place = host.windowPlacement())
            writeWindowState(*stateFile, stage::sdl::formatPlacement(*place));
    return status;
}
