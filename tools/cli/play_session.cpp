/*
 * Plays games in the terminal, with one engine serving the whole session. The loop in run() either
 * lets the computer move or reads one typed line, and both kinds of move go through playRealMove()
 * and then afterMove(), which draws the board and reports the result. A game is over when the
 * engine says so or when the session has set m_drawDeclared, so code that asks about the end must
 * use gameOver() and not the engine's result alone.
 */
#include "play_session.h"

#include <istream>
#include <memory>
#include <ostream>
#include <string>

#include "board_drawing.h"
#include "common_options.h"
#include "computer_game.h"
#include "engine/move_notation.h"
#include "engine_driver.h"

namespace cli {

namespace {

// The commands named here are the words handle() compares against, so the two have to change
// together.
constexpr const char* kHelpText =
    "Type a cell to play there (column letter, then row number: b2, h8).\n"
    "  undo   take back your last move (and the computer's reply)\n"
    "  hint   ask the hint player for a move\n"
    "  new    start a new game\n"
    "  quit   leave\n"
    "  help   this text\n";

// A typed line as it is shown back: a few dozen characters at most.
std::string echoed(const std::string& line) {
    // A line of 40 characters is shown whole; one of 41 is cut to 40 and gets the dots.
    constexpr std::size_t kShown = 40;
    return line.size() <= kShown ? line : line.substr(0, kShown) + "...";
}

// Carriage returns are stripped too, so input with CRLF line ends still matches the commands.
std::string trimmed(const std::string& line) {
    const auto begin = line.find_first_not_of(" \t\r");
    // A blank line has to leave here: substr() throws when its start is npos.
    if (begin == std::string::npos) return "";
    const auto end = line.find_last_not_of(" \t\r");
    // For " b2 " begin is 1 and end is 2, which gives a length of 2.
    return line.substr(begin, end - begin + 1);
}

class PlaySession {
public:
    // Options and streams are kept by reference and must outlive the session.
    PlaySession(const PlayOptions& options, std::istream& in, std::ostream& out)
        : m_options(options), m_in(in), m_out(out), m_engine(makeEngine()),
          m_character(
              opponentCharacter(options.boardCode, options.opponentId).value_or(kHintCharacter)),
          m_humanSide(options.humanFirst ? 0 : 1), m_gameSeed(options.seed.value_or(0)) {
        // Without a seed, a new one from the clock for both the game and the computer's draws.
        const GameSeeds seeds =
            options.seed ? GameSeeds{*options.seed, *options.seed} : seedsForGame(clockSeed(), 0);
        // A given seed of 7 makes both values 7. This replaces the value from the initializer
        // list, which is only a placeholder when no seed was given.
        m_gameSeed = seeds.game;
        m_engine->random().Ra_SetRandomSeed(static_cast<int>(seeds.random));
    }

    int run() {
        newGame();
        for (;;) {
            // After a computer move the loop starts again, so the end of the game is tested before
            // anybody is asked to move.
            if (!gameOver() && isComputerTurn()) {
                computerMove();
                continue;
            }
            // Setting the flag makes gameOver() true, so the message appears once and the prompt
            // changes to the one for a finished game.
            if (!gameOver() && m_engine->Kv_WinIsPossible() == 0) {
                m_drawDeclared = true;
                m_out << "No line can be completed any more: the game is a draw.\n";
            }
            m_out << prompt() << std::flush;
            std::string line;
            // End of input counts as quit; the newline closes the line the prompt was left on.
            if (!std::getline(m_in, line)) {
                m_out << '\n';
                return 0;
            }
            if (!handle(trimmed(line))) return 0;
        }
    }

private:
    const CGameState& state() const { return m_engine->state(); }
    bool gameOver() const {
        return m_drawDeclared || gameResult(*m_engine) != GameResult::InProgress;
    }
    // Does not look at whether the game has ended, which is why run() asks gameOver() first.
    bool isComputerTurn() const {
        return !m_options.twoPlayers && state().sideToMove != m_humanSide;
    }

    std::string sideLabel(int side) const {
        std::string label(1, sideSymbol(side));
        if (m_options.twoPlayers) return label;
        if (side == m_humanSide) return label + " (you)";
        return label + " (opponent " + std::to_string(m_options.opponentId) + ")";
    }

    std::string prompt() const {
        if (gameOver()) return "Game over: new, undo or quit > ";
        return sideLabel(state().sideToMove) + " to move > ";
    }

    void newGame() {
        // Each further game gets the next seed: with 7 the games use 7, 8, 9, so they differ but
        // can be repeated.
        startGame(*m_engine, m_options.boardCode, m_gameSeed + m_gamesStarted);
        ++m_gamesStarted;
        // A draw declared in the previous game would otherwise end the new one before its first
        // move.
        m_drawDeclared = false;
        m_out << "New game on " << m_options.boardCode << "x" << m_options.boardCode << ": "
              << sideLabel(0) << " against " << sideLabel(1) << ", X moves first.\n";
        showBoard();
    }

