/*
 * Searches for a move by repeating selection, simulation and backpropagation on the one live
 * position m_state, which is copied back from m_savedState around each iteration. The visit counts
 * of the root's children then decide the move. Nodes come from a fixed pool and, once it is used
 * up, from subtrees that have gone longest without a visit. Selection takes the nodes it passes
 * out of the visit queue and backpropagation puts them back, so a reclaim in between cannot free
 * the path being walked. The root never enters the queue.
 */
#include "mcts.h"

#include <cmath>
#include <limits>

#include "getlog.h"

void CMCTSNode::Initialise() {
    parent = firstChild = nextSibling = nullptr;
    visits = availability = 0;
    totalReward = 0.0;
    move = CGameSpecificMove{0, 0};
    side = 99;
    queueNext = queuePrev = nullptr;
}

// Following the links rather than the nodes lets a first child be unlinked like any other. The
// node's own children and queue links stay as they are.
void CMCTSNode::RemoveFromParent() {
    if (parent == nullptr) return;
    for (CMCTSNode** link = &parent->firstChild; *link != nullptr; link = &(*link)->nextSibling) {
        if (*link == this) {
            *link = nextSibling;
            break;
        }
    }
    parent = nullptr;
    nextSibling = nullptr;
}

// The two queue ends are markers, not tree nodes. They must be initialised before
// returnAllNodesToPool links them to each other.
CMCTS::CMCTS() {
    m_queueHead.Initialise();
    m_queueTail.Initialise();
    returnAllNodesToPool();
}

int CMCTS::rootChildCount() const {
    int count = 0;
    if (m_root != nullptr)
        for (const CMCTSNode* c = m_root->firstChild; c != nullptr; c = c->nextSibling) ++count;
    return count;
}

// Steps of one search, as the comments number them.
int CMCTS::Calc_ISMCTS_Move() {
    // 1. The parameter set of the side to move.
    m_activeParams = &m_params[m_state.sideToMove & 3];
    m_searchSide = m_state.sideToMove;
    m_iteration = 0;
    // Makes rootChildCount give 0, not the last search's count, when the search returns before
    // building a tree.
    m_root = nullptr;

    // 2. A single plausible move needs no tree; none leaves nothing chosen.
    CGameSpecificMove* list = m_moveList;
    // The moves are read from m_moveList afterwards, not through list, so the generator has to
    // fill the buffer it is handed.
    const int plausible = Kv_GeneratePlausibleMoves(&list);
    if (plausible == 0) return 1;
    const CGameSpecificMove mostPlausible = m_moveList[0];
    if (plausible == 1) {
        m_chosenMove = mostPlausible;
        m_moveChosen = 1;
        return 1;
    }

    // 3-5. Skew, an empty tree, and the position to come back to after every iteration.
    determineHeuristicSkew();
    returnAllNodesToPool();
    m_root = getNodeFromPool();
    m_savedState = m_state;
    keepSearchRoot();

    // 6. Iterations.
    double rewards[2] = {0.0, 0.0};
    while (m_iteration < m_activeParams->iterations) {
        fastCopyState(m_state, m_savedState);
        returnToSearchRoot();
        CMCTSNode* leaf = doSelectionAndExpansion(m_root);
        doSimulation(rewards);
        doBackpropagation(leaf, rewards);
        // Restored here as well, so that both breaks below leave the loop with the root's position
        // in m_state.
        fastCopyState(m_state, m_savedState);
        if (earlyStopReached()) break;
        // The exchange clears the request as it reads it, so one request ends one search. Either
        // break skips the increment, leaving the iteration just finished out of m_iteration.
        if (m_stopRequested.exchange(0, std::memory_order_relaxed) != 0) break;
        ++m_iteration;
    }

    // 7-9. The most visited child of the root; the position as it was.
    leaveSearchRoot();
    updateMCTSresults();
    const CMCTSNode* best = mostVisitedRootChild();
    m_state = m_savedState;
    m_chosenMove = best != nullptr ? best->move : mostPlausible;
    m_moveChosen = 1;
    return 1;
}

// Compares the most visited root child with the runner-up. Requiring two children guarantees that
// both exist.
bool CMCTS::earlyStopReached() {
    if ((m_internalPlayer.profileFlags & kProfileEarlyStop) == 0 || m_iteration <= 200 ||
        rootChildCount() < 2)
        return false;
    const CMCTSNode* best = mostVisitedRootChild();
    int others = 0;
    for (const CMCTSNode* c = m_root->firstChild; c != nullptr; c = c->nextSibling)
        if (c != best && c->visits > others) others = c->visits;
    // Set on each check that gets this far, even when the search goes on.
    m_chosenMove = best->move;
    // Adding one avoids a division by zero. With 319 and 19 visits the ratio is 320 / 20 = 16,
    // enough at any point past iteration 200; 1399 against 199 gives 7, enough only after
    // iteration 800.
    const int ratio = (best->visits + 1) / (others + 1);
    return ratio > 15 || (m_iteration > 800 && ratio > 6);
}

