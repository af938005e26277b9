// The legal moves, the scan and the plausible moves as the search needs them thousands of times
// per move: the same results as the straightforward computations, found from the line scan
// cache, bit masks of the rows and a few trial moves instead of one per empty cell.

#include <algorithm>
#include <bit>
#include <cstring>

#include "board_tables.h"
#include "tic_tac_engine.h"

namespace {

// An open three along a line needs two more own stones within this distance of the new stone;
// a loose test also accepts threes beside it that the new stone merely touches.
constexpr int kStrictThreeReach = 3;
constexpr int kLooseThreeReach = 5;

} // namespace

bool CTicTacEngine::fastLegalMovesApply() const {
    const int g = m_state.winLength;
    return !m_referenceComputation && m_state.boardType != kPushBoardType &&
           m_state.boardSize >= 4 && (g == 4 || g == 5);
}

// Empty cells in row order, skipping double threes; only cells with two own stones near them
// in two directions can make one, and only those get the full test.
int CTicTacEngine::fastLegalMoves(CGameSpecificMove* out) {
    m_scanCache.updateCells(m_state.cells, m_state.boardSize, m_state.winLength);
    const int side = m_state.sideToMove;
    const bool ban = doubleThreesBanned();
    const int reach = m_state.ruleFlags != 3 ? kStrictThreeReach : kLooseThreeReach;
    int count = 0;
    for (int row = 0; row < m_state.boardSize; ++row) {
        std::uint32_t free = m_scanCache.empties(row);
        if (free == 0) continue;
        const int first = row * kGridWidth;
        if (ban) {
            for (std::uint32_t c = doubleThreeCandidates(row, reach) & free; c != 0; c &= c - 1) {
                const int column = std::countr_zero(c);
                if (isDoubleThree(first + column)) free &= ~(1u << column);
            }
        }
        for (; free != 0; free &= free - 1) out[count++] = {first + std::countr_zero(free), side};
    }
    return count;
}

// Cells of row that may make an open three along at least two directions, one bit per column.
// Along a direction the three stones of an open three lie within four cells; a loose test
// also counts threes that only touch the new stone, with stones up to five cells away.
std::uint32_t CTicTacEngine::doubleThreeCandidates(int row, int reach) const {
    const int side = m_state.sideToMove;
    const int size = m_state.boardSize;
    const auto at = [&](int r) { return r >= 0 && r < size ? m_scanCache.stones(side, r) : 0u; };
    std::uint32_t oneDir = 0;
    std::uint32_t twoDirs = 0;
    for (int dir = 0; dir < 4; ++dir) {
        // near[reach + k]: own stones k cells away along the direction, k = -reach..reach.
        std::uint32_t near[2 * kLooseThreeReach + 1]{};
        for (int k = 1; k <= reach; ++k) {
            std::uint32_t ahead = 0;
            std::uint32_t behind = 0;
            switch (dir) {
            case 0:
                ahead = at(row) >> k;
                behind = at(row) << k;
                break;
            case 1:
                ahead = at(row + k);
                behind = at(row - k);
                break;
            case 2:
                ahead = at(row + k) >> k;
                behind = at(row - k) << k;
                break;
            default:
                ahead = at(row - k) >> k;
                behind = at(row + k) << k;
                break;
            }
            near[reach + k] = ahead;
            near[reach - k] = behind;
        }
        std::uint32_t possible = 0;
        if (reach == kStrictThreeReach) {
            // Two of the other three cells of one of the four windows of four through the cell.
            const auto two = [](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
                return (a & b) | (a & c) | (b & c);
            };
            const std::uint32_t* n = near + reach;
            possible = two(n[-3], n[-2], n[-1]) | two(n[-2], n[-1], n[1]) | two(n[-1], n[1], n[2]) |
                       two(n[1], n[2], n[3]);
        } else {
            std::uint32_t one = 0;
            for (int k = 0; k <= 2 * reach; ++k) {
                possible |= one & near[k];
                one |= near[k];
            }
        }
        twoDirs |= oneDir & possible;
        oneDir |= possible;
    }
    return twoDirs;
}

bool CTicTacEngine::fastScanApplies() const {
    const int g = m_state.winLength;
    return !m_referenceComputation && m_state.boardType != kPushBoardType &&
           m_state.boardSize >= 4 && (g == 4 || g == 5) && m_state.currentPly != 0;
}