    // Returns false only for "quit". Commands are matched exactly and in lower case, and whatever
    // is left is tried as a move.
    bool handle(const std::string& line) {
        if (line.empty()) return true;
        if (line == "quit") return false;
        if (line == "help") {
            m_out << kHelpText;
        } else if (line == "new") {
            newGame();
        } else if (line == "undo") {
            undo();
        } else if (line == "hint") {
            hint();
        } else if (const auto move = parseMove(line, m_options.boardCode)) {
            humanMove(*move);
        } else {
            m_out << "'" << echoed(line) << "' is neither a move ("
                  << moveRangeText(m_options.boardCode) << ") nor a command: type help.\n";
        }
        return true;
    }

    void humanMove(int cell) {
        const std::string name = moveName(cell, m_options.boardCode);
        // Tested before the cell, because a finished board can still have free cells.
        if (gameOver()) {
            m_out << "The game is over: type new, undo or quit.\n";
        } else if (!isPlayableMove(*m_engine, m_options.boardCode, cell)) {
            m_out << name << " is already taken.\n";
        } else {
            playRealMove(*m_engine, cell);
            afterMove();
        }
    }

    void computerMove() {
        // Read before the move is played, since playing it changes the state the label is taken
        // from.
        const int side = state().sideToMove;
        const ComputedMove computed = computeMove(*m_engine, m_character);
        if (!computed.found) {
            // Without the flag it would still be the computer's turn and run() would ask for a
            // move again without end.
            m_drawDeclared = true;
            m_out << "The computer finds no move: the game is a draw.\n";
            return;
        }
        playRealMove(*m_engine, computed.move.cell);
        m_out << sideLabel(side) << " plays " << moveName(computed.move.cell, m_options.boardCode)
              << " in " << static_cast<long>(computed.milliseconds + 0.5) << " ms";
        // A move picked without a search has 0 iterations, and the count is then left out.
        if (computed.iterations > 0) m_out << " (" << computed.iterations << " iterations)";
        m_out << ".\n";
        afterMove();
    }

    void afterMove() {
        showBoard();
        if (state().overlineMade != 0)
            m_out << "A line longer than " << state().winLength << " does not win.\n";
        announceResult();
    }

    // Reports only what the engine itself decides; draws declared by the session have printed
    // their own message.
    void announceResult() {
        const GameResult result = gameResult(*m_engine);
        if (result == GameResult::Drawn) {
            m_out << "The board is full: the game is a draw.\n";
            return;
        }
        if (result == GameResult::InProgress) return;
        const int winner = result == GameResult::SideZeroWon ? 0 : 1;
        m_out << sideSymbol(winner) << " wins with the line "
              << moveName(state().winLineFirst, m_options.boardCode) << "-"
              << moveName(state().winLineLast, m_options.boardCode) << ".";
        if (!m_options.twoPlayers)
            m_out << (winner == m_humanSide ? " You win!" : " The computer wins.");
        m_out << '\n';
    }

    void undo() {
        // Against the computer, take back to the player's own turn.
        const int plies = m_options.twoPlayers || state().sideToMove != m_humanSide ? 1 : 2;
        // If the computer opened and the player has not moved yet, the ply is 1 and two are
        // needed, so nothing is taken back.
        if (state().currentPly < plies) {
            m_out << "Nothing to undo.\n";
            return;
        }
        m_engine->Kv_RewindMoves(kLiveState, plies);
        // A declared draw may not hold for the earlier position; run() tests it again on its next
        // pass.
        m_drawDeclared = false;
        m_out << "Took back " << plies << (plies == 1 ? " move" : " moves") << ".\n";
        showBoard();
    }

    // Shows a move without playing it, and a failed hint does not declare a draw.
    void hint() {
        if (gameOver()) {
            m_out << "The game is over: type new, undo or quit.\n";
            return;
        }
        const ComputedMove computed = computeHint(*m_engine);
        if (!computed.found) {
            m_out << "No hint: the engine finds no move.\n";
            return;
        }
        m_out << "Hint: " << moveName(computed.move.cell, m_options.boardCode) << " ("
              << static_cast<long>(computed.milliseconds + 0.5) << " ms).\n";
    }

    void showBoard() {
        BoardMarks marks;
        const int ply = state().currentPly;
        // On an empty board the index would be -1, so the mark keeps its default.
        if (ply > 0) marks.lastMove = state().history[ply - 1].cell;
        // The winning-line cells are only current while the game stands won.
        const GameResult result = gameResult(*m_engine);
        if (result == GameResult::SideZeroWon || result == GameResult::SideOneWon)
            marks.winningLine = winningLineCells(state());
        m_out << drawBoard(state(), marks);
    }

    const PlayOptions& m_options;
    std::istream& m_in;
    std::ostream& m_out;
    std::unique_ptr<CTicTacEngine> m_engine;
    SCharacter m_character;
    int m_humanSide;
    std::uint32_t m_gameSeed;
    std::uint32_t m_gamesStarted = 0;
    // A draw the engine does not know of: its own result still reads InProgress.
    bool m_drawDeclared = false;
};

} // namespace

int runPlay(const PlayOptions& options, std::istream& in, std::ostream& out) {
    PlaySession session(options, in, out);
    return session.run();
}

} // namespace cli
