/*
 * Runs one game by sending protocol lines to two brain processes and keeping its own board,
 * against which each answer is checked. A Game lives for a single refereeGame call: it readies
 * both brains, lays the opening, then repeats asking, placing and judging until the game ends. The
 * length of the move list decides whose turn it is and who owns the next stone. A failed step
 * fills in the result before it returns false, so play only has to hand that result back.
 */
#include "referee.h"

#include "engine/engine_types.h"

#include <algorithm>
#include <charconv>
#include <chrono>

namespace {

constexpr int kSize = 15;
// How long past its turn limit a brain is waited for before it counts as silent.
constexpr int kGraceMilliseconds = 2000;

std::string xy(int cell) {
    return std::to_string(cell % kGridWidth) + "," + std::to_string(cell / kGridWidth);
}

// Both numbers must use up their whole part of the text, so "7,7,1" and "7, 7" are refused. The
// range check matters because rows are wider than the board: "15,3" would otherwise become cell
// 75, a column outside it. On failure the caller's cell stays unchanged.
bool readMove(const std::string& text, int& cell) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) return false;
    int x = -1, y = -1;
    const char* begin = text.data();
    const auto [xEnd, xError] = std::from_chars(begin, begin + comma, x);
    const auto [yEnd, yError] = std::from_chars(begin + comma + 1, begin + text.size(), y);
    if (xError != std::errc() || yError != std::errc() || xEnd != begin + comma ||
        yEnd != begin + text.size() || x < 0 || x >= kSize || y < 0 || y >= kSize)
        return false;
    cell = y * kGridWidth + x;
    return true;
}

class Game {
public:
    Game(BrainProcess& first, BrainProcess& second, const RefereeRules& rules)
        : m_brains{&first, &second}, m_rules(rules), m_owner(kGridCells, 0) {}

    RefereedGame play() {
        for (int b = 0; b < 2; ++b)
            if (!ready(b)) return m_game;
        // Opening cells are placed unchecked, so the caller must give distinct cells on the board.
        for (const int cell : m_rules.opening) place(cell);
        // Each brain first sees the whole board, then the opponent's last move.
        bool seen[2] = {false, false};
        for (;;) {
            // Parity also covers the opening: after three opening stones the second brain is asked
            // first.
            const int mover = static_cast<int>(m_game.moves.size() % 2);
            // The clock goes out before the position, because DONE or TURN is what asks for a
            // move.
            if (m_rules.matchMilliseconds > 0)
                m_brains[mover]->send("INFO time_left " +
                                      std::to_string(static_cast<long>(timeLeft(mover))));
            if (!seen[mover]) {
                sendBoard(mover);
                seen[mover] = true;
            } else {
                m_brains[mover]->send("TURN " + xy(m_game.moves.back()));
            }
            int cell = -1;
            if (!awaitMove(mover, cell)) return m_game;
            place(cell);
            // The five is tested before the full board, so a five made by the 225th stone wins
            // instead of drawing.
            if (makesExactlyFive(m_owner, cell)) {
                m_game.end =
                    mover == 0 ? RefereedGame::End::FirstWon : RefereedGame::End::SecondWon;
                return m_game;
            }
            if (m_game.moves.size() == static_cast<std::size_t>(kSize * kSize)) {
                m_game.end = RefereedGame::End::Draw;
                return m_game;
            }
        }
    }

private:
    bool ready(int b) {
        m_brains[b]->send("START 15");
        // Only START is answered; the INFO lines that follow get no reply, so none is awaited.
        const auto ok = m_brains[b]->answer(std::chrono::milliseconds(5000));
        if (!ok || *ok != "OK") return fault(b, "answered START with " + ok.value_or("nothing"));
        m_brains[b]->send("INFO timeout_turn " + std::to_string(m_rules.turnMilliseconds));
        m_brains[b]->send("INFO timeout_match " + std::to_string(m_rules.matchMilliseconds));
        m_brains[b]->send("INFO rule 1");
        return true;
    }

