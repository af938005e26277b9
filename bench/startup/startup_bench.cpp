// startup-bench [WxH]: one start of the game, offscreen (540x960 unless a size is given) through
// the software renderer: the time from entering main to the first frame of the title drawn
// (host, start-up, the title and its demo), the time from opening a Gomoku match to its first
// frame, the resident memory on the title and in the match, the sheets start-up added and the
// pictures decoded on each screen. One start per process; run-startup-bench.sh takes the median
// of twenty.

#include "app/globals.h"
#include "app/scripted_system.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "match/level_layer.h"
#include "menus/hello_world.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/scene.h"
#include "stage/sdl/host_options.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sprite_frame_cache.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

void frames(int count) {
    for (int i = 0; i < count; ++i) {
        stage::Director::getInstance()->stepFrame(1.0f / 60);
        stage::Director::getInstance()->drawScene();
    }
}

} // namespace

int main(int argc, char** argv) {
    const auto start = Clock::now();
    stage::sdl::HostOptions options;
    options.offscreen = true;
    if (argc > 1) {
        const auto size = stage::sdl::parseWindowSize(argv[1]);
        if (!size) {
            std::fprintf(stderr, "usage: startup-bench [WxH]\n");
            return 2;
        }
        options.size = *size;
    }
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    // The questions settled, as on every start but the first.
    std::ofstream(std::string(folder) + "/VavIraZav.stats") << "askedExternal=1\n";
    stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
    stage::sdl::SdlHost host(options);
    if (!host.open("startup bench")) {
        std::fprintf(stderr, "startup-bench: %s\n", host.error().c_str());
        return 1;
    }
    setSystemFactory([&folder] {
        return std::make_unique<ScriptedSystem>(std::string(folder) + "/", ScriptedAnswers{});
    });
    initRAV();
    stage::Director* director = stage::Director::getInstance();
    director->runWithScene(HelloWorld::createScene());
    frames(1);
    const double toTitle = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    frames(120);
    const long onTitle = residentKilobytes();
    // What start-up added, and what the title decoded of it.
    const stage::SpriteFrameCache* cache = stage::SpriteFrameCache::getInstance();
    const std::size_t frameCount = cache->size();
    const std::size_t textureCount = cache->textureCount();
    const double megapixels = cache->texturePixels() / 1e6;
    const double titleMegapixels = cache->loadedPixels() / 1e6;
    g_confMan->set("board_size", 15);
    g_confMan->set("players", 1);
    g_confMan->set("opponentID", 12);
    const auto opened = Clock::now();
    director->pushScene(levelLayer::createScene());
    frames(1);
    const double toMatch = std::chrono::duration<double, std::milli>(Clock::now() - opened).count();
    frames(240);
    const long inMatch = residentKilobytes();
    std::printf("launch to first title frame %.1f ms; first match frame %.1f ms; resident %ld kB "
                "on the title, %ld kB in a Gomoku match; %zu frames on %zu textures (%.1f "
                "megapixels) from %zu sheets; decoded %.1f megapixels on the title, %.1f in the "
                "match\n",
                toTitle, toMatch, onTitle, inMatch, frameCount, textureCount, megapixels,
                startUpSpriteSheets().size(), titleMegapixels, cache->loadedPixels() / 1e6);
    director->reset();
    closeRAV();
    std::filesystem::remove_all(folder);
    return 0;
}
