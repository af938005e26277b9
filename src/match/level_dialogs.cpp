// Opening the dialogs over the match: the quit dialog, the rate prompt and the overline
// warning, each on the match layer under its name. VAV_STORE_ID comes from the build.

#include "match/level.h"

#include "match/level_new_game_layer.h"
#include "match/level_quit_layer.h"
#include "match/level_rate_layer.h"
#include "match/level_warn_layer.h"
#include "ui/t_layer.h"

bool level::openQuitDialog() {
    m_layer->addChild(std::make_shared<levelQuitLayer>(m_services), 2, "quitlayer");
    return true;
}

bool level::openNewGameDialog() {
    m_layer->addChild(std::make_shared<levelNewGameLayer>(m_services), 2, "newgamelayer");
    return true;
}

bool level::openRateDialog() {
    m_layer->addChild(std::make_shared<levelRateLayer>(m_services, VAV_STORE_ID), 2, "ratelayer");
    return true;
}

bool level::openWarnDialog() {
    m_layer->addChild(std::make_shared<levelWarnLayer>(m_services), 2, "warnlayer");
    return true;
}
