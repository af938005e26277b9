/*
 * Turns a board size and an opponent number into a strength and a personality code: boardCodeIndex
 * picks the table column, the opponent the row, and the entry's style is added to a base code
 * chosen by board.
 */
#include "characters.h"

#include "board_tables.h"

namespace {

struct Entry {
    int level;
    int budgetStyle;
};

// Rows: opponents 1..12. Columns: the boards in kBoardCodes order (3x3, 4x4, 5x5, 6x6, 15x15).
constexpr Entry kTable[kOpponentCount][5] = {
    {{1, 0}, {3, 0}, {8, 3}, {8, 2}, {1, 0}},    {{2, 0}, {5, 2}, {8, 2}, {5, 2}, {2, 0}},
    {{3, 0}, {5, 0}, {2, 0}, {5, 0}, {3, 0}},    {{5, 2}, {8, 3}, {1, 0}, {8, 3}, {5, 2}},
    {{8, 3}, {2, 0}, {8, 1}, {1, 0}, {5, 0}},    {{8, 2}, {1, 0}, {7, 0}, {8, 1}, {8, 3}},
    {{15, 0}, {10, 1}, {12, 3}, {7, 0}, {8, 2}}, {{10, 1}, {12, 3}, {3, 0}, {2, 0}, {8, 1}},
    {{12, 3}, {8, 2}, {5, 2}, {15, 0}, {7, 0}},  {{8, 1}, {8, 1}, {15, 0}, {3, 0}, {10, 1}},
    {{7, 0}, {15, 0}, {5, 0}, {10, 1}, {12, 3}}, {{15, 0}, {15, 0}, {15, 0}, {15, 0}, {15, 0}},
};

constexpr std::uint32_t kSmallBoardCode = 0x424001A3u;
constexpr std::uint32_t kGomokuCode = 0x02000000u;
// One step of the budgetStyle field, which starts at bit 17. Both base codes have that field at
// zero, so adding a style of 0..3 cannot carry into other bits: style 3 gives 0x424001A3 + 0x60000
// = 0x424601A3.
constexpr std::uint32_t kBudgetStyleUnit = 0x20000u;

} // namespace

// The board size is checked first, and out is left untouched unless Found is returned.
CharacterLookup lookupCharacter(int boardSize, int opponentId, SCharacter& out) {
    const int c = boardCodeIndex(boardSize);
    if (c < 0) return CharacterLookup::UnknownBoardSize;
    if (opponentId < 1 || opponentId > kOpponentCount) return CharacterLookup::UnknownOpponent;
    const Entry& e = kTable[opponentId - 1][c];
    const auto style = static_cast<std::uint32_t>(e.budgetStyle) * kBudgetStyleUnit;
    if (boardSize == 15)
        out = {e.level, opponentId == kOpponentCount ? 0u : kGomokuCode + style};
    else
        out = {e.level, kSmallBoardCode + style};
    return CharacterLookup::Found;
}
