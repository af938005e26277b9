#pragma once
// statsResetMenu: "erase the results of this page?" over the statistics screen. It answers
// once, after its backdrop has faded in; then it fades out, unlocks the screen's buttons and
// goes.

#include "ui/one_answer_layer.h"
#include "ui/screen_services.h"

#include <memory>

namespace stage {
class Label;
class Scene;
} // namespace stage

class statsResetMenu : public OneAnswerLayer {
public:
    static std::shared_ptr<stage::Scene> createScene();
    explicit statsResetMenu(ScreenServices services);
    ~statsResetMenu() override;

    void quitMenuYesCallback();
    void quitMenuNoCallback();
    void menuOut();

private:
    ScreenServices m_services;

    void layoutScreen() override;
    void answerBack() override { quitMenuNoCallback(); }

    stage::MenuItemSprite* m_yesButton = nullptr;
    stage::MenuItemSprite* m_noButton = nullptr;
    stage::Label* m_questionLabel = nullptr;
    stage::Sprite* m_backdrop = nullptr;
};

// The confirmation dialog while it is open; null otherwise.
extern statsResetMenu* g_statsResetLayer;
