#include "app/start_up.h"

#include "app/globals.h"
#include "app/system.h"
#include "app/window_shape.h"
#include "base/diagnostics.h"
#include "data/board_manager.h"
#include "data/config_manager.h"
#include "data/people.h"
#include "data/statistics_keys.h"
#include "data/zanty_text.h"
#include "engine/board_tables.h"
#include "engine/calc_service.h"
#include "engine/characters.h"
#include "engine/tic_tac_engine.h"
#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/wake_up.h"

#include <cmath>
#include <cstdlib>

namespace {

SystemFactory& systemFactory() {
    static SystemFactory factory;
    return factory;
}

// The stored language, when it is one the game has; any other value (a damaged or edited
// file) gives English, which is stored in its place.
// The stored choice; with none, the language the host says the player prefers.
LanguageID storedLanguage(ConfigManager& config) {
    if (!config.exists(statistics_keys::kLanguage))
        return g_system->preferredLanguage() == kRussian ? kRussian : kEnglish;
    const LanguageID stored = config.getInt(statistics_keys::kLanguage);
    if (stored == kEnglish || stored == kRussian) return stored;
    message(format("stored language %.40s is not one the game has; English instead",
                   config.getString(statistics_keys::kLanguage).c_str()),
            "store: ");
    config.set(statistics_keys::kLanguage, kEnglish);
    return kEnglish;
}

// A stored board the game does not have (a damaged or edited file) gives 3x3, which is stored in
// its place, and a match marked in progress on it is forgotten: it could never be played.
void settleStoredBoard(ConfigManager& config) {
    if (!config.exists(statistics_keys::kBoardSize)) return;
    if (boardCodeIndex(config.getInt(statistics_keys::kBoardSize)) >= 0) return;
    const bool playing = config.exists(statistics_keys::kPlaying);
    message(format("stored board %.40s is not one the game has; 3x3 instead%s",
                   config.getString(statistics_keys::kBoardSize).c_str(),
                   playing ? ", and the match left on it is forgotten" : ""),
            "store: ");
    config.set(statistics_keys::kBoardSize, 3);
    config.clear(statistics_keys::kPlaying);
}

template <typename T> void destroy(T*& object) {
    delete object;
    object = nullptr;
}

// The resolution folder asked for when its pictures are here, else the small ones meanwhile,
// the others asked for.
std::string availableResolution(const std::string& folder) {
    if (g_system->hasContent(folder)) return folder;
    g_system->fetchContent(folder);
    return "low";
}

// The pictures of one resolution ("low" or "high") come first in the search paths.
void useResolutionFolder(const std::string& folder) {
    g_system->highResolution = folder == "high";
    stage::FileUtils::getInstance()->setSearchPaths({folder, "fonts", "audio", "globals"});
}

} // namespace

void setSystemFactory(SystemFactory factory) {
    systemFactory() = std::move(factory);
}

std::string chooseResolutionFolder(int width, int height, int dpi) {
    // An unknown density says nothing of the size: the width alone decides.
    if (dpi <= 0) return width < 640 ? "low" : "high";
    const double dots = dpi;
    const double diagonal = std::sqrt(std::pow(width / dots, 2) + std::pow(height / dots, 2));
    return diagonal < 6.5 && width < 640 ? "low" : "high";
}

std::string chooseDesktopResolutionFolder(stage::Size window) {
    return window_shape::paneWidth(window) < 640 ? "low" : "high";
}

const std::vector<std::string>& startUpSpriteSheets() {
    static const std::vector<std::string> sheets = [] {
        std::vector<std::string> names = {
            "background-0", "board-0",    "board-1",   "board-2",   "board-3",  "board-4",
            "board-5",      "board-6",    "board-7",   "board-8",   "ui",       "ui2",
            "common",       "characters", "OX-biro-1", "OX-biro-2", "OX-chalk", "OX-digital",
            "OX-gomoku",    "OX-plain",   "OX-sand",   "OX-zen"};
        for (int id = 1; id <= kOpponentCount; ++id)
            names.push_back(People::giveRefForOpponent(id));
        names.push_back("promo");
        return names;
    }();
    return sheets;
}

void initRAV() {
    stage::Director* director = stage::Director::getInstance();
    director->setDisplayStats(false);

    // The platform services are made once and live as long as the process.
    if (!g_system) {
        if (!systemFactory()) halt("no platform services installed");
        g_system = systemFactory()().release();
    }
    g_confMan = new ConfigManager(g_system->storage());

    const stage::Size visible = director->getVisibleSize();
    const std::string resolution =
        g_system->desktopEdition()
            ? chooseDesktopResolutionFolder(visible)
            : chooseResolutionFolder(static_cast<int>(visible.width),
                                     static_cast<int>(visible.height), g_system->screenDpi());
    useResolutionFolder(availableResolution(resolution));

    g_text = new ZantyText();
    g_text->loadTextFile(storedLanguage(*g_confMan));
    settleStoredBoard(*g_confMan);

    g_ticTacBoardManager = new BoardManager("graphics.xml", *g_confMan);
    g_gomokuBoardManager = new BoardManager("graphics-gomoku.xml", *g_confMan);

    // About 4 MB: never on the stack.
    g_QorvTicTac = new CTicTacEngine();

    statistics_keys::writeAvatarDefaults(*g_confMan);
    // From the clock's reading in microseconds: the milliseconds since start-up would give the
    // same few seeds at every launch, and so the same demos and pop-up words.
    std::srand(g_system->startSeed());
    statistics_keys::writeCounterDefaults(*g_confMan);

    for (const std::string& sheet : g_system->initSpriteSheets(startUpSpriteSheets()))
        message(sheet.c_str(), "could not load the sprite sheet ");
    // A finished computer move wakes a frame loop that sleeps while nothing moves.
    setCalcFinishedNotifier(stage::wakeHost);
    // A desktop window may grow past the small pictures, or shrink below the large ones.
    if (g_system->desktopEdition())
        director->setVisibleSizeObserver([](stage::Size size) { followWindowResolution(size); });
}

void followWindowResolution(stage::Size window) {
    if (!g_system) return;
    const std::string folder = availableResolution(chooseDesktopResolutionFolder(window));
    if ((folder == "high") == g_system->highResolution) return;
    useResolutionFolder(folder);
    for (const std::string& sheet : g_system->replaceSpriteSheets(startUpSpriteSheets()))
        message(sheet.c_str(), "could not load the sprite sheet ");
}

void closeRAV() {
    stage::Director::getInstance()->setVisibleSizeObserver(nullptr);
    // Nothing may free the engine under a running calculation: a computer move is asked to
    // finish with its best move so far, and any worker is waited for.
    stopCalcAndWait();
    setCalcFinishedNotifier(nullptr);
    destroy(g_confMan);
    destroy(g_text);
    destroy(g_ticTacBoardManager);
    destroy(g_gomokuBoardManager);
    destroy(g_QorvTicTac);
    destroy(g_people);
}
