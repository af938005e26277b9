#pragma once
// CTicTacEngine: the n-in-a-row games on the framework and its tree search. One instance
// serves the whole run. The class is split by concern:
//   tic_tac_rules.cpp         new game, playing and taking back moves, wins, legal moves,
//                             the double-three test, still-winnable lines, the push variant
//   tic_tac_plausibility.cpp  the line-pattern scan, plausible moves, position score
//   tic_tac_fast_path.cpp     the same legal moves, scan and plausible moves computed from
//                             what the last moves changed (line_scan_cache.h,
//                             plausibility_cache.h, double_three_cache.h) and bit masks
//   tic_tac_search_root.cpp   what a search keeps of its root and the root's children
//   tic_tac_calc_move.cpp     the computer's move: openings, loose moves, search budget,
//                             heuristic skew and playout rewards
//   tic_tac_hint.cpp          the hint: the hint character's move, kept from missing a win
//                             or a block in one
//   tic_tac_saved_match.cpp   saving the state as bytes and resuming from them

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "best_first_selection.h"
#include "double_three_cache.h"
#include "line_scan_cache.h"
#include "mcts.h"
#include "plausibility_cache.h"

inline constexpr int kFourListSize = 80;
static_assert(kMaxSpecialCells == 2 + 2 * kFourListSize);
// A move's plausibility: 100 for a cell no line passes through, at most kMaxPlausibility.
inline constexpr int kNoLineScore = 100;
inline constexpr int kMaxPlausibility = 90000;

// The plausibility of a live cell from the line scores of both sides there: the cap is reached
// beyond 899 points.
constexpr int plausibilityOf(int points) {
    return points > 899 ? kMaxPlausibility : 100 * points + 100;
}

// Statistics of the position scores seen by one calculation.
struct SEvaluationStats {
    int evaluations = 0;
    int finishedGames = 0;
    int smallest = 100000;
    int largest = 0;
    long long sum = 0;
};

class CTicTacEngine : public CMCTS {
public:
    CTicTacEngine();

    // Rules.
    int Kv_InitialiseNewGameSpecific(TEngOrUi t, const CNewGameSettings* s) override;
    void Kv_PlayMove(TEngOrUi t, CGameSpecificMove& m, int mode) override;
    void Kv_UndoMove(CGameSpecificMove& m);
    int Kv_TestGameState(TEngOrUi t) override;
    int Kv_ValidateGameState(TEngOrUi t) override;
    int Kv_GenerateMoves(TEngOrUi t, CGameSpecificMove** list) override;
    int Kv_IsMoveLegal(TEngOrUi t, CGameSpecificMove& m) override;
    void Kv_MarkWins();
    int Kv_WinIsPossible();
    void Kv_PreCalcMoveSetup(const CEvaluationSettings* e) override;
    void Kv_ResetOnRestore(TEngOrUi t) override;
    int movesAreEqual(const CGameSpecificMove& a, const CGameSpecificMove& b) override;
    static void Eu_FastCopyState(CGameState& dst, const CGameState& src);
    bool isDoubleThree(int cell);

    // The straightforward computations of the legal moves, the scan and the plausible moves
    // define the engine's behaviour; by default it computes the same results faster from what
    // the last moves changed. The reference serves the tests and the bench's comparison.
    void setReferenceComputation(bool on) { m_referenceComputation = on; }
    bool referenceComputation() const { return m_referenceComputation; }

    // Plausible moves and position score.
    int Kv_GeneratePlausibleMoves(CGameSpecificMove** list) override;
    int Kv_PlausabilityScan();
    int Kv_EvaluatePosition();

    // The computer's move.
    int Kv_CalculateMove() override;
    // A search of exactly this many iterations (unless stopped) in place of the character's
    // budget, for a player that searches against a clock; 0, as in the game, keeps the budget.
    // The character's draws for its budget are made all the same.
    void setIterationLimit(int iterations) { m_iterationLimit = iterations; }
    // The hint for the side to move, left as the chosen move: the hint character's move,
    // unless the mover can win at once (then a winning move) or the opponent could win next
    // move where the mover may block (then a block, the search's favourite among several).
    void calculateHint();
    int determineHeuristicSkew() override;
    void calculateScoreDifference(double (&rewards)[2]) override;
    void updateMCTSresults() override {}
    void initDeterminizationConstraints() override {}
    void doDeterminization() override {}

