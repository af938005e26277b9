/*
 * Carries out a yes to leaving the match: banner adverts end where the system has them, the
 * playing mark is cleared and saved, the quit is reported if the match layer exists, and
 * leaveMatchScene() comes last.
 */
#include "match/level_quit_layer.h"
#include "match/leave_match.h"

#include "app/system.h"
#include "data/config_manager.h"
#include "data/statistics_keys.h"
#include "match/level_layer.h"

levelQuitLayer* g_quitLayer = nullptr;

levelQuitLayer::levelQuitLayer(ScreenServices services) : MatchQuestion(services, "leavegame") {
    g_quitLayer = this;
}

levelQuitLayer::~levelQuitLayer() {
    if (g_quitLayer == this) g_quitLayer = nullptr;
}

void levelQuitLayer::answerYes() {
    if (services().system.hasAds()) services().system.endBannerAds();
    services().config.clear(statistics_keys::kPlaying);
    services().config.saveToIni();
    if (g_levelTLayer) g_levelTLayer->controller().reportLevelQuitAnalytics();
    leaveMatchScene();
}
