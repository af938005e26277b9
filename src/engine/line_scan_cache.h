#pragma once
// CLineScanCache: the line-pattern scan of the plausibility scan, kept up to date line by line.
// It holds its own copy of the board; bringing it up to date compares that copy with the live
// cells and, on the lines through cells that changed, looks again only at the six-cell windows
// through them, so its results are those of a full scan of the live board whatever changed it
// (moves, take-backs, restored states).
//
// Per cell and side it keeps the sum of the line scores, the strong and weak direction bits,
// and that sum after scaling by directions; per line the last open three and the four cells in
// scan order. Boosting the four cells is left to the engine, since it depends on the side to
// move and the search depth. Lines and their order are those of the full scan: rows, columns,
// then the two diagonal directions, each diagonal as long as a win.

#include <cstdint>

#include "engine_types.h"

inline constexpr int kMaxScanLines = 128;
inline constexpr int kMaxLineCells = 16; // the largest board is 15 cells wide

class CLineScanCache {
public:
    CLineScanCache();

    // Compares the board copy with cells (a board of 4 to 15 cells wide, winLength 4 or 5) and
    // marks the lines through every changed cell for a rescan.
    void updateCells(const std::int32_t* cells, int boardSize, int winLength);
    // Rescans the marked lines.
    void updateLines();
    // Takes over everything other holds about the board; both must be laid out alike, as
    // for one board kept and restored during a search.
    void restoreFrom(const CLineScanCache& other);
    bool laidOutLike(const CLineScanCache& other) const {
        return m_boardSize == other.m_boardSize && m_winLength == other.m_winLength;
    }

    // Bit c of a row mask stands for column c.
    std::uint32_t stones(int side, int row) const { return m.stoneRows[side][row]; }
    std::uint32_t empties(int row) const { return m.emptyRows[row]; }

    // The sum of the line scores; a sum never reaches the scan's cap.
    int lineSum(int side, int cell) const { return m.sum[side][cell]; }
    const int* lineSums(int side) const { return m.sum[side]; }
    const int* scaledScores(int side) const { return m.scaled[side]; }
    const int* strongDirs(int side) const { return m.strong[side]; }
    const int* weakDirs(int side) const { return m.weak[side]; }
    bool hasThree(int side) const;
    // The cell that completes the open three found last in scan order.
    int lastThreeCell(int side) const;
    // The four cells of side in scan order, at most capacity of them; returns the count.
    int collectFours(int side, int* out, int capacity) const;

private:
    struct Line {
        int start;
        int step;
        int length;
        int dir; // 0 rows, 1 columns, 2 down-right, 3 down-left
    };
    // The cubes of a line's windows, with room for the four windows past its end that the
    // cover of its last cell reads; those stay zero.
    static constexpr int kCubeSlots = kMaxLineCells + 4;
    // What the cache knows of one line; bit k of a mask stands for the line's k-th cell, or for
    // the window that ends there. The windows' cubes and facts are those of the last scan; a
    // rescan looks again only at the windows through the cells changed since.
    struct LineRecord {
        // Per side four masks of windows in 16-bit lanes: cubes above 1, cubes of 1, fours,
        // open threes.
        std::uint64_t windows[2];
        // Four masks of cells in 16-bit lanes: stones of side 0, of side 1, empty cells, and
        // the cells changed since the last scan.
        std::uint64_t cells;
        std::uint16_t emptyAtScan; // where the four windows find their empty cell
        std::uint16_t strong[2];   // the direction bits of the line's cells
        std::uint16_t weak[2];
        std::int16_t three[2]; // the cell that completes the last open three, or -1
        std::uint8_t cube[2][kCubeSlots];
    };
    // Everything that follows the board, kept apart so that restoring copies only this.
    struct Contents {
        std::int32_t cells[kGridCells];
        std::uint32_t stoneRows[2][kGridWidth];
        std::uint32_t emptyRows[kGridWidth];
        std::uint64_t stale[2];
        std::uint64_t withThree[2][2];
        std::uint64_t withFours[2][2];
        int sum[2][kGridCells];
        int scaled[2][kGridCells];
        int strong[2][kGridCells];
        int weak[2][kGridCells];
        LineRecord lines[kMaxScanLines];
    };

    void layOutLines(int boardSize, int winLength);
    void addLine(int start, int step, int dir);
    template <int Width> void updateRows(const std::int32_t* cells);
    void changeCell(int cell, std::int32_t content);
    void rescanLine(int id);
    template <int WinLength> void rescanWindows(int id);
    void storeCells(int id, int side, unsigned changedWindows, const std::uint8_t* before);
    void storeThreeAndFours(int id, int side);
    static void setBit(std::uint64_t (&set)[2], int id, bool on);

    int m_boardSize = 0;
    int m_winLength = 0;
    Line m_lines[kMaxScanLines];
    int m_lineCount = 0;
    std::int16_t m_lineOf[4][kGridCells];
    std::int8_t m_placeInLine[4][kGridCells];
    Contents m;
};