    // A saved match: the first bytes of the state with the board at the start of the game.
    std::vector<unsigned char> saveToBytes();
    // Resumes from a saved match; refuses (false, live game unchanged) a block of the wrong
    // size or one whose fields or moves cannot belong to a game of this engine.
    bool resumeFromBytes(std::span<const unsigned char> block);

    // Read access for the game, the tools and the tests.
    const int* liveCells() const { return m_liveCell; }
    // The tables of the last scan.
    int lineScore(int side, int cell) const { return lineValue(side & 1, cell); }
    int strongDirs(int side, int cell) const {
        return m_tablesInCache ? m_scanCache.strongDirs(side & 1)[cell]
                               : m_strongDirs[side & 1][cell];
    }
    int weakDirs(int side, int cell) const {
        return m_tablesInCache ? m_scanCache.weakDirs(side & 1)[cell] : m_weakDirs[side & 1][cell];
    }
    int moveScore(int index) const { return m_moveScore[index]; }
    int threeFlag(int side) const { return m_threeFlag[side & 1]; }
    int threeCell(int side) const { return m_threeCell[side & 1]; }
    std::span<const int> fourList(int side) const {
        return {m_fourList[side & 1], static_cast<std::size_t>(m_fourCount[side & 1])};
    }
    int skew(int cell) const { return m_skew[cell]; }
    const SEvaluationStats& evaluationStats() const { return m_evalStats; }
    void setSearchDepth(int depth) { m_depth = depth; }
    // The side the scores are taken for; a calculation sets it to the side to move.
    void setEngineSide(int side) { m_state.engineSide = side & 1; }

private:
    // Rules helpers.
    bool isOnBoard(int cell) const;
    void playPush(int push);
    void scanForWin(int cell, int mode);
    bool winsAt(int last, int step, int side) const;
    bool isPushWinFor(int side) const;
    void takeBackTrial(int cell, int side);
    bool windowUsable(int start, int step) const;
    bool historyReplays();
    bool lineHasShape(int cell, int step, bool strict) const;
    bool doubleThreesBanned() const;

    // Hint helpers.
    // Plays the move for the side to move; whether it won. The caller restores the state.
    bool winsForMover(const CGameSpecificMove& move);
    // The mover's wins in one; failing those, the moves that leave the opponent no win in one
    // (on the push board only when some move would); else none. The state is left as it was.
    int hintCandidates(CGameSpecificMove* out);
    // The index of the candidate the last search visited most, else 0.
    int preferredCandidate(const CGameSpecificMove* candidates, int count) const;
    void guardHintAgainstThreats(const CGameSpecificMove* blocks, int blockCount);
    // The root's moves of the last search, the most visited first.
    std::vector<int> searchedMovesByVisits() const;

    // Plausibility helpers.
    // cellsCurrent: the line cache has just been given the board.
    void scanTables(bool cellsCurrent = false);
    void referenceScanTables();
    void clearScanTables();
    void scanLine(int start, int step, int dirBit);
    void scanCellForSide(int side, int k, int cell, unsigned own, unsigned opp, int latestEmpty,
                         int start, int step, int dirBit);
    void boostFourList(int side, int* scores);
    void scaleByDirections();
    void scaleCell(int c, int* scores, const int* strongDirs, const int* weakDirs) const;
    int rankAndCut(CGameSpecificMove* moves, int count);
    int sumScores(int side);
    bool immediateEnd(CGameSpecificMove* moves, int count, int& winner);
    int plausibleWidth(int side) const;
    void orderAndCut(CGameSpecificMove* moves, int& count, int width, int cutoff);

