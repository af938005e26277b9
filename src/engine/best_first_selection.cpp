#include "best_first_selection.h"

#include <algorithm>
#include <utility>

namespace {

// Places changed by earlier passes, whose scores the index no longer describes.
struct SChangedPlaces {
    int place[kGridCells];
    int count = 0;

    void add(int p) {
        for (int i = 0; i < count; ++i)
            if (place[i] == p) return;
        place[count++] = p;
    }
};

// How many places in [from, to) hold exactly the level now.
int atLevel(const SScoreIndex& index, const SChangedPlaces& changed, const int* scores, int from,
            int to) {
    int n = index.atLevelBefore[to] - index.atLevelBefore[from];
    for (int i = 0; i < changed.count; ++i) {
        const int p = changed.place[i];
        if (p < from || p >= to) continue;
        const int was = index.atLevelBefore[p + 1] - index.atLevelBefore[p];
        n += (scores[p] == index.level ? 1 : 0) - was;
    }
    return n;
}

// Place p now holds score: its entry follows, or goes when it is no longer above the level.
void updateAbove(SScoreIndex& index, int place, int score) {
    int* end = index.above + index.aboveCount;
    int* at = std::lower_bound(index.above, end, place);
    if (at == end || *at != place) return;
    const auto t = at - index.above;
    if (score > index.level) {
        index.aboveScore[t] = score;
        return;
    }
    std::move(at + 1, end, at);
    std::move(index.aboveScore + t + 1, index.aboveScore + index.aboveCount, index.aboveScore + t);
    --index.aboveCount;
}

// The first entry from t on whose score reaches best.
inline int nextReaching(const SScoreIndex& index, int t, int best) {
    while (t < index.aboveCount && index.aboveScore[t] < best) ++t;
    return t;
}

} // namespace

void indexScores(const int* scores, int count, int level, SScoreIndex& index) {
    index.level = level;
    int* above = index.above;
    int* aboveScore = index.aboveScore;
    int* atLevelBefore = index.atLevelBefore;
    int aboveCount = 0;
    int atLevel = 0;
    atLevelBefore[0] = 0;
    for (int i = 0; i < count; ++i) {
        const int v = scores[i];
        above[aboveCount] = i; // kept only when above the level
        aboveScore[aboveCount] = v;
        aboveCount += v > level ? 1 : 0;
        atLevel += v == level ? 1 : 0;
        atLevelBefore[i + 1] = atLevel;
    }
    index.aboveCount = aboveCount;
}

// While the best so far is at most the level, the scan goes place by place, except that from
// the level itself it jumps to the next place above the level: every tie on the way is
// overtaken there, so only their number counts. Once the best is above the level, only the
// places above it can tie or overtake. Ties that are overtaken draw numbers whose values do
// not matter; among the last ties the candidate is the last one whose number is odd.
void selectBestFirst(CGameSpecificMove* moves, int* scores, int count, int passes, CKRandom& random,
                     SScoreIndex& index) {
    const int level = index.level;
    SChangedPlaces changed;
    int tied[kGridCells];
    for (int i = 0; i < passes && i < count - 1; ++i) {
        int candidate = i;
        int best = scores[i];
        int overtaken = 0;
        int ties = 0;
        const int* above = index.above;
        int next = static_cast<int>(std::upper_bound(above, above + index.aboveCount, i) - above);
        int j = i + 1;
        while (best <= level && j < count) {
            const int nextAbove = next < index.aboveCount ? above[next] : count;
            if (best == level && nextAbove < count) {
                overtaken += ties + atLevel(index, changed, scores, j, nextAbove);
                ties = 0;
                break;
            }
            const int v = scores[j];
            if (v > best) {
                overtaken += ties;
                ties = 0;
                best = v;
                candidate = j;
            } else if (v == best) {
                tied[ties++] = j;
            }
            if (j == nextAbove) ++next;
            ++j;
        }
        for (next = nextReaching(index, next, best); next < index.aboveCount;
             next = nextReaching(index, next + 1, best)) {
            const int p = above[next];
            const int v = index.aboveScore[next];
            if (v > best) {
                overtaken += ties;
                ties = 0;
                best = v;
                candidate = p;
            } else {
                tied[ties++] = p;
            }
        }
        for (int t = ties; t > 0; --t) {
            if ((random.Ra_SeedAfter(overtaken + t) & 1u) != 0) {
                candidate = tied[t - 1];
                break;
            }
        }
        random.Ra_Skip(overtaken + ties);
        if (candidate == i) continue;
        std::swap(moves[i], moves[candidate]);
        std::swap(scores[i], scores[candidate]);
        changed.add(candidate);
        updateAbove(index, candidate, scores[candidate]);
    }
}
