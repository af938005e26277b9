#pragma once
// GDPRMenuLayer: the panel over the title that settles, before the first game, the consent to
// the privacy policy (builds with adverts, in the EU) and the storage permission the game needs
// to recover progress kept outside its own folder. On a phone its texts are fixed English
// sentences and only the button captions come from the text files; the desktop edition says
// everything in the player's language, and asks about its copy in the Documents folder itself,
// with an answer on each of two buttons.

#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>
#include <string>

namespace stage {
class Scene;
}

enum GDPR_type : int {
    GDPR_INTRO = 0,
    GDPR_DECLINED = 2,
    GDPR_EXTERNAL_1 = 3,
    GDPR_EXTERNAL_2 = 4,
    GDPR_WAIT_1 = 5,
    GDPR_WAIT_2 = 6,
};

class GDPRMenuLayer : public TLayer {
public:
    static std::shared_ptr<stage::Scene> createScene(bool unused);
    explicit GDPRMenuLayer(ScreenServices services);
    ~GDPRMenuLayer() override;

    void update(float dt) override;
    void setMenu(GDPR_type phase);
    void drawMenu();
    void calcAndDraw();
    void cleanUIElements();
    void render_GDPR_pro_intro();
    void render_GDPR_pro_decline();
    void render_external_1();
    void render_external_2();
    void completeWithExternalPermission();
    void completeWithoutExternalPermission();

    void gdprURLCallback();
    void noCallback();
    void acceptCallback();
    void viewpaidCallback();
    void backCallback();
    void render_external_1_okay_Callback();
    void render_external_2_okay_Callback();
    // The desktop's answers to its own question.
    void storageAllowedCallback();
    void storageRefusedCallback();

private:
    ScreenServices m_services;

    void layoutScreen() override;
    void keepButtonsUnderTexts();
    stage::Sprite* m_panel = nullptr;

    // A label of the screen's text, centred, wrapped to the line width, its top at y.
    stage::Node* addText(const char* name, const std::string& text, int size, float y);
    // A big button; "left"/"right" sit beside the middle, a single one in the middle.
    void addButton(const char* name, const char* caption, void (GDPRMenuLayer::*callback)(),
                   int side);
    void complete(bool withPermission);
    // A storage screen: two texts in the large size and one centred "okay".
    void renderStorageQuestion(const char* first, const char* second,
                               void (GDPRMenuLayer::*okay)());
    // The desktop's question: what the copy is for, and Don't allow and Allow.
    void renderDesktopStorageQuestion();

    stage::Menu* m_menu = nullptr;
    bool m_declinedOnce = false;
    float m_left = 0, m_bottom = 0, m_width = 0, m_height = 0, m_top = 0, m_lineWidth = 0;
    int m_large = 0, m_small = 0;
};

extern GDPR_type m_gdprPhase;
extern GDPRMenuLayer* g_GDPRLayer;
