#pragma once
// levelRateLayer: the prompt to rate the game, shown after a won game once enough games were
// played. A touch that ends on the left half opens the store page; anywhere else, or the back
// key, skips.

#include "match/match_overlay.h"

#include <string>

class levelRateLayer : public MatchOverlay {
public:
    // storeId: the store's id of this edition, for the store page's address.
    levelRateLayer(ScreenServices services, std::string storeId);
    ~levelRateLayer() override;

    void rateYesCallback();
    void rateSkipCallback();

protected:
    void answerTouch(stage::Vec2 at) override;
    void answerBack() override { rateSkipCallback(); }

private:
    void closeDialog();
    std::string m_storeId;
    stage::Node* m_yes = nullptr;
    stage::Node* m_no = nullptr;
    stage::Node* m_title1 = nullptr;
    stage::Node* m_title2 = nullptr;
};

// The rate dialog while it is open; null otherwise.
extern levelRateLayer* g_rateLayer;
