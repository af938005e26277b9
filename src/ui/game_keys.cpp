#include "ui/game_keys.h"

#include "stage/scene.h"
#include "ui/keyboard_focus.h"
#include "ui/keys_help_layer.h"

using stage::KeyCode;

GameKeys& gameKeys() {
    static GameKeys keys(keyboardFocus());
    return keys;
}

bool GameKeys::takeKeyPress(KeyCode key) {
    // Whatever the key, while the list is up it only takes the list away.
    if (m_help && !m_help->isClosed()) {
        m_help->close();
        return true;
    }
    switch (key) {
    case KeyCode::CtrlQ:
        if (m_quit) m_quit();
        return true;
    case KeyCode::F1:
        showHelp();
        return true;
    default:
        return m_focus.takeKeyPress(key);
    }
}

void GameKeys::touchBegan() {
    m_focus.touchBegan();
}

void GameKeys::frameStepped() {
    // Taken from its scene here, never inside the touch or key that closed it; a screen that
    // came in over it takes it away too.
    if (m_help && (m_help->isClosed() ||
                   m_help->getParent() != stage::Director::getInstance()->getRunningScene()))
        closeHelp();
    m_focus.frameStepped();
}

void GameKeys::reset() {
    closeHelp();
    m_focus.reset();
}

void GameKeys::showHelp() {
    stage::Scene* scene = stage::Director::getInstance()->getInputScene();
    if (!scene) return;
    closeHelp();
    m_help = std::make_shared<KeysHelpLayer>();
    scene->addChild(m_help);
}

void GameKeys::closeHelp() {
    if (m_help && m_help->getParent()) m_help->removeFromParent();
    m_help.reset();
}
