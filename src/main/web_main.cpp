// vavirazav in a browser tab: the game on the page's canvas, its files in the page's stored
// folder, its frames in the browser's own frame loop. The page (index.html) starts it once it
// knows this tab is the only one playing.
#include "app/globals.h"
#include "app/start_up.h"
#include "app/web/system_web.h"
#include "app/web/web_page.h"
#include "app/web/web_storage.h"
#include "base/diagnostics.h"
#include "engine/calc_service.h"
#include "main/game_app.h"
#include "main/script_player.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sdl/sdl_host.h"

#include <cstdint>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <memory>
#include <string>

namespace {

// Where the page's packed content is mounted.
constexpr const char* kContentRoot = "/content";

struct WebGame {
    explicit WebGame(stage::sdl::HostOptions options) : host(std::move(options)) {}
    stage::sdl::SdlHost host;
    GameApp app{GameOptions{}};
    bool running = false;
    // The script the page asked to run, while it runs.
    std::unique_ptr<ScriptPlayer> script;
};

std::unique_ptr<WebGame> s_game;

stage::sdl::HostOptions pageHostOptions() {
    stage::sdl::HostOptions options;
    double width = 0;
    double height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    if (width >= 1 && height >= 1)
        options.size = {static_cast<float>(width), static_cast<float>(height)};
    options.sizeGiven = true;
    options.appName = "VavIraZav";
    return options;
}

void endScript() {
    if (!s_game || !s_game->script) return;
    const std::string log = s_game->script->log();
    s_game->script.reset();
    vav_page_script_ended(log.c_str());
}

void endGame() {
    endScript();
    emscripten_cancel_main_loop();
    s_game->host.finish();
    s_game.reset();
    vav_page_game_ended();
}

// The browser's frame: first the wait for the stored files, then the game's turns. A
// calculation the turn started runs after the frame that shows it is on the screen.
void frame() {
    if (!s_game) {
        if (!web::dataFolderLoaded()) return;
        s_game = std::make_unique<WebGame>(pageHostOptions());
        if (!s_game->host.open("VavIraZav", s_game->app.glContextAttrs())) {
            message(s_game->host.error().c_str(), "host: ");
            return endGame();
        }
        if (!s_game->host.launch(s_game->app)) return endGame();
        s_game->running = true;
        vav_page_game_started();
        return;
    }
    if (!s_game->host.runTurn(s_game->app, false)) return endGame();
    runPendingCalculation();
    if (s_game->script && s_game->script->advance()) endScript();
    // The large pictures have come: the screens take them and lay themselves out again.
    if (static_cast<SystemWeb*>(g_system)->takeArrivedContent()) {
        stage::Director* director = stage::Director::getInstance();
        followWindowResolution(director->getVisibleSize());
        director->layOutAgain();
    }
}

} // namespace

// The page's back gesture and its own back button reach the game as the back key does.
extern "C" EMSCRIPTEN_KEEPALIVE void vav_back() {
    if (s_game && s_game->running) stage::sdl::SdlHost::pressBack();
}

// The driver's script language, for tests and bug reports: 0 when the script starts (the page
// is told its log when it ends), 1 while the game is not running or another script runs.
extern "C" EMSCRIPTEN_KEEPALIVE int vav_run_script(const char* text) {
    if (!s_game || !s_game->running || s_game->script) return 1;
    s_game->script = std::make_unique<ScriptPlayer>(parseScript(text), s_game->app, [] {
        return static_cast<std::int64_t>(emscripten_get_now());
    });
    return 0;
}

int main() {
    DebugFlag::m_flag |= kDebugSilent;
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({kContentRoot});
    files.setFileOps(&web::persistingFileOps());
    web::loadDataFolder();
    setSystemFactory(
        [] { return std::make_unique<SystemWeb>(emscripten_get_device_pixel_ratio()); });
    emscripten_set_main_loop(frame, 0, false);
    return 0;
}
