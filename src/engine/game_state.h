#pragma once
// The complete state of one game as a single packed little-endian block. The saved-match file
// is a verbatim copy of its first kSavedStateBytes bytes, so this layout is a file format:
// every offset is pinned below.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "character_profile.h"
#include "engine_types.h"
#include "k_random.h"

inline constexpr int kHistorySlots = 226;

#pragma pack(push, 1)
// Packed for the stored layout, aligned so that the board and history sit on 4-byte boundaries.
struct alignas(8) CGameState {
    // Generic part: both players and the framework's fields.
    CCharacterProfile playerProfile[2];
    std::uint8_t padding[2]{};
    std::int32_t sideToMove = 0;
    std::int32_t sideAtReady = 0;
    std::int32_t engineSide = 0;
    std::int32_t gameStatus = kStatusInProgress; // kStatus...: in progress, drawn, who won
    std::int32_t unused168 = 0;
    std::uint32_t newGameSeed = 0;
    std::int32_t unused176 = 0;
    std::int32_t evalMode = 2;
    std::int32_t unused184 = 1;
    std::int32_t initialised = 0;
    CKRandom gameRandom{0};
    // Game-specific part.
    std::int32_t boardType = 6;
    std::int32_t ruleFlags = 1;
    std::int32_t cells[kGridCells]{};
    std::int32_t boardSize = 0;
    std::int32_t winLength = 0;
    std::int32_t cellCount = 0;
    std::uint64_t shapeMask = 0; // reserved: the board shape is always derived from boardType
    std::int32_t stonesPlaced = 0;
    // History.
    std::int32_t historyCount = 0;
    std::int32_t currentPly = 0;
    CGameSpecificMove history[kHistorySlots]{};
    std::int32_t reserved3644 = 0;
    // Tail, not part of a saved match.
    std::int32_t reserved3648 = 0;
    std::int32_t lastPush = -1;
    std::int32_t winLineFirst = -1;
    std::int32_t winLineLast = -1;
    std::int32_t overlineMade = 0;
    std::int32_t pickedWithoutSearch = 0;
};
#pragma pack(pop)

inline constexpr std::size_t kGenericPartEnd = 196; // profiles and generic fields
inline constexpr std::size_t kSnapshotBytes = 1828; // everything before the history
inline constexpr std::size_t kHistoryOffset = 1836;
inline constexpr std::size_t kSavedStateBytes = 3648; // the saved-match prefix
inline constexpr std::size_t kTailOffset = 3644;      // the block copied with every fast copy
inline constexpr std::size_t kTailBytes = 28;

static_assert(std::endian::native == std::endian::little,
              "the saved-match layout is little-endian");
static_assert(sizeof(CGameState) == 3672);
static_assert(offsetof(CGameState, playerProfile) == 0);
static_assert(offsetof(CGameState, sideToMove) == 152);
static_assert(offsetof(CGameState, sideAtReady) == 156);
static_assert(offsetof(CGameState, engineSide) == 160);
static_assert(offsetof(CGameState, gameStatus) == 164);
static_assert(offsetof(CGameState, unused168) == 168);
static_assert(offsetof(CGameState, newGameSeed) == 172);
static_assert(offsetof(CGameState, unused176) == 176);
static_assert(offsetof(CGameState, evalMode) == 180);
static_assert(offsetof(CGameState, unused184) == 184);
static_assert(offsetof(CGameState, initialised) == 188);
static_assert(offsetof(CGameState, gameRandom) == 192);
static_assert(offsetof(CGameState, boardType) == kGenericPartEnd);
static_assert(offsetof(CGameState, ruleFlags) == 200);
static_assert(offsetof(CGameState, cells) == 204);
static_assert(offsetof(CGameState, boardSize) == 1804);
static_assert(offsetof(CGameState, winLength) == 1808);
static_assert(offsetof(CGameState, cellCount) == 1812);
static_assert(offsetof(CGameState, shapeMask) == 1816);
static_assert(offsetof(CGameState, stonesPlaced) == 1824);
static_assert(offsetof(CGameState, historyCount) == kSnapshotBytes);
static_assert(offsetof(CGameState, currentPly) == 1832);
static_assert(offsetof(CGameState, history) == kHistoryOffset);
static_assert(offsetof(CGameState, reserved3644) == kTailOffset);
static_assert(offsetof(CGameState, reserved3648) == kSavedStateBytes);
static_assert(offsetof(CGameState, lastPush) == 3652);
static_assert(offsetof(CGameState, winLineFirst) == 3656);
static_assert(offsetof(CGameState, winLineLast) == 3660);
static_assert(offsetof(CGameState, overlineMade) == 3664);
static_assert(offsetof(CGameState, pickedWithoutSearch) == 3668);
static_assert(kTailOffset + kTailBytes == sizeof(CGameState));

// Copies what a game in play uses: the block up to the moves played so far, and the tail.
inline void fastCopyGameState(CGameState& dst, const CGameState& src) {
    int used = src.historyCount;
    if (used < 0) used = 0;
    if (used > kHistorySlots) used = kHistorySlots;
    auto* d = reinterpret_cast<unsigned char*>(&dst);
    const auto* s = reinterpret_cast<const unsigned char*>(&src);
    std::memcpy(d, s, kHistoryOffset + sizeof(CGameSpecificMove) * static_cast<std::size_t>(used));
    std::memcpy(d + kTailOffset, s + kTailOffset, kTailBytes);
}

// The framework's names for a block as constructed and a block handed to a restore.
using CGenericGameStateSave = CGameState;
using CGameStateSave = CGameState;
