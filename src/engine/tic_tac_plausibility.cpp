// The line-pattern scan behind the computer's choices: per-cell line scores for both sides,
// the threat records, the short ordered list of plausible moves, and the score of a position.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "board_tables.h"
#include "tic_tac_engine.h"

namespace {

// Line scores compound on cells that complete several fours; past this they all mean "must
// play here", and capping keeps every later sum and product inside 32 bits.
constexpr std::int64_t kLineScoreCap = 10'000'000;

int capScore(std::int64_t v) {
    return static_cast<int>(std::min(v, kLineScoreCap));
}

// The open-three patterns: own stones among the last five cells (bit 0 the current cell) and
// the cell that completes the three, counted back from the current one.
struct ThreePattern {
    // Bit n stands for the cell n steps back along the line, so a mask reads from right to left in
    // walking order.
    unsigned stones;
    int back;
};
// In each pattern the current cell is not an own stone, and back points at a cell the mask leaves
// clear. 0b10110 has stones 1, 2 and 4 steps back, so the gap to fill lies 3 steps back.
constexpr ThreePattern kThreePatterns[] = {
    {0b01110u, 4},
    {0b10110u, 3},
    {0b11010u, 2},
    {0b11100u, 1},
};

} // namespace

void CTicTacEngine::clearScanTables() {
    std::memset(m_lineScore, 0, sizeof(m_lineScore));
    std::memset(m_strongDirs, 0, sizeof(m_strongDirs));
    std::memset(m_weakDirs, 0, sizeof(m_weakDirs));
}

// Positive means side 0 stands better. Kv_GeneratePlausibleMoves ignores the result and calls this
// only to refill the score, three and four records for the current position.
int CTicTacEngine::Kv_PlausabilityScan() {
    scanTables();
    const std::int64_t difference = std::int64_t{sumScores(0)} - sumScores(1);
    return static_cast<int>(std::clamp<std::int64_t>(difference, INT32_MIN, INT32_MAX));
}

void CTicTacEngine::scanTables(bool cellsCurrent) {
    if (fastScanApplies()) {
        fastScanTables(cellsCurrent);
    } else if (!m_referenceComputation && m_state.boardSize < 4) {
        clearWrittenScanRows();
    } else {
        m_tablesInCache = false;
        referenceScanTables();
        m_scanRowsWritten = kGridWidth;
    }
}

void CTicTacEngine::referenceScanTables() {
    m_threeFlag[0] = m_threeFlag[1] = 0;
    // -99 is no cell index, so the comparison with m_threeCell in rankAndCut cannot match until a
    // pattern is found.
    m_threeCell[0] = m_threeCell[1] = -99;
    m_fourCount[0] = m_fourCount[1] = 0;
    clearScanTables();
    const int t = m_state.boardSize;
    const int g = m_state.winLength;
    if (t < 4) return;

    // scanCellForSide scores nothing without stones, so the first move gets its preference here:
    // the centre and its eight neighbours. The direction bit makes the factor in scaleCell 3, and
    // 3 / 3 leaves the 60 and 40 as they are.
    if (m_state.currentPly == 0) {
        const int centre = (t / 2) * kGridWidth + t / 2;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int c = centre + dr * kGridWidth + dc;
                m_lineScore[0][c] += (dr == 0 && dc == 0) ? 60 : 40;
                m_strongDirs[0][c] |= 1;
            }
        }
    }

    for (int row = 0; row < t; ++row) scanLine(row * kGridWidth, 1, 1);
    for (int column = 0; column < t; ++column) scanLine(column, 20, 2);
    // Diagonals shorter than winLength are skipped, as they cannot hold a win. The row loops stop
    // at 1 because the diagonal from the corner belongs to the column loops. With size 15 and
    // winLength 5 that makes 10 + 11 = 21 lines each way.
    for (int row = t - g; row >= 1; --row) scanLine(row * kGridWidth, 21, 4);
    for (int column = 0; column <= t - g; ++column) scanLine(column, 21, 4);
    for (int column = g - 1; column <= t - 1; ++column) scanLine(column, 19, 8);
    for (int row = 1; row <= t - g; ++row) scanLine(row * kGridWidth + t - 1, 19, 8);

    // The boost multiplies what a cell has gathered from all lines, so it must wait until the last
    // line is scanned.
    boostFourList(0, m_lineScore[0]);
    boostFourList(1, m_lineScore[1]);
    if ((m_internalPlayer.profileFlags & kProfileScaleByDirections) != 0) scaleByDirections();
}

