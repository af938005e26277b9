/*
 * Supplies the bench's workload: a fixed table of positions, crossed with three players, and the
 * character that computes for a player on a given board. benchCommand walks the list from
 * benchCases and feeds the results into its signature in that order, so the order of the table and
 * of the players matters as much as their content.
 */
#include "bench_cases.h"

#include "engine_driver.h"

namespace cli {

// The moves alternate from X, so their number decides who is to play. On board 3, "a1,a2,b1,b2"
// leaves X to move with a1 and b1, and c1 wins; "b2,a1,c1" leaves O to move, who must take a3 to
// stop the diagonal.
const std::vector<BenchPosition>& benchPositions() {
    // Middle games and the crowded board come from games of the hint player against itself.
    static const std::vector<BenchPosition> positions = {
        {3, "empty", ""},
        {3, "first-move", "b2"},
        {3, "middle", "a1,b2,c3"},
        {3, "win-in-one", "a1,a2,b1,b2"},
        {3, "block", "b2,a1,c1"},
        {4, "empty", ""},
        {4, "first-move", "b2"},
        {4, "middle", "c2,b2,c1,c3,a1"},
        {4, "win-in-one", "a1,a2,b1,b2,c1,c2"},
        {4, "block", "a1,a2,b1,b2,c1"},
        {5, "empty", ""},
        {5, "first-move", "c3"},
        {5, "middle", "c2,b2,c3,c4,b3,d3,a4,d1"},
        {5, "win-in-one", "a1,a2,b1,b2,c1,c2"},
        {5, "block", "a1,a2,b1,b2,c1"},
        {6, "empty", ""},
        {6, "first-move", "c3"},
        {6, "middle", "c3,d4,d3,e3,c5,c4,b3,a3,e4,a4,b4,a5"},
        {6, "win-in-one", "a1,a2,b1,b2,c1,c2"},
        {6, "block", "a1,a2,b1,b2,c1"},
        {15, "empty", ""},
        {15, "first-move", "h8"},
        {15, "middle",
         "h9,i9,f11,g10,i10,j11,g8,f9,h11,h8,g12,f13,f7,e6,e10,h13,d9,c8,e8,g6,c10,b11,j9,k8"},
        {15, "win-in-one", "h8,h9,i8,i9,j8,j9,k8,k9"},
        {15, "block", "h8,h9,i8,i9,j8,g8,k8"},
        {15, "crowded",
         "i8,i7,k9,h8,k10,g9,j6,f10,e11,k7,j9,h7,j7,j8,i9,h9,l9,m9,h10,i10,l11,m12,j11,i12,m8,"
         "n7,m10,h6,h5,k11,k8,n11,n9,k12,j12,l10,g11,n8,o7,i6,f12,e13,g13,d10,j10,j13,h12,i11,"
         "j5,g5,f4,g8,k6,l7,l5,m4,f7,e10,f9,c10"},
        {42, "empty", ""},
        {42, "first-move", "p12"},
        {42, "middle", "p12,p1,p10,p5"},
    };
    return positions;
}

std::vector<BenchCase> benchCases(bool quick) {
    std::vector<BenchCase> cases;
    for (const BenchPosition& p : benchPositions())
        for (const BenchPlayer player :
             {BenchPlayer::Hint, BenchPlayer::Strongest, BenchPlayer::Weakest}) {
            // Opponent 12's full Gomoku budget takes about a second per case.
            const bool slow = p.boardCode == 15 && player == BenchPlayer::Strongest;
            // The table's 29 positions with three players make 87 cases; quick mode drops the
            // strongest player's six on board 15 and keeps 81.
            if (!quick || !slow) cases.push_back({p, player});
        }
    return cases;
}

const char* playerName(BenchPlayer player) {
    switch (player) {
    case BenchPlayer::Hint:
        return "hint";
    case BenchPlayer::Strongest:
        return "opp12";
    // Covers Weakest and gives the function a value for anything else.
    default:
        return "opp1";
    }
}

// The strongest player is the opponent numbered kOpponentCount, the weakest is number 1; where
// opponentCharacter has no value for the board, the hint character is used.
SCharacter playerCharacter(BenchPlayer player, int boardCode) {
    switch (player) {
    case BenchPlayer::Hint:
        return kHintCharacter;
    case BenchPlayer::Strongest:
        return opponentCharacter(boardCode, kOpponentCount).value_or(kHintCharacter);
    default:
        return opponentCharacter(boardCode, 1).value_or(kHintCharacter);
    }
}

} // namespace cli
