#pragma once
// TLayer: the layer every screen of the game is, with the layout, button and animation
// operations all screens share.
//
// Geometry is in points of the render size of the platform services (W = renderWidth,
// H = renderHeight), origin at the bottom-left, y upwards. Sizes are unscaled content sizes
// unless the operation says otherwise.
//
// The operations are split across files by concern:
//   t_layer.cpp             construction, the back key, layout tags
//   t_layer_decoration.cpp  logos, background, back button, custom buttons and their labels
//   t_layer_layout.cpp      computeRelatives, setRelativeToVerticalCentre, saved positions
//   t_layer_animations.cpp  entering and leaving moves, fades, blink
//   t_layer_keyboard.cpp    what the keyboard's focus ring may stop at

#include "stage/event_listener.h"
#include "stage/geometry.h"
#include "stage/menu.h"
#include "stage/scene.h"
#include "stage/sprite.h"
#include "ui/focus_stop.h"
#include "ui/layout_frame.h"
#include "ui/screen_below.h"
#include "ui/ui_types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a menu button is made of: its picture (with its lit twin "_light" when `lit`), the
// catalogue id of its caption (none when empty) and the caption's offset along its width, and
// the name it is pressed by.
struct MenuButton {
    std::string frame;
    std::string textId;
    std::string name;
    bool lit = true;
    ButtonColour colour = BUTTON_COLOUR_0;
    float labelOffset = 0;
};

class TLayer : public stage::Layer {
public:
    // The layer listens for key releases and hands them to `onKeyReleased`; the listener is
    // attached to the layer, so it only fires while the layer is in the running scene.
    TLayer();
    ~TLayer() override;

    // Called for every key released while the layer runs; screens override it (the phone's back
    // key is stage::KeyCode::Back).
    virtual void onKeyReleased(stage::KeyCode key);

    // --- laying out again (t_layer_layout.cpp) ---

    // The window changed size: the button scale follows it, the background and the maker's logo
    // cover the new screen, and the screen lays itself out again (`layoutScreen`).
    void visibleSizeChanged() override;
    // Puts every node of the screen where the current render size wants it, keeping what the
    // screen shows and where its animations are in time. Screens call it once they are built,
    // and it runs again on every change of size. Nothing by default.
    virtual void layoutScreen() {}

    // --- keyboard (read by KeyboardFocus; t_layer_keyboard.cpp) ---

    // The buttons the focus ring may stop at: by default the enabled items of the layer's
    // enabled menus, leaving out the layers inside it (they add their own).
    virtual void addFocusStops(std::vector<FocusStop>& stops);
    // A dialog that owns the keyboard: the layers under it are out of reach.
    virtual bool isModal() const { return false; }
    // Keys the screen acts on itself, asked before the ring moves (the match's board cursor);
    // the ring leaves its button when the screen takes one. Tab never comes here, nor Enter
    // and Space while the ring is on a button.
    virtual bool takeKey(stage::KeyCode) { return false; }
    // Whether the screen shows a focus of its own (a cursor) while the ring is off: Tab then
    // passes through it between the last button and the first.
    virtual bool hasOwnFocus() const { return false; }
    // Where the ring goes first; null for the first button in reading order.
    virtual stage::Node* preferredFocus() const { return nullptr; }
    // The design the keyboard's marks take; none for the current design of the 3x3 to 6x6
    // boards.
    virtual std::optional<KeyboardLook> keyboardLook() const { return std::nullopt; }

    // --- decoration (t_layer_decoration.cpp) ---

    // The game's logo across 60 % of the width near the top with its subtitle right under it,
    // named "logo" and "universe" ("universe_ru" when said in Russian); returns the y of the
    // subtitle's bottom edge.
    float addGameLogo(bool subtitleInRussian);
    // Lays the logo and its subtitle out in a frame as addGameLogo does on the whole screen;
    // returns the y of the subtitle's bottom edge.
    float placeGameLogo(const LayoutFrame& frame);
    // A menu's logo: in the left half of a landscape window, a little below the top; at the
    // column's top otherwise. Returns the y of the subtitle's bottom edge.
    float placeMenuLogo();
    // The maker's logo in the bottom-left corner, 40 % of the width.
    void addQorvLogo();
    // The named frame stretched over the whole screen with hard pixel edges. A missing frame
    // stops the game with "can't find background sprite?".
    void tileBackground(const std::string& frameName);
    // The screen's menu: at the origin, named "menu", above the layer's pictures (z 1).
    stage::Menu* addScreenMenu();
    // The small "back" button at the bottom centre, added to the menu and kept in
    // m_backButton, calling `onPress` when pressed.
    void addBackButton(stage::Menu* menu, ButtonColour colour, std::function<void()> onPress);
    // The back button at the bottom centre of a frame.
    void placeBackButton(const LayoutFrame& frame);
    // A picture button (pressed picture frameName + "_light" when withLight) with the
    // catalogue's text for textId as its black caption (tag 0), moved sideways by labelOffset
    // of its width; none for an empty textId. No scale, position or callback is set.
    // A button of createCustomButton, named `name` so that the driver and the tests can press
    // it, calling `onPress` when pressed, and added to the menu.
    stage::MenuItemSprite* addMenuButton(stage::Menu& menu, const MenuButton& button,
                                         std::function<void()> onPress);
    std::shared_ptr<stage::MenuItemSprite> createCustomButton(const std::string& frameName,
                                                              const std::string& textId,
                                                              bool withLight, ButtonColour colour,
                                                              float labelOffset);
    // The same caption as a custom button's, on a sprite, drawn just above it.
    void addLabelToSprite(const std::string& textId, stage::Node* sprite, float labelOffset);
    // Changes the caption (the child with tag 0) of a button to the text for textId, in the
    // caption's own style and at the size a new caption of that text has.
    void resetLabel(stage::Node* node, const std::string& textId);
    // The same for a longer text, a setting's name and value: at 0.3 of the button's height.
    void resetSmallLabel(stage::Node* node, const std::string& textId);

