/*
 * Drives a whole match from a test by stepping the stage one frame at a time against a virtual
 * clock. A test normally starts with beginMatch, which writes the store, starts the game over it,
 * opens the scene and runs frames until a person may move. Taps go to the director as touch
 * events, and waitMs and waitTurn then run the frames in which the game reacts. clockMs is the
 * shared time: frame moves it, and the scripted system reads it as wall time. TearDown ends the
 * game through shutDown before the host goes.
 */
#include "match_fixture.h"

#include "app/globals.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "engine/calc_service.h"
#include "engine/tic_tac_engine.h"
#include "match/level_layer.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/menu.h"
#include "stage/recording_audio.h"
#include "stage/sdl/sdl_host.h"
#include "stage/sprite_frame_cache.h"
#include "ui/button_scale.h"
#include "ui/game_keys.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace match_test {

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// Depth first, the node itself before its children. A hidden node with the right name does not end
// the search, so a visible namesake further on is still found.
stage::Node* findNamed(stage::Node* node, const std::string& name) {
    if (node->getName() == name && node->isVisibleInTree()) return node;
    for (const auto& child : node->getChildren())
        if (stage::Node* found = findNamed(child.get(), name)) return found;
    return nullptr;
}

} // namespace

// The cell a simple player takes on 3x3: a win, else a block, else the centre, else the first
// free cell.
std::string simpleMove(const CGameState& s) {
    // Cells are numbered row * 20 + column, so the second row of a 3x3 board starts at 20 and its
    // centre is 21.
    static const int lines[8][3] = {{0, 1, 2},   {20, 21, 22}, {40, 41, 42}, {0, 20, 40},
                                    {1, 21, 41}, {2, 22, 42},  {0, 21, 42},  {2, 21, 40}};
    // Finds the cell that completes a line for the given side. With 0 and 21 owned and 42 empty,
    // the line {0, 21, 42} gives 42; if the other side holds 42, `empty` stays -1 and the line is
    // passed over.
    const auto pick = [&](int side) -> std::optional<int> {
        for (const auto& line : lines) {
            int own = 0, empty = -1;
            for (const int c : line) {
                if (s.cells[c] == side)
                    ++own;
                else if (s.cells[c] == kEmptyCell)
                    empty = c;
            }
            if (own == 2 && empty >= 0) return empty;
        }
        return std::nullopt;
    };
    std::optional<int> cell = pick(s.sideToMove);
    if (!cell) cell = pick(1 - s.sideToMove);
    if (!cell && s.cells[21] == kEmptyCell) cell = 21;
    // Corners come before edges. The board must have a free cell, since the result is dereferenced
    // below.
    for (int c : {0, 2, 40, 42, 1, 20, 22, 41})
        if (!cell && s.cells[c] == kEmptyCell) cell = c;
    // Cell 41 becomes "b3": 41 % 20 = 1 gives the letter, 41 / 20 + 1 = 3 the row.
    return std::string(1, static_cast<char>('a' + *cell % 20)) + std::to_string(*cell / 20 + 1);
}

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
    // The time is computed from clockMs at the moment of asking, so it follows frame(): 100016 ms
    // reads as 100 s and 16000 µs. The lambdas hold `this`, which is why shutDown clears the
    // factory.
    setSystemFactory([this] {
        return std::make_unique<ScriptedSystem>(folder.path(), answers, [this] {
            return WallTime{clockMs / 1000, (clockMs % 1000) * 1000};
        });
    });
    initRAV();
    fitButtonScaleToScreen();
    // The game's keyboard, as the game installs it; it stays out of sight until a key is pressed.
    gameKeys().reset();
    stage::Director::getInstance()->setKeyboardNavigation(&gameKeys());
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
    // Integer division gives 16 ms, and a frame count divisible by three adds one more. The clock
    // moves before the step, so code run in this frame already sees the new time.
    clockMs += 1000 / 60 + ((stage::Director::getInstance()->getTotalFrames() % 3) == 0 ? 1 : 0);
    stage::Director::getInstance()->stepFrame(kFrameSeconds);
}

// Runs whole frames, so it can overshoot by up to 16 ms.
void MatchTest::waitMs(int ms) {
    const std::int64_t until = clockMs + ms;
    while (clockMs < until) frame();
}

void MatchTest::waitTurn() {
    const std::int64_t limit = clockMs + 120000;
    // One frame runs before the first check; otherwise the turn that a tap has just used up could
    // still be taken for the awaited one.
    frame();
    while (!match().waitsForPerson()) {
        ASSERT_LT(clockMs, limit) << "no turn came, state " << match().topState();
        frame();
    }
}

// No frame runs between press and release, nor between two calls in a row, so a test can send a
// double tap within one frame.
void MatchTest::tapAt(stage::Vec2 point) {
    stage::Director::getInstance()->touchBegan(0, point);
    stage::Director::getInstance()->touchEnded(0, point);
}