// Walks one line keeping, per side, the stones among the latest cells (bit 0 the current cell)
// and the most recent empty cell, and scores every cell the side could still use.
void CTicTacEngine::scanLine(int start, int step, int dirBit) {
    if (!isOnBoard(start)) return;
    // Together with the current cell in bit 0, the masks span four cells when winLength is 4 and
    // six cells otherwise. Both shifts below clear bit 0 for the next cell.
    const unsigned keep = m_state.winLength == 4 ? 0b1110u : 0b111110u;
    unsigned stones[2] = {0, 0};
    int latestEmpty = -1;
    for (int k = 0, cell = start; isOnBoard(cell); ++k, cell += step) {
        const int content = m_state.cells[cell];
        if (content == 0 || content == 1) stones[content] |= 1u;
        if (content == kEmptyCell) latestEmpty = cell;
        scanCellForSide(0, k, cell, stones[0], stones[1], latestEmpty, start, step, dirBit);
        scanCellForSide(1, k, cell, stones[1], stones[0], latestEmpty, start, step, dirBit);
        stones[0] = (stones[0] << 1) & keep;
        stones[1] = (stones[1] << 1) & keep;
    }
}

void CTicTacEngine::scanCellForSide(int side, int k, int cell, unsigned own, unsigned opp,
                                    int latestEmpty, int start, int step, int dirBit) {
    const int g = m_state.winLength;
    // From k = 5 on, six cells of the line have been walked, so opp == 0 speaks for six real cells
    // when the mask is six wide. For a row starting at 40 with stones at k = 3, 4 and 5, the match
    // at k = 6 gives cell 40 + (6 - 4) = 42. A later match replaces an earlier one.
    if (m_state.boardSize >= 11 && k >= 5 && opp == 0) {
        for (const ThreePattern& p : kThreePatterns) {
            if ((own & 0b11111u) == p.stones) {
                m_threeFlag[side] = 1;
                m_threeCell[side] = start + (k - p.back) * step;
            }
        }
    }

    const unsigned window = (1u << g) - 1u;
    // With winLength - 1 own stones and no opponent in the window, the one cell left is the latest
    // empty one. The test on latestEmpty matters at the edge: stones filling the first winLength -
    // 1 cells reach the count before any empty cell is seen, and -1 would be listed as a cell. A
    // cell may be listed more than once.
    if ((opp & window) == 0 && latestEmpty >= 0 && m_bitCount[own & window] == g - 1 &&
        m_fourCount[side] < kFourListSize)
        m_fourList[side][m_fourCount[side]++] = latestEmpty;

    if (opp != 0 || own == 0) return;
    // The cube makes stones close together count far more than scattered ones: 1, 8, 27, 64 for
    // one to four stones. The amount goes to occupied cells too, which sumScores includes.
    const int stonesSeen = m_bitCount[own];
    const int s = stonesSeen * stonesSeen * stonesSeen;
    const int n = std::max(std::min(k, 5), 1);
    for (int back = 0; back < n; ++back) {
        const int c = cell - back * step;
        m_lineScore[side][c] = capScore(std::int64_t{m_lineScore[side][c]} + s);
        // Two or more stones mark the direction as strong; a lone stone marks it as weak, and only
        // on the nearest three cells.
        if (s > 1)
            m_strongDirs[side][c] |= dirBit;
        else if (back < 3)
            m_weakDirs[side][c] |= dirBit;
    }
}

void CTicTacEngine::boostFourList(int side, int* scores) {
    const bool toMove = m_state.sideToMove == side;
    const bool shallow = m_depth <= 2;
    for (int i = 0; i < m_fourCount[side]; ++i) {
        int& score = scores[m_fourList[side][i]];
        // A score of 64 becomes 208, then 416 for the side to move and 832 at depth 2 or less. A
        // cell listed twice is boosted twice, the second time from the raised score.
        std::int64_t v = std::int64_t{score} * 2 + 80;
        if (toMove) v *= 2;
        if (shallow) v *= 2;
        score = capScore(v);
    }
}

void CTicTacEngine::scaleByDirections() {
    for (int side = 0; side < 2; ++side)
        for (int c = 0; c < kGridCells; ++c)
            scaleCell(c, m_lineScore[side], m_strongDirs[side], m_weakDirs[side]);
}

