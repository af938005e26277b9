#include "gomocup_brain.h"

#include "engine/board_tables.h"
#include "engine/characters.h"
#include "engine/tic_tac_engine.h"
#include "engine_driver.h"
#include "position_setup.h"
#include "threat_guard.h"
#include "timed_search.h"
#include "version.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <sstream>

namespace {

constexpr int kSize = 15;
constexpr int kGomokuCode = 15;
// INFO rule 1: exactly five in a row wins, as on the game's Gomoku board; rule 0, freestyle:
// five or more.
constexpr long kExactlyFive = 1;
constexpr long kFreestyle = 0;
// The share of the thinking time kept for the guard against wins by threats, in per cent; the
// most positions one of its searches visits; those of the search for a win when there is no
// time (some 3 ms).
constexpr std::int64_t kGuardShare = 15;
constexpr int kGuardPositions = 4000;
constexpr int kQuickPositions = 150;
// What the brain needs besides its engine: the program, its libraries and the streams.
constexpr long kProgramBytes = 16L << 20;

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

std::optional<long> number(std::string_view text) {
    text = trimmed(text);
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: " 7 " gives 7, while "7x", an empty text or a value too
    // large for long gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "a,b" or "a,b,c" as numbers.
std::optional<std::vector<long>> numbers(std::string_view text, std::size_t count) {
    // For a count of 2, "7,8" gives both numbers. "7" ends the loop with one value and fails at
    // the last check, and "7,8,1" fails at the comma after the second.
    std::vector<long> values;
    while (values.size() < count) {
        const std::size_t comma = text.find(',');
        const auto value = number(text.substr(0, comma));
        if (!value) return std::nullopt;
        values.push_back(*value);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (values.size() == count) return std::nullopt; // more than asked for
    }
    if (values.size() != count) return std::nullopt;
    return values;
}

// Takes long so that a parsed number is checked at full width, before cellOf narrows it to int.
bool onBoard(long x, long y) {
    return x >= 0 && x < kSize && y >= 0 && y < kSize;
}

// Cells are numbered with the engine's row width kGridWidth, which need not be the board's 15.
// Check the coordinates with onBoard first; moveText is the way back.
int cellOf(long x, long y) {
    return static_cast<int>(y) * kGridWidth + static_cast<int>(x);
}

std::string moveText(int cell) {
    return std::to_string(cell % kGridWidth) + "," + std::to_string(cell / kGridWidth);
}

std::string upper(std::string_view word) {
    std::string text(word);
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// One colour's stones (grid cells) in an order in which none makes a winning line with those
// before it: a six on the board, which wins nothing under rule 1, must not pass through a five
// on the way. Nothing when every order does (the stones hold a win).
std::optional<std::vector<int>> withoutAFiveOnTheWay(std::vector<int> stones, bool exactly) {
    ThreatBoard mine;
    mine.exactLength = exactly;
    std::vector<int> order;
    while (!stones.empty()) {
        const auto next = std::find_if(stones.begin(), stones.end(),
                                       [&](int cell) { return !mine.completes(cell, 1); });
        if (next == stones.end()) return std::nullopt;
        mine.owner[*next] = 1;
        order.push_back(*next);
        stones.erase(next);
    }
    return order;
}

} // namespace

// One engine serves the brain for all its games; playable puts it into the position needed.
GomocupBrain::GomocupBrain(BrainOptions options)
    : m_options(options), m_engine(cli::makeEngine()) {}

GomocupBrain::~GomocupBrain() = default;

std::vector<std::string> GomocupBrain::handle(std::string_view line) {
    line = trimmed(line);
    // Must come before the test for empty lines: inside a board even an empty line is passed on,
    // and it spoils the board.
    if (m_inBoard) return boardLine(line);
    if (line.empty()) return {};
    const std::size_t space = line.find(' ');
    // The command word may be in any case: "turn 7,8" becomes TURN with the rest "7,8".
    const std::string verb = upper(line.substr(0, space));
    const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space + 1);
    return command(verb, trimmed(rest));
}

std::vector<std::string> GomocupBrain::command(const std::string& verb, std::string_view rest) {
    if (verb == "START") return start(rest);
    if (verb == "INFO") return info(rest);
    if (verb == "ABOUT") return about();
    if (verb == "END") {
        m_ended = true;
        return {};
    }
    if (verb == "RECTSTART") return {"ERROR only square 15x15 boards are played"};
    // The commands above work without a game, those below need a START that was accepted.
    if (!m_started) return {"ERROR no game: START 15 first"};
    if (verb == "RESTART") {
        // Only the moves go; the time limits received by INFO stay in force.
        m_moves.clear();
        return {"OK"};
    }
    if (verb == "BEGIN") {
        if (!m_moves.empty()) return {"ERROR BEGIN needs an empty board"};
        return play();
    }
    if (verb == "TURN") return opponentMove(rest);
    if (verb == "BOARD") {
        // No answer until DONE. The present game stays in m_moves until boardDone has accepted the
        // new one.
        m_inBoard = true;
        m_board.clear();
        return {};
    }
    if (verb == "TAKEBACK") return takeBack(rest);
    // Cuts the echoed word to 40 characters so that a long line of junk gives a short answer.
    return {"UNKNOWN " + verb.substr(0, 40) + " is not a command of this brain"};
}

std::vector<std::string> GomocupBrain::start(std::string_view rest) {
    const auto size = number(rest);
    if (!size) return {"ERROR START needs the board size"};
    if (*size != kSize)
        return {"ERROR only 15x15 boards are played, not " + std::to_string(*size) + "x" +
                std::to_string(*size)};
    m_started = true;
    m_moves.clear();
    return {"OK"};
}

std::vector<std::string> GomocupBrain::info(std::string_view rest) {
    const std::size_t space = rest.find(' ');
    const std::string key(rest.substr(0, space));
    const std::string_view value = space == std::string_view::npos ? "" : rest.substr(space + 1);
    const bool timeKey = key == "timeout_turn" || key == "timeout_match" || key == "time_left";
    if (timeKey || key == "max_memory" || key == "rule" || key == "game_type") {
        const auto n = number(value);
        if (!n || *n < 0) return {"ERROR INFO " + key + " needs a whole number"};
        if (key == "timeout_turn") m_clock.turn = *n;
        if (key == "timeout_match") m_clock.match = *n;
        if (key == "time_left") m_clock.timeLeft = *n;
        if (key == "rule" && *n != kExactlyFive && *n != kFreestyle)
            return {"ERROR only rule 1 (exactly five in a row) and rule 0 (five or more) are "
                    "played, not rule " +
                    std::to_string(*n)};
        if (key == "rule") m_freestyle = *n == kFreestyle;
        const long needed = static_cast<long>(sizeof(CTicTacEngine)) + kProgramBytes;
        if (key == "max_memory" && *n != 0 && *n < needed)
            return {"ERROR this brain needs " + std::to_string(needed) + " bytes of memory"};
    }
    // folder, evaluate and keys of newer managers need nothing of this brain.
    return {};
}

std::vector<std::string> GomocupBrain::opponentMove(std::string_view rest) {
    const auto xy = numbers(rest, 2);
    if (!xy) return {"ERROR TURN needs x,y"};
    if (!onBoard((*xy)[0], (*xy)[1])) return {"ERROR " + std::string(rest) + " is off the board"};
    const int cell = cellOf((*xy)[0], (*xy)[1]);
    if (std::find(m_moves.begin(), m_moves.end(), cell) != m_moves.end())
        return {"ERROR " + std::string(rest) + " is taken"};
    bool over = false;
    // Replays the game without the new stone first, to refuse a move after the end.
    if (playable(m_moves, over) && over) return {"ERROR the game is over"};
    m_moves.push_back(cell);
    // The stone stays in the list after a win, so a further TURN finds the game over. If the moves
    // cannot be replayed, play does the same replay and reports it.
    if (playable(m_moves, over) && over) return {}; // the opponent won: nothing to answer
    return play();
}

std::vector<std::string> GomocupBrain::boardLine(std::string_view line) {
    if (upper(line) == "DONE") {
        // Left before the check of the stones, so after a refused board the next line is a command
        // again.
        m_inBoard = false;
        return boardDone();
    }
    const auto stone = numbers(line, 3);
    if (!stone || !onBoard((*stone)[0], (*stone)[1]) || (*stone)[2] < 1 || (*stone)[2] > 2) {
        m_board.push_back({-1, 0}); // reported at DONE, when the whole board was read
        return {};
    }
    m_board.push_back({cellOf((*stone)[0], (*stone)[1]), static_cast<int>((*stone)[2])});
    return {};
}

std::vector<std::string> GomocupBrain::boardDone() {
    std::vector<int> own, theirs;
    std::vector<int> owner(kGridCells, 0);
    for (const BoardStone& stone : m_board) {
        if (stone.cell < 0) return {"ERROR BOARD lines are x,y,1 for own and x,y,2 for theirs"};
        int& at = owner[static_cast<std::size_t>(stone.cell)];
        if (at != 0) return {"ERROR BOARD names " + moveText(stone.cell) + " twice"};
        at = stone.field;
        (stone.field == 1 ? own : theirs).push_back(stone.cell);
    }
    // The brain is to move: it began when both have as many stones, else the opponent did.
    const bool brainBegan = own.size() == theirs.size();
    if (!brainBegan && theirs.size() != own.size() + 1)
        return {"ERROR impossible position: " + std::to_string(own.size()) + " own and " +
                std::to_string(theirs.size()) + " opposing stones"};
    // The game is played to this position, each side's stones in an order that wins nothing
    // before the end; a position whose stones hold a five is already over.
    const auto ownOrder = withoutAFiveOnTheWay(own, !m_freestyle);
    const auto theirOrder = withoutAFiveOnTheWay(theirs, !m_freestyle);
    if (!ownOrder || !theirOrder)
        return {m_freestyle ? "ERROR the position holds five or more in a row"
                            : "ERROR the position holds exactly five in a row"};
    std::vector<int> moves;
    const std::vector<int>& first = brainBegan ? *ownOrder : *theirOrder;
    const std::vector<int>& second = brainBegan ? *theirOrder : *ownOrder;
    for (std::size_t i = 0; i < first.size(); ++i) {
        moves.push_back(first[i]);
        if (i < second.size()) moves.push_back(second[i]);
    }
    bool over = false;
    if (!playable(moves, over) || over) return {"ERROR impossible position"};
    m_moves = moves;
    return play();
}

std::vector<std::string> GomocupBrain::takeBack(std::string_view rest) {
    const auto xy = numbers(rest, 2);
    if (!xy || !onBoard((*xy)[0], (*xy)[1])) return {"ERROR TAKEBACK needs x,y of a stone"};
    const int cell = cellOf((*xy)[0], (*xy)[1]);
    const auto it = std::find(m_moves.begin(), m_moves.end(), cell);
    if (it == m_moves.end()) return {"ERROR no stone at " + std::string(rest)};
    // Works on a copy, so that a refusal changes nothing. The stone may stand anywhere in the
    // list, and the moves after it close the gap.
    std::vector<int> moves = m_moves;
    moves.erase(moves.begin() + (it - m_moves.begin()));
    bool over = false;
    if (!playable(moves, over))
        return {"ERROR taking back " + std::string(rest) + " leaves no game"};
    m_moves = moves;
    return {"OK"};
}

std::vector<std::string> GomocupBrain::about() const {
    return {std::string("name=\"VavIraZav\", version=\"") + kVavVersion +
            "\", author=\"Quenra\", country=\"EU\", www=\"https://quenra.example/vavirazav\", "
            "rules=\"1 exactly five, 0 freestyle\""};
}

// The moves that may stop the opponent's win by threats: the cells of its line, then the
// engine's plausible moves for the brain.
std::vector<int> GomocupBrain::guardCandidates(const std::vector<int>& threatLine) {
    std::vector<int> candidates = threatLine;
    bool over = false;
    if (!playable(m_moves, over) || over) return candidates;
    const auto player = cli::opponentCharacter(kGomokuCode, kOpponentCount);
    m_engine->Kv_ReadyForCalculateMove(player->level, player->code, nullptr, kCalculationFlags);
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    const int count = m_engine->Kv_GeneratePlausibleMoves(&list);
    for (int i = 0; i < count; ++i) candidates.push_back(list[i].cell);
    return candidates;
}

bool GomocupBrain::playable(const std::vector<int>& moves, bool& over) {
    const cli::Position position{kGomokuCode, moves, m_options.seed, m_options.gameSeed,
                                 kRuleDoubleThreeBan | (m_freestyle ? kRuleOverlinesWin : 0)};
    if (cli::setUpPosition(*m_engine, position) >= 0) return false;
    over = cli::gameResult(*m_engine) != cli::GameResult::InProgress;
    return true;
}

std::vector<std::string> GomocupBrain::play() {
    bool over = false;
    // More than a check: this replay puts the engine into the position that the move is computed
    // from.
    if (!playable(m_moves, over)) return {"ERROR the moves so far cannot be played"};
    if (over) return {"ERROR the game is over"};
    std::vector<std::string> answer;
    int cell = -1;
    if (m_options.think) {
        cell = thinkingMove(answer);
    } else {
        const auto player = cli::opponentCharacter(kGomokuCode, m_options.opponent);
        if (!player) return {"ERROR no opponent " + std::to_string(m_options.opponent)};
        const cli::ComputedMove computed = cli::computeMove(*m_engine, *player);
        if (computed.found) cell = computed.move.cell;
    }
    if (cell < 0) return {"ERROR no move found"};
    // The brain's own move joins the list, so the next TURN is checked against it too.
    m_moves.push_back(cell);
    // The move comes last, after any DEBUG lines of the search.
    answer.push_back(moveText(cell));
    return answer;
}

// A win by threats at once; otherwise opponent 12's search for the time allowed, its
// choice exchanged when it would let the opponent win by threats. Every search ends by the
// deadline; with no time to search, the answer comes at once.
int GomocupBrain::thinkingMove(std::vector<std::string>& debug) {
    using Clock = std::chrono::steady_clock;
    const std::int64_t allowed = thinkMilliseconds(m_clock, static_cast<int>(m_moves.size()));
    if (allowed == 0) return quickMove(debug);
    const auto deadline = Clock::now() + std::chrono::milliseconds(allowed);
    const ThreatBoard board = threatBoardOf(m_moves, !m_freestyle);
    if (const auto win = winByThreats(board, positionsBefore(deadline, 0.1, kGuardPositions))) {
        debug.push_back("DEBUG a win by threats");
        return *win;
    }
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    const auto budget =
        std::chrono::milliseconds(std::max<std::int64_t>(0, left) * (100 - kGuardShare) / 100);
    const auto player = cli::opponentCharacter(kGomokuCode, kOpponentCount);
    const cli::ComputedMove computed = thinkFor(*m_engine, *player, budget);
    std::ostringstream figures;
    figures << "DEBUG " << computed.iterations << " iterations in "
            << static_cast<long>(computed.milliseconds) << " ms of " << budget.count();
    debug.push_back(figures.str());
    if (!computed.found) return -1;
    const int chosen = computed.move.cell;
    const int positions = positionsBefore(deadline, 0.5, kGuardPositions);
    if (positions == 0) return chosen;
    const ThreatResult threat = findThreatWinAfter(board, 1, chosen, {kAnyThrees, positions});
    if (!threat.win) return chosen;
    const int safe = firstSafeMove(board, guardCandidates(threat.line), kGuardPositions, deadline);
    if (safe < 0) return chosen;
    debug.push_back("DEBUG " + moveText(chosen) + " let the opponent win by threats");
    return safe;
}

// With no time to search: a win by threats a short search finds, else the engine's most
// plausible move.
int GomocupBrain::quickMove(std::vector<std::string>& debug) {
    const ThreatBoard board = threatBoardOf(m_moves, !m_freestyle);
    if (const auto win = winByThreats(board, kQuickPositions)) {
        debug.push_back("DEBUG a win by threats");
        return *win;
    }
    const auto player = cli::opponentCharacter(kGomokuCode, kOpponentCount);
    m_engine->Kv_ReadyForCalculateMove(player->level, player->code, nullptr, kCalculationFlags);
    CGameSpecificMove moves[kGridCells];
    CGameSpecificMove* list = moves;
    const int count = m_engine->Kv_GeneratePlausibleMoves(&list);
    debug.push_back("DEBUG no time to search: the most plausible move");
    return count > 0 ? list[0].cell : -1;
}