// On equal visits the first in the list wins, which is the child added last, since expansion
// inserts at the front.
CMCTSNode* CMCTS::mostVisitedRootChild() const {
    if (m_root == nullptr) return nullptr;
    CMCTSNode* best = nullptr;
    for (CMCTSNode* c = m_root->firstChild; c != nullptr; c = c->nextSibling)
        if (best == nullptr || c->visits > best->visits) best = c;
    return best;
}

// Walks down from the root, playing each chosen move on m_state, and returns the node whose
// position m_state then holds.
CMCTSNode* CMCTS::doSelectionAndExpansion(CMCTSNode* root) {
    const SMCTSParameters& p = *m_activeParams;
    m_depth = 0;
    if (p.maxDepth < 0) return root;
    CMCTSNode* node = root;
    bool tried[kMoveListSize];
    for (;;) {
        if (m_state.gameStatus != kStatusInProgress) return node;
        ++m_depth;

        // Choose among the children whose moves are offered here.
        CGameSpecificMove* list = m_moveList;
        const int k = node == root           ? rootPlausibleMoves(m_moveList)
                      : node->parent == root ? childPlausibleMoves(m_moveList, node->move.cell)
                                             : Kv_GeneratePlausibleMoves(&list);
        for (int i = 0; i < k; ++i) tried[i] = false;
        CMCTSNode* chosen = nullptr;
        double chosenValue = 0.0;
        for (CMCTSNode* c = node->firstChild; c != nullptr; c = c->nextSibling) {
            const int index = findInMoveList(c->move, m_moveList, k);
            // A child whose move is not offered here is passed over and its availability does not
            // grow.
            if (index < 0) continue;
            tried[index] = true;
            // Mean reward plus an exploration term that grows while a child is offered but not
            // chosen. With reward 2 over 4 visits, getlog giving 4 and exploration 0.57, the value
            // is 0.5 + 0.57 * 1 = 1.07. Infinity puts an unvisited child first and avoids dividing
            // by zero.
            const double value =
                c->visits == 0 ? std::numeric_limits<double>::infinity()
                               : c->totalReward / c->visits +
                                     p.exploration * std::sqrt(getlog(c->availability) / c->visits);
            c->availability += 1;
            if (chosen == nullptr || value > chosenValue) {
                chosen = c;
                chosenValue = value;
            }
        }

        // Expand the most plausible untried move when the rules allow it.
        int untried = 0;
        int firstUntried = -1;
        for (int i = 0; i < k; ++i) {
            if (tried[i]) continue;
            ++untried;
            if (firstUntried < 0) firstUntried = i;
        }
        bool expand = untried >= 1;
        // A single offered move is expanded without waiting for visits. The root is exempt because
        // backpropagation never counts its visits.
        if (k != 1 && node != root && node->visits < p.expandThreshold) expand = false;
        if (p.wideningOn != 0) {
            // The allowance grows by one each time visits grow by the factor wideningBase. With
            // threshold 10, base 1.5 and minChildren 2, 30 visits give log(3) / log(1.5) = 2.7,
            // cut to 2, so 4 children.
            const int allowed =
                node->visits <= p.expandThreshold
                    ? p.minChildren
                    : static_cast<int>((std::log(node->visits) - std::log(p.expandThreshold)) /
                                       std::log(p.wideningBase)) +
                          p.minChildren;
            if (k - untried >= allowed) expand = false;
        }
        if (expand) {
            CMCTSNode* child = getNodeFromPool();
            // No move has been played for the missing child, so node still matches m_state and can
            // serve as the leaf.
            if (child == nullptr) return node;
            child->parent = node;
            child->availability = 1;
            // Taken before the move is played, so it is the side making the move, whose reward the
            // node collects.
            child->side = m_state.sideToMove;
            child->move = m_moveList[firstUntried];
            child->nextSibling = node->firstChild;
            node->firstChild = child;
            chosen = child;
        } else if (chosen == nullptr) {
            return node;
        }

        // Descend.
        if (node == root) m_firstPathMove = chosen->move;
        CGameSpecificMove move = chosen->move;
        Kv_PlayMove(kLiveState, move, kSearchMove);
        // Keeps a reclaim deeper on this path from freeing nodes under it. A new child is not
        // queued, and the call does nothing.
        removeNodeFromVisitQueue(chosen);
        node = chosen;
        // The depth is tested after the move, so up to maxDepth + 1 moves are played.
        if (expand || m_depth > p.maxDepth) return node;
    }
}

