/*
 * Routes key releases through a virtual handler, so a screen's override receives them, and records
 * layout tags in the order they are handed out.
 */
#include "ui/t_layer.h"

TLayer::TLayer() {
    auto keys = stage::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](stage::KeyCode key) { onKeyReleased(key); };
    addEventListener(std::move(keys));
}

TLayer::~TLayer() {
    removeAllChildren();
}

void TLayer::onKeyReleased(stage::KeyCode) {}

int TLayer::getRefAndRegisterForCompute() {
    ++m_tagCounter;
    m_layoutTags.push_back(m_tagCounter);
    return m_tagCounter;
}
