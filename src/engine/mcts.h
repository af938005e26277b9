#pragma once
// CMCTS: information-set Monte Carlo tree search over the framework's game. A tree of moves
// grows by one node per iteration; a child is chosen by an upper-confidence rule that counts
// only the iterations in which its move was offered, since the short list of plausible moves
// changes from position to position. All nodes come from a fixed pool inside the object, so a
// search allocates nothing.

#include <atomic>

#include "kelvane.h"

struct SMCTSParameters {
    int iterations = 5000;
    int maxNodes = 50000;
    double exploration = 0.57;
    int expandThreshold = -1;
    int unused0 = 0; // read by nothing; kept so the fields stay in the design's order
    int wideningOn = 0;
    int minChildren = 2;
    double wideningBase = 1.5;
    int skipPlayout = 0;
    int skipScoring = 0;
    int unused120 = 120; // read by nothing; kept so the fields stay in the design's order
    int skewBaseline = 100;
    int maxDepth = 9999;
};

struct CMCTSNode {
    void Initialise();
    void RemoveFromParent();

    CMCTSNode* parent;
    CMCTSNode* firstChild;
    CMCTSNode* nextSibling;
    int visits;
    int availability;
    double totalReward;
    CGameSpecificMove move;
    int side; // 99 for the root
    CMCTSNode* queueNext;
    CMCTSNode* queuePrev;
};

inline constexpr int kNodePoolSize = 50000;
inline constexpr int kMoveListSize = 401;

class CMCTS : public CKelvane {
public:
    CMCTS();

    // Hooks of the game, in slot order after the framework's.
    virtual void calculateScoreDifference(double (&rewards)[2]) = 0;
    virtual void initDeterminizationConstraints() = 0;
    virtual void doDeterminization() = 0;
    virtual void updateMCTSresults() = 0;
    virtual int determineHeuristicSkew() = 0;
    virtual int movesAreEqual(const CGameSpecificMove& a, const CGameSpecificMove& b) = 0;
    // The short list of moves worth trying in the position (a pointer to the list is set).
    // The search's root: the game keeps what it knows of the position the search starts from,
    // comes back to it after every iteration and leaves it at the end; from what it kept it
    // lists the plausible moves of the root and of the root's children, as
    // Kv_GeneratePlausibleMoves would.
    virtual int Kv_GeneratePlausibleMoves(CGameSpecificMove** list) = 0;
    virtual void keepSearchRoot() = 0;
    virtual void returnToSearchRoot() = 0;
    virtual void leaveSearchRoot() = 0;
    virtual int rootPlausibleMoves(CGameSpecificMove* moves) = 0;
    virtual int childPlausibleMoves(CGameSpecificMove* moves, int childCell) = 0;

    int Calc_ISMCTS_Move();

    // The only field another thread may write during a search; read once per iteration.
    void requestStop() { m_stopRequested.store(1, std::memory_order_relaxed); }
    bool stopRequested() const { return m_stopRequested.load(std::memory_order_relaxed) != 0; }
    void clearStopRequest() { m_stopRequested.store(0, std::memory_order_relaxed); }

    int searchIterations() const { return m_iteration; }
    int rootChildCount() const;
    SMCTSParameters& searchParameters(int side) { return m_params[side & 3]; }

protected:
    CMCTSNode* doSelectionAndExpansion(CMCTSNode* root);
    void doSimulation(double (&rewards)[2]);
    void doBackpropagation(CMCTSNode* node, const double (&rewards)[2]);

    CMCTSNode* getNodeFromPool();
    void returnAllNodesToPool();
    void removeNodeFromVisitQueue(CMCTSNode* node);
    void moveNodeToBackOfVisitQueue(CMCTSNode* node);
    int findInMoveList(const CGameSpecificMove& m, const CGameSpecificMove* list, int n);
    static void fastCopyState(CGameState& dst, const CGameState& src);

    SMCTSParameters m_params[4];
    SMCTSParameters* m_activeParams = nullptr;
    CMCTSNode* m_root = nullptr;
    CMCTSNode m_nodePool[kNodePoolSize];
    int m_nodesUsed = 0;
    CMCTSNode* m_freeList = nullptr;
    CMCTSNode m_queueHead;
    CMCTSNode m_queueTail;
    int m_iteration = 0;
    int m_depth = 0;
    CGameSpecificMove m_moveList[kMoveListSize];
    CGameSpecificMove m_firstPathMove;
    int m_searchSide = 0;
    std::atomic<int> m_stopRequested{0};
    CGameState m_savedState; // the position of the search's root

private:
    CMCTSNode* reclaimFromVisitQueue();
    void detachSubtree(CMCTSNode* node);
    CMCTSNode* mostVisitedRootChild() const;
    bool earlyStopReached();
};
