#include "board_tables.h"

namespace {

constexpr BoardGeometry kGeometry[kBoardTypeCount] = {
    {3, 3}, {4, 4}, {5, 4}, {6, 4}, {9, 5}, {11, 5}, {15, 5}, {3, 3},
};

using Shape = std::array<int, kGridCells>;

constexpr Shape makeShape(int size) {
    Shape shape{};
    for (int i = 0; i < kGridCells; ++i)
        shape[i] = (i % kGridWidth < size && i / kGridWidth < size) ? 1 : 0;
    return shape;
}

constexpr std::array<Shape, kBoardTypeCount> kShapes = {
    makeShape(3), makeShape(4),  makeShape(5),  makeShape(6),
    makeShape(9), makeShape(11), makeShape(15), makeShape(3),
};

bool knownType(int boardType) {
    return boardType >= 0 && boardType < kBoardTypeCount;
}

constexpr int cell(int row, int column) {
    return row * kGridWidth + column;
}

} // namespace

BoardGeometry boardGeometry(int boardType) {
    return kGeometry[knownType(boardType) ? boardType : 0];
}

int boardCodeIndex(int boardCode) {
    for (std::size_t b = 0; b < kBoardCodes.size(); ++b)
        if (kBoardCodes[b] == boardCode) return static_cast<int>(b);
    return -1;
}

std::string listedBoardCodes() {
    std::string list;
    for (std::size_t b = 0; b < kBoardCodes.size(); ++b) {
        if (b > 0) list += b + 1 == kBoardCodes.size() ? " or " : ", ";
        list += std::to_string(kBoardCodes[b]);
    }
    return list;
}

int neighbourBoard(int boardCode, int step) {
    const int index = boardCodeIndex(boardCode) + step;
    if (boardCodeIndex(boardCode) < 0 || index < 0 || index >= static_cast<int>(kBoardCodes.size()))
        return boardCode;
    return kBoardCodes[static_cast<std::size_t>(index)];
}

int boardTypeForCode(int boardCode) {
    // The types of the boards of kBoardCodes, in its order.
    constexpr std::array<int, kBoardCodes.size()> kTypes = {0, 1, 2, 3, 6};
    if (boardCode == kPushBoardCode) return kPushBoardType;
    const int index = boardCodeIndex(boardCode);
    return index < 0 ? -1 : kTypes[static_cast<std::size_t>(index)];
}

const int* boardShape(int boardType) {
    return kShapes[knownType(boardType) ? boardType : 0].data();
}

const int KIllegal_1[kPushCount + 1] = {0, 9, 8, 6, 1, 11, 9, 3, 2, 1, 6, 5, 3};
const int KIllegal_2[kPushCount + 1] = {0, 10, 0, 7, 12, 0, 10, 4, 0, 12, 7, 0, 4};

const PushCells kPushes[kPushCount + 1] = {
    {0, 0, 0},
    {cell(0, 0), cell(1, 0), cell(2, 0)}, // 1: column 0 from the top
    {cell(0, 1), cell(1, 1), cell(2, 1)}, // 2: column 1 from the top
    {cell(0, 2), cell(1, 2), cell(2, 2)}, // 3: column 2 from the top
    {cell(0, 2), cell(0, 1), cell(0, 0)}, // 4: row 0 from the right
    {cell(1, 2), cell(1, 1), cell(1, 0)}, // 5: row 1 from the right
    {cell(2, 2), cell(2, 1), cell(2, 0)}, // 6: row 2 from the right
    {cell(2, 2), cell(1, 2), cell(0, 2)}, // 7: column 2 from the bottom
    {cell(2, 1), cell(1, 1), cell(0, 1)}, // 8: column 1 from the bottom
    {cell(2, 0), cell(1, 0), cell(0, 0)}, // 9: column 0 from the bottom
    {cell(2, 0), cell(2, 1), cell(2, 2)}, // 10: row 2 from the left
    {cell(1, 0), cell(1, 1), cell(1, 2)}, // 11: row 1 from the left
    {cell(0, 0), cell(0, 1), cell(0, 2)}, // 12: row 0 from the left
};

bool pushAllowedAfter(int push, int lastPush) {
    if (push < 1 || push > kPushCount) return false;
    return lastPush != KIllegal_1[push] && lastPush != KIllegal_2[push];
}
