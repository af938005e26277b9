#pragma once

#include "stage/draw_list.h"
#include "stage/event_dispatcher.h"
#include "stage/geometry.h"
#include "stage/redraw_areas.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace stage {

class FontBackend;
class GraphicsBackend;
class Scene;

// Keyboard navigation over the screens (a focus ring, a cursor), installed by the game. It sees
// every key press before the scene and takes the ones it acts on: the scene gets neither a taken
// press nor its release. It hears of every touch that begins and of every frame stepped.
class KeyboardNavigation {
public:
    virtual ~KeyboardNavigation() = default;
    virtual bool takeKeyPress(KeyCode key) = 0;
    virtual void touchBegan() = 0;
    virtual void frameStepped() = 0;
};

// Runs the scene stack and the frame loop. There is one director per process
// (`getInstance`); the host installs the back ends and drives it with `mainLoop(dt)`, tests
// with `stepFrame(dt)` and a clock of their own.
//
// Scene changes (run, push, pop, replace, end) take effect at the start of the next frame step;
// the scene that leaves the stack is cleaned up then. Popping the last scene ends the director.
class Director {
public:
    static Director* getInstance();

    // The back ends are not owned; they must outlive their use by the director.
    void setGraphics(GraphicsBackend* graphics) { m_graphics = graphics; }
    GraphicsBackend* getGraphics() const { return m_graphics; }
    void setFonts(FontBackend* fonts) { m_fonts = fonts; }
    FontBackend* getFonts() const { return m_fonts; }
    // Font files tried, in order, for the characters a label's own font has no glyph for; they
    // are looked up through the search paths like every font. Set by the host and kept by reset.
    void setFallbackFonts(std::vector<std::string> names) { m_fallbackFonts = std::move(names); }
    const std::vector<std::string>& getFallbackFonts() const { return m_fallbackFonts; }

    // The visible area in pixels, origin at the bottom-left; the host sets it to the render size.
    // A change tells every node of every scene in the stack (`Node::visibleSizeChanged`).
    void setVisibleSize(Size size);
    // Told of a new visible size before the scenes are (the pictures may change with it); none
    // by default and after reset.
    void setVisibleSizeObserver(std::function<void(Size)> observer) {
        m_sizeObserver = std::move(observer);
    }
    Size getVisibleSize() const { return m_visibleSize; }
    // Every node is told as after a change of size, the size unchanged: what the scenes show
    // changed in another way (its pictures came in another resolution).
    void layOutAgain();
    Vec2 getVisibleOrigin() const { return {0, 0}; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }
    void setClearColor(Color4B color) { m_clearColor = color; }

    void runWithScene(std::shared_ptr<Scene> scene);
    void pushScene(std::shared_ptr<Scene> scene);
    void popScene();
    void replaceScene(std::shared_ptr<Scene> scene);
    void end();
    bool isEnded() const { return m_ended; }
    Scene* getRunningScene() const { return m_running.get(); }
    // The stack itself (bottom first), for stack operations built outside the director; after
    // changing it, name the scene to run with `setNextScene`.
    std::vector<std::shared_ptr<Scene>>& getSceneStack() { return m_stack; }
    void setNextScene(std::shared_ptr<Scene> scene) { m_next = std::move(scene); }

    // Stopping the animation freezes the frame loop (the application is in the background).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    // One frame: the pending scene change, transitions, actions, then per-frame updates.
    void stepFrame(float dt);
    // Draws the running scene through the graphics back end.
    void drawScene();
    // Draws the running scene only when it would show something else than the frame drawn last:
    // a node added, removed, moved, tinted, faded, shown or hidden, or one whose own picture
    // changed (`Node::lookRevision`), or after `setNeedsRedraw`. True when it drew.
    bool drawSceneIfChanged();
    // The picture drawn last is lost or stale (a window exposed or resized, another clear
    // colour): the next `drawSceneIfChanged` draws.
    void setNeedsRedraw() { m_needsRedraw = true; }
    // The frame loop of a host that presents every frame (a phone's): a step and a draw.
    void mainLoop(float dt);
    std::uint64_t getTotalFrames() const { return m_frames; }
    std::uint64_t getDrawnFrames() const { return m_drawnFrames; }
    // The areas the last frame drew again (render pixels, origin bottom-left); none when it
    // drew the whole picture.
    const std::vector<Rect>& getRedrawnAreas() const;