    // Fast path.
    bool fastLegalMovesApply() const;
    int fastLegalMoves(CGameSpecificMove* out);
    void fastLegalRows(std::uint32_t* legal);
    bool fastScanApplies() const;
    void fastScanTables(bool cellsCurrent);
    void boostAndScaleFours();
    int lineValue(int side, int cell) const;
    void materializeScanTables();
    void clearWrittenScanRows();
    bool fastImmediateEnd(CGameSpecificMove* moves, int count, int& ending);
    int endingCell(const SScoredMoves& scored, CGameSpecificMove* moves);
    int winningFourCell(int side) const;
    void replayLastTrial(int cell);
    bool winsByPlacing(int cell, int side) const;
    bool fastPushEnd(CGameSpecificMove* moves, int count, int& ending);
    int fastPlausibleMoves(CGameSpecificMove* moves);
    // The search returns to its root after every iteration; the scan cache returns with it
    // instead of rescanning every line the iteration's moves went through.
    void keepSearchRoot() override;
    void returnToSearchRoot() override;
    void leaveSearchRoot() override;
    void restoreRootCaches();
    int rootPlausibleMoves(CGameSpecificMove* moves) override;
    int childPlausibleMoves(CGameSpecificMove* moves, int childCell) override;
    int scoredLegalMoves(CGameSpecificMove* moves, SScoredMoves& scored, int* scores);
    int plausibility(int cell, int threeCell) const;
    void updatePlausibility();
    int selectPlausible(const SScoredMoves& scored, int width, CGameSpecificMove* moves);
    int writeMoves(const SScoredMoves& scored, CGameSpecificMove* moves) const;

    // Move calculation helpers.
    bool chooseOpeningMove();
    bool chooseReplyToFirstMove();
    bool chooseLooseMove(int blunderWeight);
    void setSearchBudget();
    int towardCentre(int cell) const;
    bool tryNear(int centre, int tries);
    bool hasEmptyCellNear(int centre) const;
    void chooseWithoutSearch(int cell);
    int draw(int n) { return m_random.Ra_GenRandomNumber(n); }

    const int* m_shape = nullptr; // on-board flags of the current board type
    int m_liveCell[kGridCells]{};
    int m_bitCount[256]{};
    int m_pushBackup[kGridCells]{};
    int m_lineScore[2][kGridCells]{};
    int m_strongDirs[2][kGridCells]{};
    int m_weakDirs[2][kGridCells]{};
    int m_moveScore[kGridCells]{};
    int m_threeFlag[2]{};
    int m_threeCell[2]{};
    int m_fourList[2][kFourListSize]{};
    int m_fourCount[2]{};
    SEvaluationStats m_evalStats;
    int m_skew[kGridCells]{};
    bool m_referenceComputation = false;
    int m_iterationLimit = 0;
    CLineScanCache m_scanCache;
    CLineScanCache m_rootScanCache;
    CPlausibilityCache m_plausibility;
    CPlausibilityCache m_rootPlausibility;
    CDoubleThreeCache m_doubleThrees;
    CDoubleThreeCache m_rootDoubleThrees;
    int m_liveGeneration = 0;         // counts the markings of the live cells
    bool m_rootScanKept = false;      // set while a search runs on the fast path
    bool m_rootCachesPending = false; // the caches are to go back to the root before use
    struct SRootMoves {
        bool kept = false;
        int count = 0;
        int width = 0;
        SScoredMoves scored;
        int scores[kGridCells];
    };
    SRootMoves m_rootMoves;
    // What working out the list of one of the root's children leaves behind.
    struct SKeptChild {
        int count = 0;
        int width = 0;
        CGameSpecificMove only{};
        int onlyScore = 0;
        SScoredMoves scored;
        CLineScanCache scan;
        CDoubleThreeCache doubleThrees;
        CPlausibilityCache plausibility;
        int threeFlag[2]{};
        int threeCell[2]{};
        int fourCount[2]{};
        int fourList[2][kFourListSize]{};
        bool tablesInCache = false;
        bool scaledInCache = false;
        int fourValue[2][kFourListSize]{}; // of the four cells, in list order
        std::uint32_t fourRows[2][kGridWidth]{};
    };
    static constexpr int kKeptChildren = 24; // the widest list of a root
    void keepChild(SKeptChild& child) const;
    void returnToChild(const SKeptChild& child);
    SKeptChild m_children[kKeptChildren];
    std::int8_t m_childSlot[kGridCells]{};
    int m_childrenKept = 0;
    int m_scanRowsWritten = kGridWidth; // rows of the scan tables that may hold non-zero values
    // After a scan on the fast path the tables stay in the scan cache, with the four cells'
    // values apart, until something reads them whole.
    bool m_tablesInCache = false;
    bool m_scaledInCache = false;
    int m_fourValue[2][kGridCells]{};
    std::uint32_t m_fourRows[2][kGridWidth]{};
};

// The fast path's records may at most double the engine, which was 3,635,712 bytes without them.
static_assert(sizeof(CTicTacEngine) <= 2 * 3'635'712);