    void sendBoard(int mover) {
        BrainProcess& brain = *m_brains[mover];
        brain.send("BOARD");
        // Ownership is told from the receiver's side: for the second brain, stones 0 and 2 are
        // sent as 2 and stone 1 as 1.
        for (std::size_t i = 0; i < m_game.moves.size(); ++i)
            brain.send(xy(m_game.moves[i]) + "," + (static_cast<int>(i % 2) == mover ? "1" : "2"));
        brain.send("DONE");
    }

    // What is left of the brain's match clock (its turn limit's worth without one).
    double timeLeft(int brain) const {
        if (m_rules.matchMilliseconds <= 0) return m_rules.turnMilliseconds;
        return m_rules.matchMilliseconds - m_used[brain];
    }

    bool awaitMove(int mover, int& cell) {
        const auto start = std::chrono::steady_clock::now();
        // The tighter limit counts. With 1000 ms a turn and 300 ms left on the match clock, the
        // answer is awaited for 2300 ms, but one arriving after 400 ms leaves -100 and loses
        // below.
        const double limit = std::min<double>(m_rules.turnMilliseconds, timeLeft(mover));
        const auto text = m_brains[mover]->answer(
            std::chrono::milliseconds(static_cast<long>(limit) + kGraceMilliseconds));
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count();
        // Time is booked before the answer is judged, so a faulting or missing answer is recorded
        // as well.
        m_game.answerMilliseconds[mover].push_back(ms);
        m_used[mover] += ms;
        m_game.timeLeftMilliseconds[mover] = timeLeft(mover);
        if (!text) return fault(mover, "gave no move");
        if (m_rules.matchMilliseconds > 0 && timeLeft(mover) < 0)
            return fault(mover, "ran out of its match time");
        if (!readMove(*text, cell)) return fault(mover, "answered '" + text->substr(0, 40) + "'");
        // This lookup relies on readMove having accepted the cell first.
        if (m_owner[static_cast<std::size_t>(cell)] != 0)
            return fault(mover, "played the taken cell " + *text);
        return true;
    }

    void place(int cell) {
        // The owner is worked out before the move is appended: the first stone sees length 0 and
        // gets 1. Appending first would swap the sides.
        m_owner[static_cast<std::size_t>(cell)] = static_cast<int>(m_game.moves.size() % 2) + 1;
        m_game.moves.push_back(cell);
    }

    bool fault(int brain, const std::string& what) {
        m_game.end =
            brain == 0 ? RefereedGame::End::FirstFaulted : RefereedGame::End::SecondFaulted;
        m_game.fault = what;
        return false;
    }

    BrainProcess* m_brains[2];
    const RefereeRules& m_rules;
    std::vector<int> m_owner;
    double m_used[2] = {0, 0}; // of the match clock, by brain
    RefereedGame m_game;
};

} // namespace

bool makesExactlyFive(const std::vector<int>& owner, int cell) {
    const int who = owner[static_cast<std::size_t>(cell)];
    if (who == 0) return false;
    const int x = cell % kGridWidth, y = cell / kGridWidth;
    const int steps[4][2] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    // The bounds test ends a run at the board's edge and keeps the index valid.
    const auto owns = [&](int cx, int cy) {
        return cx >= 0 && cx < kSize && cy >= 0 && cy < kSize &&
               owner[static_cast<std::size_t>(cy * kGridWidth + cx)] == who;
    };
    for (const auto& step : steps) {
        // The placed stone counts once and the run grows both ways from it: two stones on one side
        // and two on the other give 5. A run of 6 does not win, but another direction through the
        // same stone still can.
        int run = 1;
        for (int k = 1; owns(x + step[0] * k, y + step[1] * k); ++k) ++run;
        for (int k = 1; owns(x - step[0] * k, y - step[1] * k); ++k) ++run;
        if (run == 5) return true;
    }
    return false;
}

RefereedGame refereeGame(BrainProcess& first, BrainProcess& second, const RefereeRules& rules) {
    return Game(first, second, rules).play();
}
