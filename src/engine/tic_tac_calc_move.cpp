// How the computer plays one move: an opening near the centre, a reply near the first move,
// now and then a loose move near the last one, otherwise a tree search whose budget follows
// the character's strength; and the two hooks that shape the search's rewards.

#include <algorithm>
#include <cstdint>

#include "board_tables.h"
#include "tic_tac_engine.h"

namespace {

// Enough for any real position; only a board with no room near the point can exhaust it.
constexpr int kPlacementTries = 1000;
// Running out of these tries is harmless: chooseLooseMove then returns false and the tree search
// picks the move.
constexpr int kLooseMoveTries = 98;

} // namespace

// Tries the shortcuts in order of ply, each falling through to the next when it declines, and ends
// in the tree search. A shortcut returns 1 with m_chosenMove already filled in.
int CTicTacEngine::Kv_CalculateMove() {
    const int side = m_state.sideToMove;
    m_state.engineSide = side;
    m_evalStats = SEvaluationStats{};
    m_state.pickedWithoutSearch = 0;
    m_chosenMove.side = side;
    // A finished game offers no move; the caller's loop still ends.
    if (m_state.gameStatus != kStatusInProgress) return 1;

    const CKPlayer& player = m_internalPlayer;
    const int level = player.playerLevel;
    const bool mayBlunder = player.blunderTrait != 0 || player.budgetStyle != 0;
    const int blunderWeight = (level <= 14 && mayBlunder) ? 100 : 0;

    // Openings pick board cells, which are not moves of the push variant.
    if (m_state.boardType != kPushBoardType) {
        const int ply = m_state.currentPly;
        if (ply == 0 && chooseOpeningMove()) return 1;
        if (ply == 1 && m_state.boardType != 0 && chooseReplyToFirstMove()) return 1;
        if (chooseLooseMove(blunderWeight)) return 1;
    }
    setSearchBudget();
    // Must follow setSearchBudget, which writes the same iterations field and would overwrite the
    // limit.
    if (m_iterationLimit > 0) m_params[side & 3].iterations = m_iterationLimit;
    return Calc_ISMCTS_Move();
}

void CTicTacEngine::chooseWithoutSearch(int cell) {
    m_chosenMove.cell = cell;
    m_moveChosen = 1;
    m_state.pickedWithoutSearch = 1;
}

bool CTicTacEngine::chooseOpeningMove() {
    const int s = m_state.boardSize;
    for (int attempt = 0; attempt < kPlacementTries; ++attempt) {
        int cell;
        if (m_state.boardType == 0) {
            const int column = draw(s);
            const int row = draw(s);
            const bool centre = (m_random.Ra_GenNextRandomNumber() & 1u) != 0;
            // The row and column are drawn before this choice, so a centre pick uses up the same
            // random numbers as any other.
            cell = centre ? 1 * kGridWidth + 1 : row * kGridWidth + column;
        } else {
            int a = 0;
            int b = 0;
            for (int pair = 0; pair < 2 * s; ++pair) {
                a += draw(s);
                b += draw(s);
            }
            // Averages 2 * s draws per axis, which gathers the openings around the middle; adding
            // s first rounds to the nearest. With s = 15 and a sum of 205, (15 + 205) / 30 gives
            // 7.
            cell = ((s + b) / (2 * s)) * kGridWidth + (s + a) / (2 * s);
        }
        if (isOnBoard(cell) && m_state.cells[cell] == kEmptyCell) {
            chooseWithoutSearch(cell);
            return true;
        }
    }
    return false;
}

// On the large boards the point of reference moves halfway towards the centre.
int CTicTacEngine::towardCentre(int cell) const {
    // The ranks and files count from 1, hence the half + 1 for the centre and the - 1 on return.
    // On a board of 15, rank 3 becomes (3 + 7 + 1) / 2 = 5, which is row index 4.
    if (!isLargeBoard(m_state.boardType)) return cell;
    const int half = m_state.boardSize / 2;
    const int row = (KRank[cell] + half + 1) / 2;
    const int column = (KFile[cell] + half + 1) / 2;
    return (row - 1) * kGridWidth + column - 1;
}

// Tries cells around centre, mostly close to it, and chooses the first empty one.
bool CTicTacEngine::tryNear(int centre, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
        const int dc = (draw(5) + draw(5) - 4) / 2;
        const int dr = (draw(5) + draw(5) - 4) / 2;
        const int cell = centre + kGridWidth * dr + dc;
        if (isOnBoard(cell) && m_state.cells[cell] == kEmptyCell) {
            chooseWithoutSearch(cell);
            return true;
        }
    }
    return false;
}

bool CTicTacEngine::chooseReplyToFirstMove() {
    const int first = m_state.history[0].cell;
    if (!isOnBoard(first)) return false;
    return tryNear(towardCentre(first), kPlacementTries);
}

// Declines unless the game is early, the level low or the board type at most 3, then lets a draw
// decide. The ply < 1 test also keeps history[ply - 1] within the array.
bool CTicTacEngine::chooseLooseMove(int blunderWeight) {
    const int level = m_internalPlayer.playerLevel;
    const int s = m_state.boardSize;
    const int g = m_state.winLength;
    const int ply = m_state.currentPly;
    const bool allowed =
        ply <= g || (level <= 8 && ply > 3 * g + 3) || level < 6 || m_state.boardType <= 3;
    if (!allowed || ply < 1) return false;
    const double cube = static_cast<double>(level) * level * level;
    // The range grows with the cube of the level, so strong characters rarely play loosely. With s
    // = 15 and ply 4, level 3 gives 829 and level 14 gives 4710, against a weight of 100.
    const int n = static_cast<int>((50.0 * cube - 1.0) / 35.0 + 50.0 * s - 1.0 + 3.0 * ply + 30.0);
    // The draw is made even when the weight is 0, so the random sequence advances either way.
    if (draw(n) >= blunderWeight) return false;
    const int last = m_state.history[ply - 1].cell;
    if (!isOnBoard(last)) return false;
    return tryNear(towardCentre(last), kLooseMoveTries);
}

