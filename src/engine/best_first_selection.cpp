#include "best_first_selection.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

namespace {

constexpr int kEnd = kGridCells; // after every position
constexpr int kShortList = 48;

int rowOf(int position) {
    return position / kGridWidth;
}

int columnOf(int position) {
    return position % kGridWidth;
}

// The bits of a row after column c (c may be -1) and before it.
std::uint32_t after(int column) {
    return ~0u << (column + 1);
}

std::uint32_t before(int column) {
    return (1u << column) - 1u;
}

// The first position after p (p may be -1) whose bit is set in rows.
int nextIn(const std::uint32_t* rows, int rowCount, int p) {
    int row = p < 0 ? 0 : rowOf(p);
    if (row >= rowCount) return kEnd;
    std::uint32_t bits = rows[row] & (p < 0 ? ~0u : after(columnOf(p)));
    while (bits == 0) {
        if (++row >= rowCount) return kEnd;
        bits = rows[row];
    }
    return row * kGridWidth + std::countr_zero(bits);
}

// The last position before p (p may be kEnd) whose bit is set in rows, or -1.
int previousIn(const std::uint32_t* rows, int rowCount, int p) {
    int row = p == kEnd ? rowCount - 1 : rowOf(p);
    std::uint32_t bits = p == kEnd ? rows[row] : rows[row] & before(columnOf(p));
    while (bits == 0) {
        if (--row < 0) return -1;
        bits = rows[row];
    }
    return row * kGridWidth + 31 - std::countl_zero(bits);
}

// The selection's own view of the moves: the passes move moves between positions, so the
// scores and masks of the positions they touch change; everything else reads through.
struct SWorkingMoves {
    const SScoredMoves& m;
    std::uint32_t above[kGridWidth];
    std::uint32_t atLevel[kGridWidth];
    int rowMax[kGridWidth];
    int score[kGridCells];
    std::uint32_t movedRows[kGridWidth]{};
    int movedMove[kGridCells];

    explicit SWorkingMoves(const SScoredMoves& moves) : m(moves) {
        for (int row = 0; row < m.rowCount; ++row) {
            above[row] = m.above[row];
            atLevel[row] = m.atLevel[row];
            rowMax[row] = m.rowMax[row];
        }
        std::copy(m.score, m.score + m.rowCount * kGridWidth, score);
    }
    bool moved(int position) const {
        return (movedRows[rowOf(position)] >> columnOf(position) & 1u) != 0;
    }
    int moveAt(int position) const { return moved(position) ? movedMove[position] : position; }
    void put(int position, int move, int value) {
        const int row = rowOf(position);
        const std::uint32_t bit = 1u << columnOf(position);
        movedRows[row] |= bit;
        movedMove[position] = move;
        const bool hadLargest = (above[row] & bit) != 0 && score[position] == rowMax[row];
        score[position] = value;
        above[row] = value > m.level ? above[row] | bit : above[row] & ~bit;
        atLevel[row] = value == m.level ? atLevel[row] | bit : atLevel[row] & ~bit;
        if (value > m.level && value >= rowMax[row]) {
            rowMax[row] = value;
        } else if (hadLargest) {
            int largest = INT_MIN;
            for (std::uint32_t bits = above[row]; bits != 0; bits &= bits - 1)
                largest = std::max(largest, score[row * kGridWidth + std::countr_zero(bits)]);
            rowMax[row] = largest;
        }
    }
};

// Walks forward over the positions scoring above the level, from just after a position on,
// stopping at those that reach a bound; rows whose largest score is below it are passed over
// whole.
class CAboveScan {
public:
    CAboveScan(const SWorkingMoves& w, int p) : m_w(w), m_row(rowOf(p)) {
        m_bits = m_row < w.m.rowCount ? w.above[m_row] & after(columnOf(p)) : 0;
    }

