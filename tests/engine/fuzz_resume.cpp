// Feeds arbitrary saved-match blocks to the engine. Inputs of the stored size are taken as
// blocks; other inputs are laid over a real saved game, so the fuzzer reaches the history
// replay as well as the field checks. A block that is accepted must leave a playable game.

#include <cstring>
#include <memory>

#include "engine/tic_tac_engine.h"

namespace {

std::vector<unsigned char> realGame() {
    auto engine = std::make_unique<CTicTacEngine>();
    CNewGameSettings settings(9, 6, 1);
    engine->Kv_InitialiseNewGame(kLiveState, &settings);
    for (const int cell : {147, 168, 146, 126, 148, 145}) {
        CGameSpecificMove m{cell, 0};
        engine->Kv_AddMoveToHistory(kLiveState, m, kRealMove);
    }
    return engine->saveToBytes();
}

void exercise(CTicTacEngine& engine) {
    engine.Kv_MarkWins();
    engine.Kv_WinIsPossible();
    engine.Kv_RewindMoves(kLiveState, 1);
    engine.Kv_FastForwardMoves(kLiveState, 1);
    CGameSpecificMove* moves = nullptr;
    if (engine.Kv_GeneratePlausibleMoves(&moves) > 0)
        engine.Kv_AddMoveToHistory(kLiveState, moves[0], kRealMove);
    const std::vector<unsigned char> again = engine.saveToBytes();
    if (!engine.resumeFromBytes(again)) __builtin_trap(); // our own save must always resume
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
    static const std::vector<unsigned char> base = realGame();
    static auto engine = std::make_unique<CTicTacEngine>();
    std::vector<unsigned char> block(data, data + size);
    if (size != kSavedStateBytes && size >= 2) {
        block = base;
        const std::size_t offset = (data[0] | (data[1] << 8)) % kSavedStateBytes;
        const std::size_t n = std::min(size - 2, kSavedStateBytes - offset);
        std::memcpy(block.data() + offset, data + 2, n);
    }
    if (engine->resumeFromBytes(block)) exercise(*engine);
    engine->resumeFromBytes({data, size});
    return 0;
}
