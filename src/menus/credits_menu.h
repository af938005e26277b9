#pragma once
// creditsMenu: the people behind the game under three headings, and a line for the engine.

#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <string>
#include <vector>

namespace stage {
class Label;
class Scene;
} // namespace stage

class creditsMenu : public TLayer {
public:
    static std::shared_ptr<stage::Scene> createScene();
    explicit creditsMenu(ScreenServices services);
    ~creditsMenu() override;

    void onKeyReleased(stage::KeyCode key) override;
    std::shared_ptr<stage::Label> makeLabel(const std::string& textId, bool heading);
    void creditsMenuCloseCallback();

    const std::vector<stage::Label*>& lines() const { return m_lines; }

private:
    ScreenServices m_services;

    void layoutScreen() override;
    static constexpr std::size_t kTestingLine = 6;

    stage::Label* m_title = nullptr;
    std::vector<stage::Label*> m_lines;
};

extern creditsMenu* g_creditsMenuTLayer;