void CTicTacEngine::fastScanTables() {
    m_scanCache.updateCells(m_state.cells, m_state.boardSize, m_state.winLength);
    m_scanCache.updateLines();
    const bool scale = (m_internalPlayer.profileFlags & 1) != 0;
    for (int side = 0; side < 2; ++side) {
        m_threeFlag[side] = m_scanCache.hasThree(side) ? 1 : 0;
        m_threeCell[side] = m_scanCache.lastThreeCell(side);
        m_fourCount[side] = m_scanCache.collectFours(side, m_fourList[side], kFourListSize);
        std::memcpy(m_strongDirs[side], m_scanCache.strongDirs(side), sizeof(m_strongDirs[side]));
        std::memcpy(m_weakDirs[side], m_scanCache.weakDirs(side), sizeof(m_weakDirs[side]));
        const int* scores = scale ? m_scanCache.scaledScores(side) : m_scanCache.cappedScores(side);
        std::memcpy(m_lineScore[side], scores, sizeof(m_lineScore[side]));
        boostAndScaleFours(side, scale);
    }
}

// The four cells are boosted before the scaling, once per entry of the list.
void CTicTacEngine::boostAndScaleFours(int side, bool scale) {
    const int* fours = m_fourList[side];
    const int count = m_fourCount[side];
    for (int i = 0; i < count; ++i)
        m_lineScore[side][fours[i]] = m_scanCache.cappedScore(side, fours[i]);
    boostFourList(side);
    if (!scale) return;
    for (int i = 0; i < count; ++i) {
        bool repeated = false;
        for (int j = 0; j < i && !repeated; ++j) repeated = fours[j] == fours[i];
        if (!repeated) scaleCell(side, fours[i]);
    }
}

// A move that wins at once completes a window of the side's four list, so only those cells are
// tried; a move that fills the board ends the game whatever it is. The last trial is played
// again so the state keeps what the trial of every move in turn would have left.
bool CTicTacEngine::fastImmediateEnd(CGameSpecificMove* moves, int count, int& ending) {
    const int side = m_state.sideToMove;
    if (m_state.boardType == kPushBoardType || m_state.boardSize < 4 ||
        m_fourCount[side] >= kFourListSize)
        return immediateEnd(moves, count, ending);
    const auto trial = [&](CGameSpecificMove m) {
        Kv_PlayMove(1, m, 0);
        const bool ended = m_state.gameStatus != 1;
        Kv_UndoMove(m);
        return ended;
    };
    ending = -1;
    if (m_state.stonesPlaced + 1 == m_state.cellCount) {
        ending = 0;
    } else {
        int winner = kGridCells;
        for (int i = 0; i < m_fourCount[side]; ++i) {
            const int cell = m_fourList[side][i];
            if (cell < winner && trial({cell, side})) winner = cell;
        }
        for (int i = 0; i < count && winner < kGridCells && ending < 0; ++i)
            if (moves[i].cell == winner) ending = i;
    }
    trial(moves[ending >= 0 ? ending : count - 1]);
    return ending >= 0;
}

int CTicTacEngine::fastPlausibleMoves(CGameSpecificMove* moves) {
    CGameSpecificMove* generated = moves;
    const int count = Kv_GenerateMoves(1, &generated);
    if (count == 0) {
        scanTables();
        return 0;
    }
    for (int i = 0; i < count; ++i) m_moveScore[i] = 100;
    scanTables();
    int ending = -1;
    if (fastImmediateEnd(moves, count, ending)) {
        std::swap(moves[0], moves[ending]);
        m_moveScore[0] = 100;
        return 1;
    }
    return rankAndCut(moves, count);
}

// The same selection as orderAndCut. In a pass the candidate's score is the running maximum,
// and a tie draws a random bit that decides whether the tie becomes the candidate. Until the
// first cell with the pass's highest score only the number of those draws matters, so they are
// skipped over in one jump; among the later ties with that score the candidate is the last
// whose bit is odd, found from the back.
void CTicTacEngine::fastOrderAndCut(CGameSpecificMove* moves, int& count, int width, int cutoff) {
    int* scores = m_moveScore;
    for (int i = 0; i < width && i < count - 1; ++i) {
        const int highest = *std::max_element(scores + i, scores + count);
        int candidate = i;
        int best = scores[i];
        int skipped = 0;
        for (int j = i + 1; best < highest; ++j) {
            if (scores[j] > best) {
                best = scores[j];
                candidate = j;
            } else if (scores[j] == best) {
                ++skipped;
            }
        }
        const int ties =
            static_cast<int>(std::count(scores + candidate + 1, scores + count, highest));
        for (int j = count - 1, t = skipped + ties; t > skipped; --j) {
            if (scores[j] != highest) continue;
            if ((m_random.Ra_SeedAfter(t) & 1u) != 0) {
                candidate = j;
                break;
            }
            --t;
        }
        m_random.Ra_Skip(skipped + ties);
        std::swap(moves[i], moves[candidate]);
        std::swap(scores[i], scores[candidate]);
    }
    int b = cutoff;
    while (count > width) {
        for (int j = width; j < count;) {
            if (scores[j] <= b) {
                moves[j] = moves[count - 1];
                scores[j] = scores[count - 1];
                --count;
            } else {
                ++j;
            }
        }
        b = std::max(b * 9 / 8, b + 1);
    }
}