    // The next position scoring at least bound, or kEnd.
    int next(int bound) {
        for (;;) {
            if (m_bits != 0 && m_w.rowMax[m_row] >= bound) {
                const int first = m_row * kGridWidth;
                while (m_bits != 0) {
                    const int q = first + std::countr_zero(m_bits);
                    m_bits &= m_bits - 1;
                    if (m_w.score[q] >= bound) return q;
                }
            }
            if (++m_row >= m_w.m.rowCount) return kEnd;
            m_bits = m_w.above[m_row];
        }
    }

private:
    const SWorkingMoves& m_w;
    int m_row;
    std::uint32_t m_bits;
};

// The ties and rises of the best above the level that a pass met, from where it first rose
// above the level. The next pass, rising above the level at the same position, meets the same
// ones up to the position whose move this pass moved, as nothing else between them changed.
struct SChain {
    int from = kEnd;    // the first of the hops, or kEnd for no chain to follow
    int changed = kEnd; // the position whose move the pass moved, or kEnd
    int count = 0;
    int hops[kGridCells];
};

// How many positions strictly between a and b (b may be kEnd) score exactly the level.
int levelBetween(const SWorkingMoves& w, int a, int b) {
    const int rowCount = w.m.rowCount;
    const int first = rowOf(a);
    const int last = b == kEnd ? rowCount : rowOf(b);
    const std::uint32_t tail = b == kEnd ? 0u : before(columnOf(b));
    if (first == last) return countBits(w.atLevel[first] & after(columnOf(a)) & tail);
    int n = countBits(w.atLevel[first] & after(columnOf(a)));
    for (int row = first + 1; row < last; ++row) n += countBits(w.atLevel[row]);
    if (last < rowCount) n += countBits(w.atLevel[last] & tail);
    return n;
}

} // namespace

void SScoredMoves::clear(int rows, int levelScore, int* scores) {
    level = levelScore;
    rowCount = rows;
    moveCount = 0;
    score = scores;
    m_written = scores;
    for (int row = 0; row < rows; ++row) {
        legal[row] = above[row] = atLevel[row] = 0;
        rowMax[row] = INT_MIN;
    }
}

void SScoredMoves::add(int position, int value) {
    const int row = rowOf(position);
    const std::uint32_t bit = 1u << columnOf(position);
    legal[row] |= bit;
    ++moveCount;
    m_written[position] = value;
    if (value > level) {
        above[row] |= bit;
        rowMax[row] = std::max(rowMax[row], value);
    } else if (value == level) {
        atLevel[row] |= bit;
    }
}

int SScoredMoves::firstPosition() const {
    return nextIn(legal, rowCount, -1);
}

int SScoredMoves::lastPosition() const {
    return previousIn(legal, rowCount, kEnd);
}

namespace {

// Every pass draws one number per tie it met with the best so far, in the order met. Ties that
// were overtaken draw numbers whose values do not matter, so only their number counts; among
// the last ties (those with the pass's best) the one taking the place is the last whose number
// is odd. Returns that tie counted from 1, or 0 for none; the generator ends after all the draws.
// Kept inside both scans: as a call of its own it costs a search 1.5 % more instructions.
[[gnu::always_inline]] inline int drawAmongLastTies(CKRandom& random, int overtaken, int ties) {
    const std::uint32_t afterPass = random.Ra_SeedAfter(overtaken + ties);
    int chosen = 0;
    for (int t = ties; t > 0 && chosen == 0; --t) {
        const std::uint32_t drawn = t == ties ? afterPass : random.Ra_SeedAfter(overtaken + t);
        if ((drawn & 1u) != 0) chosen = t;
    }
    random.seed = afterPass;
    return chosen;
}

// The scan itself, for short lists, where it costs less than finding its way around it.
int scanBestFirst(const SScoredMoves& m, int count, int passes, CKRandom& random, int* places,
                  int* placeScores) {
    int moves[kShortList];
    int scores[kShortList];
    int k = 0;
    for (int row = 0; row < m.rowCount; ++row)
        for (std::uint32_t bits = m.legal[row]; bits != 0; bits &= bits - 1) {
            moves[k] = row * kGridWidth + std::countr_zero(bits);
            scores[k] = m.score[moves[k]];
            ++k;
        }
    int tied[kShortList];
    for (int i = 0; i < passes && i < count - 1; ++i) {
        int candidate = i;
        int best = scores[i];
        int overtaken = 0;
        int ties = 0;
        for (int j = i + 1; j < count; ++j) {
            const int v = scores[j];
            if (v > best) {
                overtaken += ties;
                ties = 0;
                best = v;
                candidate = j;
            } else if (v == best) {
                tied[ties++] = j;
            }
        }
        if (const int chosen = drawAmongLastTies(random, overtaken, ties))
            candidate = tied[chosen - 1];
        std::swap(moves[i], moves[candidate]);
        std::swap(scores[i], scores[candidate]);
    }
    const int n = std::min(passes, count);
    std::copy(moves, moves + n, places);
    std::copy(scores, scores + n, placeScores);
    return n;
}

// What one pass of the long-list selection has met: the best so far and where it is, the ties
// with it (listed), and how many ties were overtaken.
struct SPass {
    const SWorkingMoves& w;
    int* tied;
    int best;
    int candidate;
    int overtaken = 0;
    int ties = 0;

