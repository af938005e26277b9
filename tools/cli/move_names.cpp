/*
 * Translates between typed moves such as h8 or p3 and the engine's cell or push numbers, in both
 * directions. Parsing reports anything malformed or off the board as an empty optional and leaves
 * the message to the caller.
 */
#include "move_names.h"

#include <cctype>

#include "base/command_line.h"
#include "board_tables.h"
#include "engine_driver.h"

namespace cli {

namespace {

std::optional<int> parseNumber(std::string_view digits, int max) {
    // A leading zero is refused, so each row has one spelling: 8 but not 08.
    if (digits.empty() || digits.size() > 2 || digits.front() == '0') return std::nullopt;
    // Digits only, checked here so that no sign or prefix reaches parseInteger.
    for (const char ch : digits)
        if (std::isdigit(static_cast<unsigned char>(ch)) == 0) return std::nullopt;
    const auto n = base::parseInteger(digits);
    if (!n || *n < 1 || *n > max) return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace

std::optional<int> parseMove(std::string_view word, int boardCode) {
    if (word.size() < 2) return std::nullopt;
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
    if (isPushBoard(boardCode)) {
        if (letter != 'p') return std::nullopt;
        return parseNumber(word.substr(1), kPushCount);
    }
    const int size = boardSizeOf(boardCode);
    const int column = letter - 'a';
    if (column < 0 || column >= size) return std::nullopt;
    const auto row = parseNumber(word.substr(1), size);
    if (!row) return std::nullopt;
    // h8 has column 7 and row 8, giving 7 * kGridWidth + 7. The factor is the grid's width, not
    // the board's size.
    return (*row - 1) * kGridWidth + column;
}

std::optional<std::vector<int>> parseMoveList(std::string_view list, int boardCode) {
    std::vector<int> moves;
    // An empty list is a valid list of no moves.
    while (!list.empty()) {
        const auto comma = list.find(',');
        const auto move = parseMove(list.substr(0, comma), boardCode);
        if (!move) return std::nullopt;
        moves.push_back(*move);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
        // A comma promises another move, so "h8," is refused as a whole.
        if (list.empty()) return std::nullopt;
    }
    return moves;
}

std::string moveName(int cellOrPush, int boardCode) {
    if (isPushBoard(boardCode)) return "p" + std::to_string(cellOrPush);
    const char column = static_cast<char>('a' + cellOrPush % kGridWidth);
    // Adds a char to a std::string, which joins them as text; moveName undoes parseMove.
    return column + std::to_string(cellOrPush / kGridWidth + 1);
}

std::string moveRangeText(int boardCode) {
    if (isPushBoard(boardCode)) return "p1 to p12";
    const int size = boardSizeOf(boardCode);
    return "a1 to " + moveName((size - 1) * kGridWidth + size - 1, boardCode);
}

} // namespace cli