void CTicTacEngine::setSearchBudget() {
    const CKPlayer& player = m_internalPlayer;
    SMCTSParameters& p = m_params[m_state.sideToMove & 3];
    const int level = player.playerLevel;
    const int s = m_state.boardSize;
    const int ply = m_state.currentPly;

    p.exploration = player.explorationTrait == 0 ? 0.9 : player.explorationTrait / 10.0 + 0.2;
    // Three quarters of the level plus the average of four draws, which favours middling values.
    // For level 20 the fixed part is 63 / 4 = 15.
    int m = (draw(level / 2) + draw(level / 2) + draw(level / 2) + draw(level / 2)) / 4 +
            (3 * level + 3) / 4;
    // Halves whatever exceeds the level: 24 at level 20 becomes 22.
    if (m > level) m = level + (m - level) / 2;
    // Low values get a lift while ply is below the board size: 10 becomes 10 + 1 + 2 = 13.
    if (m <= 14 && ply < s) m = m + m / 7 + 2;
    if (m < 14 && level > 14) m = 14;
    int t = std::min(m, 30);
    switch (player.budgetStyle) {
    case 1:
        t = t / 2 + draw(t / 2 + 1);
        break;
    case 2:
        if (ply <= s) t = t / 2 + 1;
        break;
    case 3:
        if (ply > s) t = t / 2 + 1;
        break;
    default:
        break;
    }
    if (isLargeBoard(m_state.boardType) && (player.blunderTrait & 1) != 0 && draw(t) == 0)
        t = t / 4 + 1;
    // The budget is quadratic, so halving t quarters the search: 20 gives 1600 iterations, and the
    // cap of 30 gives 3600.
    p.iterations = 4 * t * t;
    const int depthTrait = player.playoutDepthTrait;
    p.maxDepth = depthTrait == 0 ? 13 : (depthTrait == 7 ? 9999 : 13 + depthTrait);
}

int CTicTacEngine::determineHeuristicSkew() {
    const int result = Kv_PlausabilityScan();
    // The loop below reads m_lineScore directly, and after a fast scan the current values are
    // still in the scan cache.
    materializeScanTables();
    const int baseline = m_activeParams != nullptr ? m_activeParams->skewBaseline : 100;
    const int ply = m_state.currentPly;
    const bool sideZero = m_state.sideToMove == 0;
    for (int c = 0; c < kGridCells; ++c) {
        const std::int64_t mine = m_lineScore[sideZero ? 0 : 1][c];
        const std::int64_t theirs = m_lineScore[sideZero ? 1 : 0][c];
        if (ply <= 1) {
            // Squares of large scores wrap as unsigned 32-bit values.
            const auto e =
                static_cast<std::uint32_t>(static_cast<std::uint64_t>(mine * mine) +
                                           2 * static_cast<std::uint64_t>(theirs * theirs));
            m_skew[c] = static_cast<int>(static_cast<std::uint32_t>(baseline) + e / 2);
        } else {
            std::int64_t v = baseline + mine + 2 * theirs;
            // Early plies count both sides' lines once more. With baseline 100, mine 10 and theirs
            // 20, the skew is 150, or 180 up to ply 5.
            if (ply <= 5) v += mine + theirs;
            m_skew[c] = static_cast<int>(v);
        }
    }
    const int s = m_state.boardSize;
    if (s >= 5 && ply == 0) m_skew[(s / 2) * kGridWidth + s / 2] += 600;
    return result;
}

void CTicTacEngine::calculateScoreDifference(double (&rewards)[2]) {
    const int v = Kv_EvaluatePosition();
    // The division is between integers, so a score strictly between -100000 and 100000 gives
    // exactly 0.5, and 100000 gives 1.0.
    const double a = (v / 100000 + 1) * 0.5;
    double b = m_state.engineSide == 0 ? a : 1.0 - a;
    const int baseline = m_activeParams->skewBaseline;
    const std::int64_t s = m_skew[m_firstPathMove.cell];
    // Only undecided results are adjusted, by the skew of the path's first move.
    if (b < 0.8 && b > 0.2 && s != baseline) {
        std::int64_t k = (s + 100) / 2;
        if (s + 100 >= 902) {
            std::int64_t d;
            std::int64_t lo = 100;
            // Compresses large skews: for s = 1900, k goes from 1000 to 700 and then 516, where d
            // = 366 ends the loop.
            do {
                d = (2 * (k - lo)) / 3;
                k = lo + d;
                lo += 50;
            } while (d > 400);
        }
        // The adjustment fades as iterations grow. With baseline 100 and k = 200, a b of 0.5
        // becomes about 0.29 at iteration 0 and 0.46 at 960.
        b = b * (m_iteration + 40 + baseline) / static_cast<double>(m_iteration + 40 + k);
        if ((m_internalPlayer.profileFlags & kProfileClampRewards) != 0)
            b = std::clamp(b, 0.05, 0.95);
    }
    rewards[0] = b;
    rewards[1] = 1.0 - b;
}