    void meet(int position) {
        const int v = w.score[position];
        if (v > best) {
            overtaken += ties;
            ties = 0;
            best = v;
            candidate = position;
        } else if (v == best) {
            tied[ties++] = position;
        }
    }
};

// Below the level the scan goes position by position; returns where it stopped (kEnd after the
// last position).
int scanBelowLevel(SPass& pass, const SScoredMoves& m, int place) {
    int p = place;
    while (pass.best < m.level) {
        p = nextIn(m.legal, m.rowCount, p);
        if (p == kEnd) break;
        pass.meet(p);
    }
    return p;
}

// From the level itself the scan jumps to the next position above the level: every tie on the
// way is overtaken there, so only their number counts. Returns that position, or kEnd when none
// is left; then the ties at the level ahead are the last ties, counted in levelTail, to be
// found from the end only as far as the draws need.
int jumpOverTheLevel(SPass& pass, int p, int& levelTail) {
    const int level = pass.w.m.level;
    const int next = CAboveScan(pass.w, p).next(level + 1);
    const int atLevelAhead = levelBetween(pass.w, p, next);
    if (next == kEnd) {
        levelTail = atLevelAhead;
        return kEnd;
    }
    pass.overtaken += pass.ties + atLevelAhead;
    pass.ties = 0;
    pass.meet(next);
    return next;
}

// Once the best is above the level, only the positions above it can tie or overtake. A pass
// that rose above the level where the last one did meets what the last one met, up to the move
// the last pass moved; the chain keeps those ties and rises for the next pass.
void followAboveTheLevel(SPass& pass, SChain& chain, int entry, bool startedAtOrBelowLevel) {
    int from = entry;
    bool walk = true;
    if (startedAtOrBelowLevel && entry == chain.from) {
        // (The move the last pass moved is never the first: it now scores what the last pass
        // started from, at most the level.)
        int e = 1;
        while (e < chain.count && chain.hops[e] != chain.changed) pass.meet(chain.hops[e++]);
        walk = e < chain.count;
        chain.count = e;
        if (walk) {
            from = chain.changed;
            if (pass.w.score[from] >= pass.best) {
                pass.meet(from);
                chain.hops[chain.count++] = from;
            }
        }
    } else {
        chain.count = 0;
        chain.hops[chain.count++] = entry;
    }
    if (!walk) return;
    CAboveScan scan(pass.w, from);
    for (int q = scan.next(pass.best); q != kEnd; q = scan.next(pass.best)) {
        pass.meet(q);
        chain.hops[chain.count++] = q;
    }
}

// The position of the chosen last tie: a listed one, or one of the level's tail, counted from
// the end.
int chosenTie(const SPass& pass, int chosen, int levelTail) {
    if (chosen <= pass.ties) return pass.tied[chosen - 1];
    int tail = kEnd;
    for (int t = pass.ties + levelTail; t >= chosen; --t)
        tail = previousIn(pass.w.atLevel, pass.w.m.rowCount, tail);
    return tail;
}

} // namespace

int selectBestFirst(const SScoredMoves& m, int passes, CKRandom& random, int* places,
                    int* placeScores) {
    const int level = m.level;
    const int count = m.count();
    if (count <= kShortList) return scanBestFirst(m, count, passes, random, places, placeScores);
    const int n = std::min(passes, count);
    SWorkingMoves w(m);
    int tied[kGridCells];
    SChain chain;
    int place = -1; // the position of place i
    for (int i = 0; i < n; ++i) {
        place = nextIn(m.legal, m.rowCount, place);
        if (i == count - 1) {
            places[i] = w.moveAt(place);
            placeScores[i] = w.score[place];
            break;
        }
        const int start = w.score[place];
        SPass pass{w, tied, start, place};
        const int p = scanBelowLevel(pass, m, place);
        int levelTail = 0;
        int entry = pass.best > level ? p : kEnd; // where the best first rose above the level
        if (pass.best == level) entry = jumpOverTheLevel(pass, p, levelTail);
        if (pass.best > level) followAboveTheLevel(pass, chain, entry, start <= level);
        chain.from = start <= level && pass.best > level ? entry : kEnd;

        const int chosen = drawAmongLastTies(random, pass.overtaken, pass.ties + levelTail);
        const int candidate = chosen != 0 ? chosenTie(pass, chosen, levelTail) : pass.candidate;
        chain.changed = candidate != place ? candidate : kEnd;
        if (candidate != place) {
            const int into = w.moveAt(candidate);
            const int outOf = w.moveAt(place);
            w.put(place, into, pass.best);
            w.put(candidate, outOf, start);
        }
        places[i] = w.moveAt(place);
        placeScores[i] = w.score[place];
    }
    return n;
}
