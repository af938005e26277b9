// match-frame-bench: the CPU time of a match frame on a 15x15 middle game, offscreen at
// 540x960 through the software renderer. Prints, over 600 frames, the median and worst of the
// game's own step (the controller and the actions: everything but drawing) and of drawing;
// then the time from a tap to the frame that shows its stone drawn; then the resident memory.
#include "app/globals.h"
#include "app/scripted_system.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/scene.h"
#include "stage/sdl/sdl_host.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kFrames = 600;
// The bench's 15x15 middle game.
const char* const kMoves[] = {"h9",  "i9", "f11", "g10", "i10", "j11", "g8",  "f9",
                              "h11", "h8", "g12", "f13", "f7",  "e6",  "e10", "h13",
                              "d9",  "c8", "e8",  "g6",  "c10", "b11", "j9",  "k8"};

std::int64_t s_micros = 1'000'000'000;

void frame() {
    waitForCalcSafePoint();
    s_micros += 1'000'000 / 60;
    stage::Director::getInstance()->stepFrame(1.0f / 60);
}

void tapCell(const char* name) {
    const BoardCell cell{name[0] - 'a', std::atoi(name + 1) - 1};
    const stage::Vec2 at = g_levelTLayer->controller().cellCentre(cell);
    stage::Director::getInstance()->touchBegan(0, at);
    stage::Director::getInstance()->touchEnded(0, at);
}

double millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void report(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    std::printf("%-28s median %7.3f ms   worst %7.3f ms\n", what, times[times.size() / 2],
                times.back());
}

long residentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

} // namespace

int main() {
    char folder[] = "/tmp/match-bench-XXXXXX";
    if (!mkdtemp(folder)) return 1;
    std::ofstream(std::string(folder) + "/VavIraZav.stats") << "board_size=15\nplayers=2\n";
    stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
    stage::sdl::HostOptions options;
    options.offscreen = true;
    stage::sdl::SdlHost host(options);
    if (!host.open("match bench")) {
        std::fprintf(stderr, "match-frame-bench: %s\n", host.error().c_str());
        return 1;
    }
    setSystemFactory([&folder] {
        return std::make_unique<ScriptedSystem>(std::string(folder) + "/", ScriptedAnswers{}, [] {
            return WallTime{s_micros / 1'000'000, s_micros % 1'000'000};
        });
    });
    initRAV();
    stage::Director* director = stage::Director::getInstance();
    director->runWithScene(levelLayer::createScene());
    for (int i = 0; i < 200; ++i) frame();
    for (const char* move : kMoves) {
        tapCell(move);
        for (int i = 0; i < 30; ++i) frame();
    }
    if (g_QorvTicTac->state().currentPly != 24) {
        std::fprintf(stderr, "match-frame-bench: the middle game was not set up\n");
        return 1;
    }
    std::vector<double> steps, draws;
    for (int i = 0; i < kFrames; ++i) {
        waitForCalcSafePoint();
        s_micros += 1'000'000 / 60;
        const auto start = Clock::now();
        director->stepFrame(1.0f / 60);
        const auto stepped = Clock::now();
        director->drawScene();
        const auto drawn = Clock::now();
        steps.push_back(millis(stepped - start));
        draws.push_back(millis(drawn - stepped));
    }
    std::printf("15x15 middle game, 540x960, software renderer, %d frames\n", kFrames);
    report("game step (logic, actions)", steps);
    report("drawing", draws);
    // A tap is played and its stone put on the board in the next frame's step.
    std::vector<double> taps;
    for (const char* move : {"a1", "o15", "a15", "o1"}) {
        s_micros += 1'000'000 / 60;
        const auto start = Clock::now();
        tapCell(move);
        director->stepFrame(1.0f / 60);
        director->drawScene();
        taps.push_back(millis(Clock::now() - start));
        for (int i = 0; i < 30; ++i) frame();
    }
    report("tap to stone drawn", taps);
    std::printf("resident memory %ld kB\n", residentKilobytes());
    director->reset();
    closeRAV();
    return 0;
}