void CTicTacEngine::scaleCell(int c, int* scores, const int* strongDirs,
                              const int* weakDirs) const {
    const int strong = strongDirs[c];
    const int weak = weakDirs[c];
    // A cell four or five cells into a lone stone's window has points but no direction. It keeps
    // them, where a factor of 1 would cut them to a third.
    if (strong == 0 && weak == 0) return;
    // One strong direction leaves the score unchanged, a single weak one cuts it to two thirds,
    // and four strong ones triple it. A score of 90 with two strong and one other weak direction
    // becomes 90 * 6 / 3 = 180.
    const int factor = m_bitCount[weak & ~strong] + 2 * m_bitCount[strong] + 1;
    scores[c] = capScore(std::int64_t{scores[c]} * factor / 3);
}

int CTicTacEngine::sumScores(int side) {
    materializeScanTables();
    // 215 cells at the cap already exceed 32 bits, so the sum is taken in 64 and limited at the
    // end.
    std::int64_t sum = 0;
    for (int c = 0; c < kGridCells; ++c) sum += m_lineScore[side][c];
    return static_cast<int>(std::min<std::int64_t>(sum, INT32_MAX));
}

int CTicTacEngine::Kv_GeneratePlausibleMoves(CGameSpecificMove** list) {
    CGameSpecificMove* moves = m_moveBuffer;
    if (list != nullptr) {
        if (*list == nullptr) *list = m_moveBuffer;
        moves = *list;
    }
    if (!m_referenceComputation) return fastPlausibleMoves(moves);
    CGameSpecificMove* generated = moves;
    int count = Kv_GenerateMoves(kLiveState, &generated);
    if (count == 0) {
        Kv_PlausabilityScan();
        return 0;
    }
    for (int i = 0; i < count; ++i) m_moveScore[i] = 100;

    int ending = -1;
    // A move that ends the game makes all others pointless, so it alone is returned. The scan
    // still runs, after the trials are undone, so that the tables describe this position.
    if (immediateEnd(moves, count, ending)) {
        std::swap(moves[0], moves[ending]);
        m_moveScore[0] = 100;
        Kv_PlausabilityScan();
        return 1;
    }
    Kv_PlausabilityScan();
    return rankAndCut(moves, count);
}

// Scores every legal move by the scan and keeps the most plausible ones.
int CTicTacEngine::rankAndCut(CGameSpecificMove* moves, int count) {
    const int side = m_state.sideToMove;
    int best = 0;
    for (int i = 0; i < count; ++i) {
        const int c = moves[i].cell;
        // Both sides' scores count, so a cell that blocks the opponent ranks as high as one that
        // builds an equal line.
        std::int64_t value = 100 * (std::int64_t{m_lineScore[0][c]} + m_lineScore[1][c]) + 100;
        if (c == m_threeCell[side] || value > kMaxPlausibility) value = kMaxPlausibility;
        // This comes after the raise to kMaxPlausibility, so a cell not marked by the last
        // Kv_MarkWins drops to 0 whatever its patterns say.
        if (m_liveCell[c] == 0) value = 0;
        m_moveScore[i] = static_cast<int>(value);
        best = std::max(best, m_moveScore[i]);
    }
    orderAndCut(moves, count, plausibleWidth(side), best / 5 + 1);
    return count;
}

// Tries each move in turn; reports in ending the first one that ends the game at once.
bool CTicTacEngine::immediateEnd(CGameSpecificMove* moves, int count, int& ending) {
    const bool push = m_state.boardType == kPushBoardType;
    const int side = m_state.sideToMove;
    for (int i = 0; i < count; ++i) {
        const int lastPush = m_state.lastPush;
        // Kv_UndoMove restores a push board from this backup and does not restore lastPush, so
        // both are saved before every trial.
        if (push) std::memcpy(m_pushBackup, m_state.cells, sizeof(m_pushBackup));
        CGameSpecificMove trial = moves[i];
        Kv_PlayMove(kLiveState, trial, kRealMove);
        const bool ended = m_state.gameStatus != kStatusInProgress;
        // A push can hand the win to the opponent; that counts as an ending only when it is the
        // sole move. On the other boards a draw by filling the last cell counts as well.
        const bool counts = ended && (!push || m_state.gameStatus == wonStatus(side) || count == 1);
        Kv_UndoMove(trial);
        m_state.lastPush = lastPush;
        if (counts) {
            ending = i;
            return true;
        }
    }
    return false;
}

