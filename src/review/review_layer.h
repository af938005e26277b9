#pragma once
// ReviewLayer: looking back at a finished game. The board shows the game move by move, the
// stone of the current move marked as the design marks the last move; the left and right
// arrows (A and D, or a swipe across the board, or the step buttons) go back and forth, Home
// and End to the empty board and the final position, N and C turn the move numbers and the
// coordinates through their settings, and back (Escape) returns to the screen underneath.
// Under the board: where the game was lost, as far as the search could prove it; the search
// runs on the worker (solving a 4x4 game takes up to half a second), the screen saying so
// meanwhile.

#include "data/game_records.h"
#include "data/reading_aids.h"
#include "engine/game_review.h"
#include "ui/layout_frame.h"
#include "ui/screen_services.h"
#include "ui/t_layer.h"

#include <memory>

class ReviewBoard;

namespace stage {
class Label;
class Scene;
} // namespace stage

class ReviewLayer : public TLayer {
public:
    // A new scene looking back at the game, for the caller to push over the current one; it
    // pops itself.
    static std::shared_ptr<stage::Scene> createScene(const GameRecord& record);

    ReviewLayer(ScreenServices services, const GameRecord& record);
    ~ReviewLayer() override;

    void update(float dt) override;
    void onKeyReleased(stage::KeyCode key) override;
    bool takeKey(stage::KeyCode key) override;
    // The ring takes the look of the board looked at.
    std::optional<KeyboardLook> keyboardLook() const override;

    // The number of moves on the board.
    int shown() const { return m_shown; }
    // Where the game was lost, once the search on the worker has finished.
    bool analysed() const { return !m_analysis; }
    const ReviewFinding& finding() const { return m_finding; }
    const ReadingAids& aids() const { return m_aids; }
    const stage::Label* caption() const { return m_caption; }
    const stage::Label* findingLabel() const { return m_findingLabel; }

private:
    void startAnalysis();
    void showFinding(const ReviewFinding& finding);
    // Everything the screen shows, for the window as it is.
    void build();
    void layoutScreen() override;
    void addTexts(const LayoutFrame& panel, float boardTop, float boardBottom);
    void addButtons(const LayoutFrame& panel, float y);
    void keepKeysClearOfBack();
    void listenForSwipes();
    void stepTo(int shown);
    void cycleMoveNumbers();
    void toggleCoordinates();
    void refresh();
    void close();

    ScreenServices m_services;
    GameRecord m_record;
    ReviewFinding m_finding;
    // The worker's answer while it searches; null once it is in m_finding.
    std::shared_ptr<ReviewFinding> m_analysis;
    ReadingAids m_aids;
    int m_shown = 0;
    bool m_closing = false;
    bool m_found = false;
    std::unique_ptr<ReviewBoard> m_board;
    stage::Label* m_caption = nullptr;
    stage::Label* m_findingLabel = nullptr;
    stage::Label* m_keysLabel = nullptr;
    stage::MenuItemSprite* m_numbersButton = nullptr;
    stage::MenuItemSprite* m_coordinatesButton = nullptr;
    stage::Vec2 m_swipeFrom;
};

// The finding in the player's language: where the game was lost, and what would have held;
// `stones` says the game's design plays with black and white stones rather than X and O.
std::string findingText(const ReviewFinding& finding, const GameRecord& record, bool stones);
