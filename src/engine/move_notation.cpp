/*
 * Translates between typed moves and engine numbers in both directions. The board code first
 * decides between pushes and cells, and for cells it also gives the board size that limits column
 * and row.
 */
#include "move_notation.h"

#include <algorithm>
#include <cctype>

#include "board_tables.h"

namespace {

bool isPush(int boardCode) {
    return boardCode == kPushBoardCode;
}

// A negative board type is raised to 0, so such a code gets the size of type 0.
int sizeOf(int boardCode) {
    return boardGeometry(std::max(0, boardTypeForCode(boardCode))).boardSize;
}

std::optional<int> parseNumber(std::string_view digits, int max) {
    // Two digits at most keep the sum far from overflow. A leading zero is refused, so "07" is no
    // number.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
    for (const char ch : digits)
        if (std::isdigit(static_cast<unsigned char>(ch)) == 0) return std::nullopt;
    int n = 0;
    for (const char ch : digits) n = n * 10 + (ch - '0');
    if (n < 1 || n > max) return std::nullopt;
    return n;
}

} // namespace

std::optional<int> parseMove(std::string_view word, int boardCode) {
    if (word.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (isPush(boardCode)) {
        if (letter != 'p') return std::nullopt;
        return parseNumber(word.substr(1), kPushCount);
    }
    const int size = sizeOf(boardCode);
    const int column = letter - 'a';
    if (column < 0 || column >= size) return std::nullopt;
    const auto row = parseNumber(word.substr(1), size);
    if (!row) return std::nullopt;
    // With a grid width of 20, "b2" gives (2 - 1) * 20 + 1 = 21, whatever the board size.
    return (*row - 1) * kGridWidth + column;
}

// An empty list is valid and gives no moves, while one bad entry rejects the whole list.
std::optional<std::vector<int>> parseMoveList(std::string_view list, int boardCode) {
    std::vector<int> moves;
    while (!list.empty()) {
        const auto comma = list.find(',');
        const auto move = parseMove(list.substr(0, comma), boardCode);
        if (!move) return std::nullopt;
        moves.push_back(*move);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        // Nothing left after a comma means a trailing one, so "a1," is refused.
        if (list.empty()) return std::nullopt;
    }
    return moves;
}

// The inverse of parseMove; the number is not checked against the board.
std::string moveName(int cellOrPush, int boardCode) {
    if (isPush(boardCode)) return "p" + std::to_string(cellOrPush);
    const char column = static_cast<char>('a' + cellOrPush % kGridWidth);
    return column + std::to_string(cellOrPush / kGridWidth + 1);
}

std::string moveNames(const std::vector<int>& moves, int boardCode, std::string_view separator) {
    std::string text;
    for (const int move : moves) {
        if (!text.empty()) text += separator;
        text += moveName(move, boardCode);
    }
    return text;
}

std::string moveRangeText(int boardCode) {
    // Fixed text, not built from kPushCount, so the two have to be kept in step.
    if (isPush(boardCode)) return "p1 to p12";
    const int size = sizeOf(boardCode);
    // The last cell of a size 3 board is 2 * 20 + 2 = 42, written "c3".
    return "a1 to " + moveName((size - 1) * kGridWidth + size - 1, boardCode);
}