int CTicTacEngine::plausibleWidth(int side) const {
    int d = 7;
    if (m_depth >= 2) {
        // The width shrinks with depth, faster for the engine's side, and never below 2. At depth
        // 5 the engine's side gets 4 - 4 / 2 = 2 moves and the other side 5 - 4 / 3 = 4.
        const int below = m_depth - 1;
        if (side == m_state.engineSide) {
            d = 4 - below / 2;
            if (below > 9 || d <= 1) d = 2;
        } else {
            d = 5 - below / 3;
            if (below > 14 || d <= 1) d = 2;
        }
    }
    int w = d;
    if (m_state.boardType == kPushBoardType)
        w = 12;
    else if (m_state.boardSize == 3)
        w = 9;
    else if (m_state.boardSize <= 6)
        w = (d + 9) / 2;
    if (m_state.boardType != kPushBoardType && (m_state.currentPly == 1 || m_state.currentPly == 2))
        w = 24;
    const bool singleReplyAllowed = (m_internalPlayer.profileFlags & kProfileNoSingleReply) == 0;
    // The mover's m_threeCell is raised to the top value in rankAndCut, so one move is enough,
    // unless the opponent has a four to answer.
    if (singleReplyAllowed && m_threeFlag[side] == 1 && m_fourCount[1 - side] == 0) w = 1;
    return w;
}

// Puts the best width moves first (equal values ordered by a random bit), then drops the
// weakest of the rest until only width moves remain.
void CTicTacEngine::orderAndCut(CGameSpecificMove* moves, int& count, int width, int cutoff) {
    // Only the first width places are sorted. Each tie met draws one random number, so changing
    // the order of comparisons changes every later draw.
    for (int i = 0; i < width && i < count - 1; ++i) {
        int candidate = i;
        for (int j = i + 1; j < count; ++j) {
            if (m_moveScore[j] > m_moveScore[candidate] ||
                (m_moveScore[j] == m_moveScore[candidate] &&
                 (m_random.Ra_GenNextRandomNumber() & 1u) != 0))
                candidate = j;
        }
        std::swap(moves[i], moves[candidate]);
        std::swap(m_moveScore[i], m_moveScore[candidate]);
    }
    int b = cutoff;
    while (count > width) {
        // The last move fills the hole and j stays put, so the moved one is tested too. Starting
        // at width protects the sorted moves and leaves exactly width of them.
        for (int j = width; j < count;) {
            if (m_moveScore[j] <= b) {
                moves[j] = moves[count - 1];
                m_moveScore[j] = m_moveScore[count - 1];
                --count;
            } else {
                ++j;
            }
        }
        // Grows by at least one, so the loop ends whatever the values.
        b = std::max(b * 9 / 8, b + 1);
    }
}

int CTicTacEngine::Kv_EvaluatePosition() {
    m_evalStats.evaluations += 1;
    // All results are from the engine side's view, while the scan counts in favour of side 0.
    const int sign = m_state.engineSide == 1 ? -1 : 1;
    if (Kv_TestGameState(kLiveState) != kResultNone) {
        m_evalStats.finishedGames += 1;
        if (m_state.gameStatus == kStatusSideZeroWon) return sign * 100000;
        if (m_state.gameStatus == kStatusSideOneWon) return -sign * 100000;
        return 0;
    }
    if ((m_internalPlayer.profileFlags & kProfileScoreUnfinished) == 0) return 0;
    std::int64_t v = std::int64_t{10} * Kv_PlausabilityScan() * sign;
    // Each pass halves the part above a rising limit, which keeps the order of large scores but
    // narrows their gaps. 80000 becomes 65000, then 63750 at limit 62500, and stops below 75000.
    for (std::int64_t limit = 50000; v > limit; limit += 12500) v = limit + (v - limit) / 2;
    // The bound is -INT32_MAX, not INT32_MIN, so that the magnitude below fits an int.
    v = std::max<std::int64_t>(v, -INT32_MAX);
    const int magnitude = static_cast<int>(v < 0 ? -v : v);
    m_evalStats.smallest = std::min(m_evalStats.smallest, magnitude);
    m_evalStats.largest = std::max(m_evalStats.largest, magnitude);
    m_evalStats.sum += magnitude;
    return static_cast<int>(v);
}
