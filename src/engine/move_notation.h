#pragma once
// Moves as people type and read them: a column letter and a row number counted from the top
// ("b2", "h8"), or "p1".."p12" for the pushes of the push variant.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The engine cell (row * 20 + column) or push number that word names on the board, or
// nothing when the word names no move there. Letters may be upper or lower case.
std::optional<int> parseMove(std::string_view word, int boardCode);

// A comma-separated list of moves; nothing when any entry is not a move on the board.
std::optional<std::vector<int>> parseMoveList(std::string_view list, int boardCode);

// How a cell or push of the board is written.
std::string moveName(int cellOrPush, int boardCode);
// The moves written one after the other, with `separator` between them: "," as a move list
// is typed, ", " in a sentence.
std::string moveNames(const std::vector<int>& moves, int boardCode, std::string_view separator);

// What a move on this board looks like, for messages ("a1 to c3", "p1 to p12").
std::string moveRangeText(int boardCode);
