#pragma once
// A whole match headless: the real content, the real store in a scratch folder, the real
// worker, an offscreen SDL renderer and a virtual clock that advances 1/60 s per frame. A
// computer move or a hint counts as finished in the frame its worker completes, so nothing
// depends on the machine's speed.

#include "app/scripted_system.h"
#include "match/level.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "stage/sdl/sdl_host.h"

class levelLayer;

namespace match_test {

using data_test::TempFolder;

// The cell a simple player takes on 3x3: a win, else a block, else the centre, else the first
// free cell; in the notation of tapCell.
std::string simpleMove(const CGameState& s);

class MatchTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game (start-up over the store written so far) at the given screen size.
    void startUp(float width, float height);
    // At `windowSize`.
    void startUp() { startUp(windowSize.width, windowSize.height); }
    // Writes "key=value" lines into the store before start-up.
    void store(const std::map<std::string, std::string>& entries);
    // A new match scene, run as the only scene.
    void openMatch();
    // The store, start-up and a new match, up to the first turn of a person.
    void beginMatch(const std::map<std::string, std::string>& entries);
    // One frame, after the worker of the last frame has finished.
    void frame();
    void waitMs(int ms);
    // Frames until a person is to move or the game is over; fails after 120 s.
    void waitTurn();
    void tapCell(const char* name);
    void tapAt(stage::Vec2 point);
    // The named button of the match, pressed as a finger would.
    void tapButton(const std::string& name);
    // Whether a visible node of that name is on the screen, and the middle of it.
    bool shows(const std::string& name) const;
    stage::Vec2 centreOf(const std::string& name) const;
    void shutDown();
    // Plays the edges on 3x3 until the game is over (a strong computer then has won).
    void loseOnThreeByThree();
    // Five earlier losses to Kelvan on 3x3 and one more, with `more` stored besides: the game
    // over brings Kelvan's suggestion of a weaker character.
    void loseASixthGameToKelvan(const std::map<std::string, std::string>& more = {});
    // Plays simpleMove for every person's turn until the game is over.
    void playSimplyToTheEnd();
    // Plays 3x3 games against opponent 1 until the player wins one.
    void winAgainstOpponentOne();
    // Plays simply against the computer, game after game, until one is not lost (at most eight).
    void playUntilAGameIsNotLost();
    // What the game asked of the host so far, in order.
    std::vector<std::string> hostCalls() const;
    // Draws the screen and writes it as NAME.png in the build tree, for people to look at.
    void screenshot(const std::string& name);
    // How often the named sound was asked for so far.
    int soundsPlayed(const std::string& name) const;

    level& match();
    levelLayer& layer();
    // The engine's state, once a running computer move or hint has finished.
    const CGameState& engineState() const;
    std::map<std::string, std::string> storedFile() const;

    TempFolder folder;
    ScriptedAnswers answers;
    std::int64_t clockMs = 100000;
    std::unique_ptr<stage::sdl::SdlHost> host;
    // The window the game starts in.
    stage::Size windowSize{540, 960};
    std::shared_ptr<stage::Node> scene;
};

} // namespace match_test