void MatchTest::tapCell(const char* name) {
    // "b2" gives column 1, row 1. The letter must be lower case; the row may have several digits.
    const BoardCell cell{name[0] - 'a', std::stoi(name + 1) - 1};
    tapAt(match().cellOnScreen(cell));
}

void MatchTest::tapButton(const std::string& name) {
    // centreOf answers an unknown name with a default point, so without this check the tap would
    // land somewhere unrelated.
    ASSERT_TRUE(shows(name)) << "no visible node " << name;
    tapAt(centreOf(name));
}

bool MatchTest::shows(const std::string& name) const {
    return findNamed(scene.get(), name) != nullptr;
}

stage::Vec2 MatchTest::centreOf(const std::string& name) const {
    stage::Node* node = findNamed(scene.get(), name);
    if (!node) return {};
    return node->convertToWorldSpace(
        {node->getContentSize().width / 2, node->getContentSize().height / 2});
}

void MatchTest::loseOnThreeByThree() {
    // A strong computer beats a player who fills the edges.
    for (const char* cell : {"b1", "a2", "c2", "b3", "a1", "c3", "a3", "c1"}) {
        if (match().gameOver()) break;
        // Skips cells already taken by either side; "c2" is 1 * 20 + 2 = 22.
        if (engineState().cells[(cell[1] - '1') * 20 + (cell[0] - 'a')] != kEmptyCell) continue;
        tapCell(cell);
        waitTurn();
    }
    ASSERT_TRUE(match().gameOver());
}

void MatchTest::loseASixthGameToKelvan(const std::map<std::string, std::string>& more) {
    std::map<std::string, std::string> entries = {
        {"players", "1"},           {"board_size", "3"},
        {"opponentID", "12"},       {"previous_opponentID", "12"},
        {"3_opponent12_lost", "5"}, {"opponent12_lost", "5"},
        {"3_opponent12_total", "5"}};
    // insert keeps keys that are already there, so `more` can add entries but not replace the ones
    // above.
    entries.insert(more.begin(), more.end());
    beginMatch(entries);
    loseOnThreeByThree();
    ASSERT_EQ(match().result(), 1);
    ASSERT_EQ(match().popupKind(), 3);
}

void MatchTest::playSimplyToTheEnd() {
    while (!match().gameOver()) {
        // A timeout in waitTurn leaves only waitTurn itself; this check then ends the loop here.
        ASSERT_TRUE(match().waitsForPerson()) << "state " << match().topState();
        tapCell(simpleMove(engineState()).c_str());
        waitTurn();
    }
}

void MatchTest::winAgainstOpponentOne() {
    // Opponent 1 plays at random: play games until one is won.
    for (int game = 0; game < 12; ++game) {
        playSimplyToTheEnd();
        // Result 0 is a win for the person and 1 a loss.
        if (match().result() == 0) return;
        waitMs(3500);
        tapAt({1, 1}); // ends a pop-up when one came
        waitMs(100);
        tapButton("replay");
        waitTurn();
    }
    FAIL() << "no game won in twelve";
}

// Eight losses do not fail the test: it returns with a ninth game begun, so the caller has to
// check the result.
void MatchTest::playUntilAGameIsNotLost() {
    for (int game = 0; game < 8; ++game) {
        playSimplyToTheEnd();
        if (match().result() != 1) return;
        waitMs(600);
        tapButton("replay");
        waitTurn();
    }
}

std::vector<std::string> MatchTest::hostCalls() const {
    // The cast of a null g_system gives null, so the list is empty before start-up and after
    // shutDown.
    const auto* scripted = dynamic_cast<const ScriptedSystem*>(g_system);
    return scripted ? scripted->calls() : std::vector<std::string>{};
}

void MatchTest::screenshot(const std::string& name) {
    stage::Director::getInstance()->drawScene();
    const std::string path = std::string(VAV_SHOT_FOLDER) + "/" + name + ".png";
    ASSERT_TRUE(host->saveScreenshot(path));
    EXPECT_GT(std::filesystem::file_size(path), 10000u) << path;
}

void MatchTest::shutDown() {
    // Makes a second call harmless, so a test may shut down itself and TearDown can still follow.
    if (!g_system) return;
    stage::Director::getInstance()->reset();
    // The fixture shares ownership of the scene, so the director's reset alone would not free it
    // before closeRAV.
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
    // The slash makes the whole file name count: "select.mp3" does not match a path ending in
    // "preselect.mp3".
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
    // A computer move started in the last frame plays trial moves on this very state: it is
    // read only once the worker is done.
    waitForCalcSafePoint();
    return g_QorvTicTac->state();
}

// Reads the file and not g_confMan, so it shows what has reached the disk. A missing file gives an
// empty map, and a line is split at its first '=', so a value may contain more of them.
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
