// What `review` prints for each kind of finding: the claims worded as strongly as they were
// proved, and no stronger.
#include "engine/move_notation.h"
#include "finding_words.h"

#include <gtest/gtest.h>

namespace {

// Turns a comma-separated list into cells of a board of the given size. The result is dereferenced
// unchecked, so a list used in this test has to parse.
std::vector<int> moves(const char* list, int board) {
    return *parseMoveList(list, board);
}

TEST(FindingWords, EachFindingIsWordedAsStronglyAsItWasProved) {
    using Kind = ReviewFinding::Kind;
    // Builds a finding from readable notation. The winner is fixed at 0, which the expected
    // sentences name as X.
    const auto finding = [](Kind kind, int ply, const char* line, const char* held, bool proved,
                            bool exact, int board) {
        ReviewFinding f;
        f.kind = kind;
        f.winner = 0;
        // Counted from 0, while the sentences count from 1: ply 5 in the table gives "After move
        // 6", and ply 1 gives "before move 2".
        f.ply = ply;
        f.line = moves(line, board);
        // An empty text stands for no holding move and becomes -1; the sentence then ends after
        // the winning line.
        f.heldBy = held[0] != '\0' ? moves(held, board).front() : -1;
        f.heldProved = proved;
        // For a turning point this decides between "could force a win" and the narrower "could
        // force a win by threats".
        f.exact = exact;
        return f;
    };
    struct Case {
        ReviewFinding finding;
        int board;
        const char* game;
        const char* words;
    };
    // The pairs differ in few fields, so a failure points to the flag behind it: the two k8 cases
    // share board, game and line, and only one has a holding move.
    const Case cases[] = {
        {ReviewFinding{}, 3, "", "Nobody lost this game."},
        {finding(Kind::TurningPoint, 5, "a4", "a4", true, true, 4), 4, "a1,b1,a2,b2,a3,b3,a4",
         "After move 6 (b3) X could force a win: a4. a4 would have held."},
        {finding(Kind::TurningPoint, 7, "c3", "c3", true, false, 5), 5,
         "b4,a3,a5,c2,c5,d4,d2,b3,c3",
         "After move 8 (b3) X could force a win by threats: c3. c3 would have held."},
        {finding(Kind::TurningPoint, 5, "k8,g8,l8", "g8", false, false, 15), 15,
         "h8,a1,i8,a2,j8,a3,k8,g8,l8",
         "After move 6 (a3) X could force a win by threats: k8, g8, l8. No forced win was found "
         "after g8 within the search."},
        {finding(Kind::TurningPoint, 5, "k8,g8,l8", "", false, false, 15), 15,
         "h8,a1,i8,a2,j8,a3,k8,g8,l8",
         "After move 6 (a3) X could force a win by threats: k8, g8, l8."},
        {finding(Kind::LostEarlier, 1, "", "", false, true, 3), 3, "b2,b1,a1,c3,a3,a2,c1",
         "The game was lost before move 2: X could force the win from there."},
        {finding(Kind::LostEarlier, -1, "", "", false, false, 15), 15, "h8,a1",
         "X could force a win by threats, and no move on its line would have stopped it: the game "
         "may have been lost earlier."},
        {finding(Kind::NotFound, -1, "", "", false, false, 15), 15, "h8,a1",
         "No forced win by threats was found for X: the game was lost to threats beyond this "
         "search."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::findingWords(c.finding, c.board, moves(c.game, c.board)), c.words);
}

} // namespace
