#pragma once
// The reading aids of a board, off unless the player turns them on: numbers on the stones
// (every move, the last ten, or none) and the coordinates along the edges (columns a-o, rows
// 1-15 from the top, as the command-line tools write moves). Remembered in the store.

#include "data/config_manager.h"

#include <string>

enum class MoveNumbers { None, LastTen, All };

struct ReadingAids {
    MoveNumbers numbers = MoveNumbers::None;
    bool coordinates = false;

    // Whether the stone of move `ply` (from 0) carries its number when `shown` moves are on the
    // board.
    bool numbered(int ply, int shown) const;
    bool operator==(const ReadingAids&) const = default;
};

inline constexpr const char* kMoveNumbersKey = "move_numbers";
inline constexpr const char* kCoordinatesKey = "coordinates";

// A stored value the game does not know reads as the aid turned off.
ReadingAids storedReadingAids(const ConfigManager& config);
void storeReadingAids(ConfigManager& config, const ReadingAids& aids);

// None, the last ten, all, and round again.
MoveNumbers nextMoveNumbers(MoveNumbers numbers);
// The catalogue's text id naming the setting: "numbers_none", "numbers_last10", "numbers_all",
// "coordinates_on", "coordinates_off".
std::string moveNumbersTextId(MoveNumbers numbers);
std::string coordinatesTextId(bool on);
