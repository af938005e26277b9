#pragma once
// levelOptionsQuitLayer: "leave the match?" from the options inside a match. Yes leaves the
// match; no, the back button or the back key goes back to the options.

#include "ui/one_answer_layer.h"
#include "ui/screen_services.h"

#include <memory>

namespace stage {
class Label;
class Scene;
} // namespace stage

class levelOptionsQuitLayer : public OneAnswerLayer {
public:
    static std::shared_ptr<stage::Scene> createScene();
    explicit levelOptionsQuitLayer(ScreenServices services);
    ~levelOptionsQuitLayer() override;

    void noCallback();
    void yesCallback();

private:
    ScreenServices m_services;

    void layoutScreen() override;
    void answerBack() override { noCallback(); }
    stage::Menu* m_menu = nullptr;

    void disableAll();
    stage::Label* m_title = nullptr;
    stage::MenuItemSprite* m_yes = nullptr;
    stage::MenuItemSprite* m_no = nullptr;
};

// The quit confirmation while it exists; null otherwise.
extern levelOptionsQuitLayer* g_levelOptionsQuitTLayer;