    // --- layout (t_layer.cpp, t_layer_layout.cpp) ---

    // Hands out the next layout tag (1, 2, 3 ... per layer) and registers it for
    // computeRelatives; the caller gives it to a menu item it added to a menu.
    int getRefAndRegisterForCompute();
    // Spreads the menu's registered items, in registration order, over spanFraction of the
    // height (vertical) or width, starting startFraction of it from the top (or right); in the
    // centred form the block is centred on H/2 - H * startFraction. Only the coordinate along
    // the layout changes.
    void computeRelatives(stage::Menu* menu, bool vertical, float spanFraction, float startFraction,
                          bool centre);
    // The same within a frame: the fractions are of the frame's height or width.
    void computeRelatives(stage::Menu* menu, bool vertical, float spanFraction, float startFraction,
                          bool centre, const LayoutFrame& frame);
    // Puts the node beside the vertical centre line, gapFraction of its scaled width away from
    // it; only x changes. Any other position value leaves the node alone.
    void setRelativeToVerticalCentre(stage::Node* node, MenuRelativePosition position,
                                     float gapFraction);
    void setRelativeToVerticalCentre(stage::Node* node, MenuRelativePosition position,
                                     float gapFraction, const LayoutFrame& frame);
    // The screen this one was opened over, handed over by it: woken (returnReset) as this one
    // closes, and told when this one erased results.
    void openedBy(ScreenBelow* below) { m_below = below; }
    ScreenBelow* screenBelow() const { return m_below; }
    void wakeScreenBelow() const {
        if (m_below) m_below->returnReset();
    }

    // Disables the item and saves its position; popButtonPosition puts the last saved position
    // back on the item and enables it (last in, first out).
    void pushButtonPosition(stage::MenuItem* item);
    void popButtonPosition(stage::MenuItem* item);
    // A settings screen's column of big buttons in a frame: 0.6 of a column's width wide (no
    // taller than their spacing allows), spread by computeRelatives, the back button at the
    // bottom; when the first would reach above `ceiling` (under a tablet's taller logo) they
    // share the room between it and the back button.
    struct ColumnSpread {
        float span;
        float start;
    };
    void layOutButtonColumn(stage::Menu* menu, const std::vector<stage::MenuItemSprite*>& buttons,
                            ColumnSpread spread, const LayoutFrame& frame, float ceiling);
    // Lays a node out at `position`: a button whose place is saved gets it as its saved place
    // (and moves as much as that place did), any other node rests there (Node::placeAt).
    void placeItem(stage::Node* node, stage::Vec2 position);
    // Where a node is laid out: its saved place, else where it comes to rest.
    stage::Vec2 savedOr(const stage::Node* node) const;
    // The y of the top (side 1) or bottom (side -1) edge of a node anchored in its middle, where
    // it is laid out, at its scale.
    float laidOutEdge(const stage::Node* node, float side) const;

    // --- animations (t_layer_animations.cpp) ---
    // Each runs one action on the node, after a wait of `delay` seconds when delay is not 0.

    // How long the moves on and off screen below take.
    static constexpr float kMoveSeconds = 0.5f;
    // From off screen on the given side back to where the node is now, over 0.5 s: bounceIn
    // overshoots and settles, slideIn slows down, flyIn speeds up. Only BOUNCE_FROM_* values.
    void bounceIn(stage::Node* node, int direction, float delay);
    void slideIn(stage::Node* node, int direction, float delay);
    void flyIn(stage::Node* node, int direction, float delay);
    // Off screen towards the given side over 0.5 s: bounceOut pulls back first, flyOut moves
    // steadily. Only BOUNCE_TO_* values.
    void bounceOut(stage::Node* node, int direction, float delay);
    void flyOut(stage::Node* node, int direction, float delay);
    // How long a screen's pictures fade in and out as it opens and closes.
    static constexpr float kScreenFadeSeconds = 0.5f;
    void fadeOut(stage::Node* node, float duration);
    void fadeIn(stage::Node* node, float duration);
    void fadeInFromZero(stage::Node* node, float duration);
    void fadeTo(stage::Node* node, int opacity, float duration);
    // The same fade with the arguments the other way round; `unused` has no effect.
    void fadeTo(stage::Node* node, float duration, int opacity, float unused);
    // Toggles the node's visibility 50 times over the duration.
    void blink(stage::Node* node, float duration);

protected:
    // Non-owning pointers into the scene graph, valid once the operation that makes them ran.
    stage::MenuItemSprite* m_backButton = nullptr;
    std::vector<std::int32_t> m_layoutTags;
    struct SavedPosition {
        stage::Node* item;
        stage::Vec2 position;
    };
    std::vector<SavedPosition> m_savedPositions;
    stage::Sprite* m_background = nullptr;
    stage::Sprite* m_makerLogo = nullptr;
    stage::Sprite* m_gameLogo = nullptr;
    stage::Sprite* m_subtitleLogo = nullptr;
    std::int32_t m_tagCounter = 0;

private:
    void placeBackground();
    void placeMakerLogo();

    ScreenBelow* m_below = nullptr;
};
