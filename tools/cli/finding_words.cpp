/*
 * Puts a review's finding into one or two English sentences. findingWords chooses the sentence by
 * the kind of finding and names the winner and the moves; for a turning point it adds what
 * heldWords says about a move that would have held.
 */
#include "finding_words.h"

#include "engine/move_notation.h"

namespace cli {

namespace {

// Only a search of every move proves a move held; the threat search claims no more than it
// looked at.
std::string heldWords(const ReviewFinding& f, int boardCode) {
    // A negative heldBy means there is no such move to name. The other texts begin with a space,
    // since they are appended straight after a full stop.
    if (f.heldBy < 0) return "";
    const std::string cell = moveName(f.heldBy, boardCode);
    return f.heldProved ? " " + cell + " would have held."
                        : " No forced win was found after " + cell + " within the search.";
}

} // namespace

std::string findingWords(const ReviewFinding& f, int boardCode, const std::vector<int>& moves) {
    const std::string winner = f.winner == 0 ? "X" : "O";
    // Without an exact finding the claim is limited to a win by threats.
    const std::string by = f.exact ? "" : " by threats";
    switch (f.kind) {
    // Leaves the switch for the closing sentence that nobody lost.
    case ReviewFinding::Kind::NotLost:
        break;
    case ReviewFinding::Kind::TurningPoint:
        // ply counts from 0, so ply 8 is announced as move 9 and named from moves[8]; moves must
        // therefore reach beyond ply.
        return "After move " + std::to_string(f.ply + 1) + " (" +
               moveName(moves[static_cast<std::size_t>(f.ply)], boardCode) + ") " + winner +
               " could force a win" + by + ": " + moveNames(f.line, boardCode, ", ") + "." +
               heldWords(f, boardCode);
    case ReviewFinding::Kind::LostEarlier:
        // The move number is given just for an exact finding; the threat search yields a more
        // cautious sentence without one.
        return f.exact ? "The game was lost before move " + std::to_string(f.ply + 1) + ": " +
                             winner + " could force the win from there."
                       : winner + " could force a win by threats, and no move on its line would "
                                  "have stopped it: the game may have been lost earlier.";
    case ReviewFinding::Kind::NotFound:
        return "No forced win by threats was found for " + winner +
               ": the game was lost to threats beyond this search.";
    }
    return "Nobody lost this game.";
}

} // namespace cli