// Plays the first listed move each time, with no random choice, then scores the position reached.
// With skipPlayout the loop only counts depth; with skipScoring rewards keep the caller's values.
void CMCTS::doSimulation(double (&rewards)[2]) {
    const SMCTSParameters& p = *m_activeParams;
    m_depth = 0;
    for (int i = 0; i <= p.maxDepth; ++i) {
        if (m_state.gameStatus != kStatusInProgress) break;
        m_depth = i + 1;
        if (p.skipPlayout != 0) continue;
        CGameSpecificMove* list = nullptr;
        if (Kv_GeneratePlausibleMoves(&list) == 0) break;
        CGameSpecificMove move = list[0];
        Kv_PlayMove(kLiveState, move, kSearchMove);
    }
    if (p.skipScoring == 0) calculateScoreDifference(rewards);
}

void CMCTS::doBackpropagation(CMCTSNode* node, const double (&rewards)[2]) {
    // Stopping short of the root keeps its side of 99 from selecting a reward. Going upwards
    // queues each parent behind its child, so deeper nodes come up for reclaiming first.
    for (CMCTSNode* n = node; n != nullptr && n != m_root; n = n->parent) {
        n->visits += 1;
        n->totalReward += rewards[n->side & 1];
        moveNodeToBackOfVisitQueue(n);
    }
}

// Takes constant time, as old nodes are wiped only when handed out again. The free list must be
// dropped along with the counter, or a node could be given out twice.
void CMCTS::returnAllNodesToPool() {
    m_nodesUsed = 0;
    m_freeList = nullptr;
    m_queueHead.queueNext = &m_queueTail;
    m_queueTail.queuePrev = &m_queueHead;
}

// Tries freed nodes, then unused ones, then a reclaim. Needs m_activeParams set; returns null when
// nothing can be reclaimed.
CMCTSNode* CMCTS::getNodeFromPool() {
    CMCTSNode* node = nullptr;
    if (m_freeList != nullptr) {
        node = m_freeList;
        m_freeList = node->nextSibling;
    } else if (m_nodesUsed < kNodePoolSize && m_nodesUsed < m_activeParams->maxNodes) {
        node = &m_nodePool[m_nodesUsed++];
    } else {
        node = reclaimFromVisitQueue();
    }
    if (node != nullptr) node->Initialise();
    return node;
}

// Frees the subtree below the least recently visited node that has one.
CMCTSNode* CMCTS::reclaimFromVisitQueue() {
    while (m_queueHead.queueNext != &m_queueTail) {
        CMCTSNode* front = m_queueHead.queueNext;
        removeNodeFromVisitQueue(front);
        // A childless node has nothing to give and just leaves the queue until its next visit. It
        // is not freed itself, because its parent still links to it.
        if (front->firstChild == nullptr) continue;
        detachSubtree(front);
        // The node had a child, so the free list cannot be empty here. The node stays in the tree
        // as a leaf with its statistics.
        CMCTSNode* node = m_freeList;
        m_freeList = node->nextSibling;
        return node;
    }
    return nullptr;
}

// Flattens the subtree into one pending list by reusing nextSibling, so it needs neither recursion
// nor extra memory.
void CMCTS::detachSubtree(CMCTSNode* node) {
    CMCTSNode* pending = node->firstChild; // linked through nextSibling
    node->firstChild = nullptr;
    while (pending != nullptr) {
        CMCTSNode* p = pending;
        pending = p->nextSibling;
        for (CMCTSNode* c = p->firstChild; c != nullptr;) {
            CMCTSNode* next = c->nextSibling;
            c->nextSibling = pending;
            pending = c;
            c = next;
        }
        // A freed node left in the queue could later be reclaimed from as if it were still in the
        // tree.
        removeNodeFromVisitQueue(p);
        p->nextSibling = m_freeList;
        m_freeList = p;
    }
}

void CMCTS::removeNodeFromVisitQueue(CMCTSNode* node) {
    // Null links mean the node is not queued, which makes a second removal harmless.
    if (node->queuePrev == nullptr || node->queueNext == nullptr) return;
    node->queuePrev->queueNext = node->queueNext;
    node->queueNext->queuePrev = node->queuePrev;
    node->queueNext = node->queuePrev = nullptr;
}

void CMCTS::moveNodeToBackOfVisitQueue(CMCTSNode* node) {
    removeNodeFromVisitQueue(node);
    node->queuePrev = m_queueTail.queuePrev;
    node->queueNext = &m_queueTail;
    m_queueTail.queuePrev->queueNext = node;
    m_queueTail.queuePrev = node;
}

int CMCTS::findInMoveList(const CGameSpecificMove& m, const CGameSpecificMove* list, int n) {
    for (int i = 0; i < n; ++i)
        if (movesAreEqual(list[i], m) != 0) return i;
    return -1;
}

void CMCTS::fastCopyState(CGameState& dst, const CGameState& src) {
    fastCopyGameState(dst, src);
}
