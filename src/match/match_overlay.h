#pragma once
// MatchOverlay: a small dialog over the match (leave the match, rate the game, the overline
// warning). The board stays visible under a dimmed veil; the dialog swallows every touch and
// decides on where a touch ends, not on which picture it hits. It answers once, and only after
// the veil has faded in; then the veil fades out and the dialog says it has closed.

#include "ui/one_answer_layer.h"
#include "ui/screen_services.h"

#include <functional>
#include <string>
#include <vector>

class MatchOverlay : public OneAnswerLayer {
public:
    explicit MatchOverlay(ScreenServices services);

    // The dialog lies in the window's own terms, whatever the match under it is scaled to.
    void onEnter() override;
    // A new window: the texts and buttons keep their places in the window's middle column, and
    // the veil covers the whole window.
    void layoutScreen() override;
    // From a keyboard the dialog's buttons are its stops, and Enter on one is a tap on it.
    void addFocusStops(std::vector<FocusStop>& stops) override;
    bool isModal() const override { return true; }
    // The answer was given and the veil has faded out.
    bool isClosed() const { return m_closed; }

protected:
    const ScreenServices& services() const { return m_services; }
    // The touch's answer; called only when ready.
    virtual void answerTouch(stage::Vec2 at) = 0;
    // The veil fades out over 0.5 s, then `closed` runs and isClosed becomes true.
    void close(std::function<void()> closed);
    // A button picture with its caption, centred at `at`, and a text.
    stage::Node* addButton(const std::string& textId, stage::Vec2 at);
    stage::Node* addText(const std::string& textId, float pointSize, stage::Vec2 at, int outline);
    // "yes" left and "no" right of the middle, a button's height below it.
    void addYesAndNo(stage::Node*& yes, stage::Node*& no);

private:
    ScreenServices m_services;
    // The column the dialog is laid out in now.
    LayoutFrame m_pane;
    stage::Sprite* m_veil = nullptr;
    std::vector<stage::Node*> m_buttons;
    bool m_closed = false;
};
