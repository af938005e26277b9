/*
 * Converts the two reading aids to stored values and back, decides which stones carry a number,
 * and names each setting for the text catalogue. The word stored for the numbering also ends its
 * text id.
 */
#include "data/reading_aids.h"

namespace {

constexpr int kLastMovesNumbered = 10;

// These words are both written to the store and appended to "numbers_", so changing one loses
// saved settings and changes the text id.
constexpr const char* kNone = "none";
constexpr const char* kLastTen = "last10";
constexpr const char* kAll = "all";

const char* storedName(MoveNumbers numbers) {
    switch (numbers) {
    case MoveNumbers::All:
        return kAll;
    case MoveNumbers::LastTen:
        return kLastTen;
    case MoveNumbers::None:
        break;
    }
    return kNone;
}

} // namespace

bool ReadingAids::numbered(int ply, int shown) const {
    if (ply < 0 || ply >= shown) return false;
    switch (numbers) {
    case MoveNumbers::All:
        return true;
    case MoveNumbers::LastTen:
        // With 25 moves shown, plies 15 to 24 are numbered; with 4 shown the bound is -6, so all
        // four are.
        return ply >= shown - kLastMovesNumbered;
    case MoveNumbers::None:
        break;
    }
    return false;
}

ReadingAids storedReadingAids(const ConfigManager& config) {
    ReadingAids aids;
    if (config.exists(kMoveNumbersKey)) {
        const std::string value = config.getString(kMoveNumbersKey);
        if (value == kAll) aids.numbers = MoveNumbers::All;
        if (value == kLastTen) aids.numbers = MoveNumbers::LastTen;
    }
    // Only a stored 1 turns the coordinates on; the existence test comes first, so an absent key
    // is not read.
    aids.coordinates = config.exists(kCoordinatesKey) && config.getInt(kCoordinatesKey) == 1;
    return aids;
}

void storeReadingAids(ConfigManager& config, const ReadingAids& aids) {
    config.set(kMoveNumbersKey, std::string(storedName(aids.numbers)));
    config.set(kCoordinatesKey, aids.coordinates ? 1 : 0);
}

MoveNumbers nextMoveNumbers(MoveNumbers numbers) {
    switch (numbers) {
    case MoveNumbers::None:
        return MoveNumbers::LastTen;
    case MoveNumbers::LastTen:
        return MoveNumbers::All;
    case MoveNumbers::All:
        break;
    }
    return MoveNumbers::None;
}

std::string moveNumbersTextId(MoveNumbers numbers) {
    return std::string("numbers_") + storedName(numbers);
}

std::string coordinatesTextId(bool on) {
    return on ? "coordinates_on" : "coordinates_off";
}
