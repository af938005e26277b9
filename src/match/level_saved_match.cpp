// An interrupted match: written when the game goes to the background, read back when the
// player presses Play again.

#include "match/level.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "data/storage_locations.h"
#include "engine/board_tables.h"
#include "engine/tic_tac_engine.h"
#include "stage/file_utils.h"

#include <cstddef>
#include <cstring>
#include <optional>

namespace keys = statistics_keys;

namespace {

// The board type a saved block was written for.
int savedBoardType(const std::string& block) {
    std::int32_t type = -1;
    std::memcpy(&type, block.data() + offsetof(CGameState, boardType), sizeof(type));
    return type;
}

} // namespace

void level::saveLevelState() {
    // The snapshot must not be taken while the worker plays trial moves on the same state.
    quiesceWorker();
    WriteLevelStateFile(m_services.system.internalSavePath() + kResumeFileName);
    if (!m_services.system.hasExternalPermission()) return;
    const std::string prefix = m_services.system.getExternalSavePathPrefix();
    if (!prefix.empty()) WriteLevelStateFile(prefix + kResumeFileName);
}

void level::WriteLevelStateFile(const std::string& path) {
    const std::vector<unsigned char> block = m_services.engine.saveToBytes();
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    int error = 0;
    if (!files.writeDataToFile(block, path, &error)) {
        // An older game's file left there would be resumed as this one: it goes.
        std::remove(path.c_str());
        m_services.system.saveFailed(path, std::strerror(error));
    }
    m_services.config.saveToIni();
}

bool level::restoreLevelState() {
    quiesceWorker();
    const int expectedType = boardTypeForCode(m_boardSize);
    // A copy is usable only when it is a whole block of this match's board that the engine
    // accepts; anything else counts as no data, and the next copy is tried.
    const auto resumes = [&](const std::string& path) {
        const stage::FileRead file =
            stage::FileUtils::getInstance()->readFileAt(path, kSavedStateBytes);
        if (file.status != stage::ReadStatus::Read || file.data.size() != kSavedStateBytes)
            return false;
        if (savedBoardType(file.data) != expectedType) return false;
        const auto* bytes = reinterpret_cast<const unsigned char*>(file.data.data());
        return m_services.engine.resumeFromBytes({bytes, file.data.size()});
    };
    bool resumed = resumes(m_services.system.internalSavePath() + kResumeFileName);
    const std::string prefix = m_services.system.getExternalSavePathPrefix();
    if (!resumed && m_services.system.hasExternalPermission() && !prefix.empty())
        resumed = resumes(prefix + kResumeFileName);
    ConfigManager& config = m_services.config;
    if (!resumed) {
        // The throw-away set-up of this scene marked a match in progress: nothing is.
        config.clear(keys::kPlaying);
        config.saveToIni();
        return false;
    }
    preparePlayPieceRenderList();
    const bool evenPly = gameState().currentPly % 2 == 0;
    const bool playerOneStarted =
        config.getString(keys::kResumeWhoFirst) == keys::kFirstPlayerFirst;
    if (evenPly == playerOneStarted)
        startPlayerOneMove();
    else if (m_players == 2)
        startPlayerTwoMove();
    else
        startAiMove();
    m_player1Score = config.getInt(keys::kPlayer1Score);
    m_player2Score = config.getInt(keys::kPlayer2Score);
    renderInfo();
    return true;
}
