#include "match_fixture.h"

#include "app/globals.h"
#include "app/start_up.h"
#include "calc_service.h"
#include "data/config_manager.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/menu.h"
#include "stage/recording_audio.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sprite_frame_cache.h"
#include "tic_tac_engine.h"

#include <fstream>
#include <sstream>

namespace match_test {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

stage::Node* findNamed(stage::Node* node, const std::string& name) {
    if (node->getName() == name && node->isVisibleInTree()) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

} // namespace

void MatchTest::SetUp() {
    stage::Director::getInstance()->reset();
    stage::FileUtils::getInstance()->setResourceRoots({VAV_CONTENT_ROOT});
}

void MatchTest::TearDown() {
    shutDown();
    stage::SpriteFrameCache::getInstance()->removeAllSpriteFrames();
    stage::Director::getInstance()->reset();
    host.reset();
    stage::FileUtils::getInstance()->setResourceRoots({});
    stage::FileUtils::getInstance()->setSearchPaths({});
}

void MatchTest::store(const std::map<std::string, std::string>& entries) {
    std::string text;
    for (const auto& [key, value] : entries) text += key + "=" + value + "\n";
    folder.write(kStoreFileName, text);
}

void MatchTest::startUp(float width, float height) {
    stage::sdl::HostOptions options;
    options.size = {width, height};
    options.offscreen = true;
    host = std::make_unique<stage::sdl::SdlHost>(options);
    ASSERT_TRUE(host->open("match test")) << host->error();
    setSystemFactory([this] {
        return std::make_unique<ScriptedSystem>(folder.path(), answers, [this] {
            return WallTime{clockMs / 1000, (clockMs % 1000) * 1000};
        });
    });
    initRAV();
    // The engine seeds its draws from the wall clock; the tests play the same games every run.
    g_QorvTicTac->random().Ra_SetRandomSeed(20261226);
}

void MatchTest::openMatch() {
    auto made = levelLayer::createScene();
    scene = made;
    stage::Director::getInstance()->runWithScene(made);
    frame();
}

void MatchTest::beginMatch(const std::map<std::string, std::string>& entries) {
    store(entries);
    startUp();
    openMatch();
    waitTurn();
}

void MatchTest::frame() {
    waitForCalcSafePoint();
    clockMs += 1000 / 60 + ((stage::Director::getInstance()->getTotalFrames() % 3) == 0 ? 1 : 0);
    stage::Director::getInstance()->stepFrame(kFrameSeconds);
}

void MatchTest::waitMs(int ms) {
    const std::int64_t until = clockMs + ms;
    while (clockMs < until) frame();
}

void MatchTest::waitTurn() {
    const std::int64_t limit = clockMs + 120000;
    frame();
    while (!match().waitsForPerson()) {
        ASSERT_LT(clockMs, limit) << "no turn came, state " << match().topState();
        frame();
    }
}

void MatchTest::tapAt(stage::Vec2 point) {
    stage::Director::getInstance()->touchBegan(0, point);
    stage::Director::getInstance()->touchEnded(0, point);
}

void MatchTest::tapCell(const char* name) {
    const BoardCell cell{name[0] - 'a', std::stoi(name + 1) - 1};
    tapAt(match().cellCentre(cell));
}

void MatchTest::tapButton(const std::string& name) {
    stage::Node* node = findNamed(scene.get(), name);
    ASSERT_NE(node, nullptr) << "no visible node " << name;
    tapAt(node->convertToWorldSpace(
        {node->getContentSize().width / 2, node->getContentSize().height / 2}));
}

void MatchTest::shutDown() {
    if (!g_system) return;
    stage::Director::getInstance()->reset();
    scene.reset();
    closeRAV();
    delete g_system;
    g_system = nullptr;
    setSystemFactory(nullptr);
}

int MatchTest::soundsPlayed(const std::string& name) const {
    const auto* audio = dynamic_cast<const stage::RecordingAudio*>(&host->audio());
    if (!audio) return -1;
    int count = 0;
    for (const auto& effect : audio->effects()) count += effect.path.ends_with("/" + name) ? 1 : 0;
    return count;
}

level& MatchTest::match() {
    return layer().controller();
}

levelLayer& MatchTest::layer() {
    return *g_levelTLayer;
}

const CGameState& MatchTest::engineState() const {
    return g_QorvTicTac->state();
}

std::map<std::string, std::string> MatchTest::storedFile() const {
    std::map<std::string, std::string> entries;
    std::istringstream in(folder.read(kStoreFileName).value_or(""));
    for (std::string line; std::getline(in, line);) {
        const auto equals = line.find('=');
        if (equals != std::string::npos) entries[line.substr(0, equals)] = line.substr(equals + 1);
    }
    return entries;
}

} // namespace match_test
