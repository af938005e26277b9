#pragma once
// levelOptionsQuitLayer: "leave the match?" from the options inside a match. Yes leaves the
// match; no, the back button or the back key goes back to the options.

#include "ui/t_layer.h"

#include <memory>

namespace stage {
class Label;
class Scene;
} // namespace stage

class levelOptionsQuitLayer : public TLayer {
public:
    static std::shared_ptr<stage::Scene> createScene();
    levelOptionsQuitLayer();
    ~levelOptionsQuitLayer() override;

    void onKeyReleased(stage::KeyCode key) override;
    void noCallback();
    void yesCallback();

private:
    void layoutScreen() override;
    stage::Menu* m_menu = nullptr;

    void disableAll();
    stage::Label* m_title = nullptr;
    stage::MenuItemSprite* m_yes = nullptr;
    stage::MenuItemSprite* m_no = nullptr;
};

// The quit confirmation while it exists; null otherwise.
extern levelOptionsQuitLayer* g_levelOptionsQuitTLayer;
