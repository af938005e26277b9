#pragma once
// GomocupBrain: the engine as a Gomocup brain. It reads the protocol one line at a time and
// answers each line with the lines to send back (none for INFO and for the lines of a BOARD
// before DONE): OK, a move "x,y" (x the column, y the row, both from 0 at the top-left), ERROR
// or UNKNOWN with the reason, DEBUG figures of a search. It plays 15x15, with exactly five in a
// row (rule 1, the game's own Gomoku) or five or more (rule 0, freestyle), its own moves kept
// clear of double threes as in the game; anything it refuses leaves the game as it was.
//
// Who plays: a character of the game (opponent 1..12), with the same moves as the command-line
// tool's calc for the same position and seeds; or, thinking, opponent 12's profile searching
// until its share of the manager's clock is used, playing a win by threats when it
// has one and keeping clear of moves that give the opponent one, every search inside the
// share; with no time for a search it answers at once.

#include "engine/threat_space_search.h"
#include "think_budget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CTicTacEngine;

struct BrainOptions {
    int opponent = 12;
    bool think = false;
    std::uint32_t seed = 1;     // the search's random generator, set before every move
    std::uint32_t gameSeed = 1; // the game's, set at every new game
};

class GomocupBrain {
public:
    explicit GomocupBrain(BrainOptions options);
    ~GomocupBrain();
    GomocupBrain(const GomocupBrain&) = delete;
    GomocupBrain& operator=(const GomocupBrain&) = delete;

    std::vector<std::string> handle(std::string_view line);
    // END was read.
    bool ended() const { return m_ended; }
    // The moves of the game so far, as cells (row * 20 + column), in the order played.
    const std::vector<int>& moves() const { return m_moves; }

private:
    struct BoardStone {
        int cell;
        int field;
    };
    std::vector<std::string> command(const std::string& verb, std::string_view rest);
    std::vector<std::string> start(std::string_view rest);
    std::vector<std::string> info(std::string_view rest);
    std::vector<std::string> opponentMove(std::string_view rest);
    std::vector<std::string> boardLine(std::string_view line);
    std::vector<std::string> boardDone();
    std::vector<std::string> takeBack(std::string_view rest);
    std::vector<std::string> about() const;
    // The brain's move in the current position, played and answered.
    std::vector<std::string> play();
    // Whether the moves can be played (the engine is then set up on them); `over` says
    // whether the game is over after them.
    bool playable(const std::vector<int>& moves, bool& over);
    std::vector<int> guardCandidates(const std::vector<int>& threatLine);
    // The thinking brain's move (-1 for none), with DEBUG lines of how it was found.
    int thinkingMove(std::vector<std::string>& debug);
    // The thinking brain's move when there is no time to search.
    int quickMove(std::vector<std::string>& debug);

    BrainOptions m_options;
    std::unique_ptr<CTicTacEngine> m_engine;
    ClockLimits m_clock;
    bool m_started = false;
    bool m_ended = false;
    bool m_inBoard = false;
    bool m_freestyle = false; // INFO rule 0: five or more in a row wins, not exactly five
    std::vector<BoardStone> m_board;
    std::vector<int> m_moves;
};