    // How long a host may wait for input before it steps the next frame, in seconds, as of the
    // last step: 0 while anything moves (a scene change or a transition to come, an action
    // running, or a frame that drew a change, which may be an animation of per-frame updates);
    // else the nearest wake-up asked for, at most `kUpdateHeartbeat` while per-frame updates are
    // scheduled (they may wait on something no one announces), and forever (infinity) when
    // nothing is scheduled at all.
    double timeUntilNextStep() const;
    static constexpr double kUpdateHeartbeat = 0.25;
    // Asks for a frame step within `seconds` (a deadline a per-frame update waits for). Asked
    // during a step, it holds for the wait after that step; every step forgets the asks before
    // it, so an update that still waits asks again.
    void wakeWithin(double seconds);

    // What a host's input observer is told: a touch beginning (where), a key pressed or released.
    struct InputEvent {
        enum class Kind { TouchBegan, KeyPressed, KeyReleased } kind;
        Vec2 location;
        KeyCode key = KeyCode::None;
    };
    // Sees every touch that begins and every key pressed or released, before the scene and the
    // keyboard navigation do (a recorder of what the player did); none by default.
    void setInputObserver(std::function<void(const InputEvent&)> observer) {
        m_inputObserver = std::move(observer);
    }

    // Not owned; none by default and after reset.
    void setKeyboardNavigation(KeyboardNavigation* navigation) { m_navigation = navigation; }
    // The scene that takes input now: none while a transition runs or no scene runs.
    Scene* getInputScene() const;

    // Input from the host; ignored while a transition runs or no scene runs. A key held down
    // may repeat its press; KeyCode::None (a key nothing has a use for) reaches nobody.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void keyPressed(KeyCode key);
    void keyReleased(KeyCode key);

    // Drops every scene and restores the settings of a fresh director (back ends stay).
    void reset();

private:
    Director() = default;
    void purge();
    void switchToNext();
    void finishTransition();
    bool inStack(const Scene* scene) const;
    void tellSizeChanged();
    // The running scene's draw list into `m_drawItems`.
    void collectDrawItems();
    // What changed between the frame drawn last and `m_drawItems`; for a part, the areas to
    // draw again are in `m_redraw`.
    enum class Change { None, Part, Whole };
    Change changeSinceShown();
    // Draws `m_drawItems` (into the picture kept, only over the areas of `m_redraw`, for a part)
    // and remembers what they showed.
    void paint(bool part);
    void rememberShown();

    // What one drawn item showed, to tell whether the next frame would show the same.
    struct Shown {
        const Node* node;
        Transform world;
        std::uint8_t opacity;
        Color3B color;
        std::uint64_t look;
        Rect box; // where it drew, in window pixels
    };

    GraphicsBackend* m_graphics = nullptr;
    FontBackend* m_fonts = nullptr;
    std::vector<std::string> m_fallbackFonts;
    std::function<void(const InputEvent&)> m_inputObserver;
    std::function<void(Size)> m_sizeObserver;
    KeyboardNavigation* m_navigation = nullptr;
    std::vector<KeyCode> m_takenKeys; // pressed keys the navigation took, until released
    Size m_visibleSize{540, 960};
    double m_animationInterval = 1.0 / 60;
    bool m_displayStats = false;
    bool m_animating = true;
    bool m_ended = false;
    Color4B m_clearColor{0, 0, 0, 255};
    std::uint64_t m_frames = 0;
    std::uint64_t m_drawnFrames = 0;
    bool m_needsRedraw = true;
    // As of the last step: whether anything moves, whether updates are scheduled, and the
    // nearest wake-up asked for (seconds from then).
    bool m_moving = true;
    bool m_updating = false;
    double m_wakeIn = std::numeric_limits<double>::infinity();
    bool m_drewChange = true;
    std::vector<Shown> m_shown;
    RedrawAreas m_redraw;
    bool m_drewPart = false;
    Color4B m_shownClear;
    std::vector<std::shared_ptr<Scene>> m_stack;
    // Room kept from frame to frame, so that a steady frame allocates nothing.
    std::vector<std::shared_ptr<Node>> m_frameNodes;
    std::vector<DrawItem> m_drawItems;
    std::shared_ptr<Scene> m_running;
    std::shared_ptr<Scene> m_next;
    EventDispatcher m_events;
};

} // namespace stage
