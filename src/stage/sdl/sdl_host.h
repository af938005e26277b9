#pragma once

#include "stage/application.h"
#include "stage/sdl/host_options.h"
#include "stage/sdl/x11_window_watch.h"

#include <SDL.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stage {
class AudioBackend;
}

namespace stage::sdl {

class SdlFonts;
class SdlGraphics;

// The desktop host: a resizable window (or an offscreen picture) with the SDL back ends
// installed in the director, the audio engine and the frame cache's loader, and the frame loop
// that feeds SDL's input to the director. It names "arial.ttf" as the fallback font for
// characters a label's font lacks.
//
// Input: the mouse and the first finger are one touch (id 0), in render pixels from the
// bottom-left corner. Escape, Backspace and the Android back key are key code 6 (Back).
// Minimising, losing focus and SDL_APP_WILLENTERBACKGROUND send the application to the
// background; restoring, regaining focus and SDL_APP_DIDENTERFOREGROUND bring it back.
// Offscreen, no display or audio device is needed: audio goes to a recording back end and
// every frame advances the clock by exactly the frame interval.
//
// A window is drawn and presented only when its picture changed or was lost (exposed,
// resized); while nothing moves, the loop sleeps until input comes, the director's next
// wake-up, or `wakeHost` from another thread.
class SdlHost {
public:
    explicit SdlHost(HostOptions options);
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // False, with `error()` set, when SDL or its libraries cannot start.
    bool open(const std::string& title, const GLContextAttrs& attributes = {});
    // Launches the application and runs frames until the director ends, the window is closed
    // or the frame count asked for is reached; then writes the screenshot if one was asked for.
    // Returns the process exit status.
    int run(Application& app);
    // The same for a frame loop that is not the host's (the browser's): `launch` once, false
    // when launching failed; then `runTurn` once a frame (with `ownLoop` false: it never waits,
    // and a frame not yet due steps nothing) until it returns false; then `finish`, which
    // returns the exit status.
    bool launch(Application& app);
    bool runTurn(Application& app, bool ownLoop);
    int finish();
    // Handles the pending SDL events; false when the user closed the window.
    bool pumpEvents(Application* app);
    // Writes what the renderer shows now as a PNG file.
    bool saveScreenshot(const std::string& path);

    SdlGraphics& graphics() { return *m_graphics; }
    AudioBackend& audio() { return *m_audio; }
    const std::string& error() const { return m_error; }
    // Where the window is now, to remember for the next start; nothing offscreen.
    std::optional<WindowPlacement> windowPlacement() const;
    // F11 and Alt+Enter: the whole screen, and back.
    void toggleFullscreen();
    // Asks the window to come to the front (restored when minimised) on the loop's next turn;
    // safe on any thread once the host is open.
    static void requestRaise();
    // The back key pressed and released, as from the keyboard, handled on the loop's next turn
    // (a browser page's back gesture); safe on any thread once the host is open.
    static void pressBack();
    // The window, or the offscreen picture, takes a new size (in pixels) and the director is told
    // of it as when the player resizes the window. False when no picture of that size could be
    // made; the old one stays.
    bool resize(Size size);

private:
    bool openWindow(const std::string& title, const GLContextAttrs& attributes);
    // The remembered place when a display still shows it, else a size that fits the screen.
    WindowPlacement firstPlacement() const;
    bool openOffscreen();
    // Offscreen, the scenes are drawn into a picture of the render size, made anew on a resize.
    bool makeCanvas(Size size);
    void handleEvent(const SDL_Event& event, Application* app);
    void raiseWindow();
    // The window was destroyed by another program (seen in this event, or already known).
    bool windowLost(const SDL_Event& event);
    bool windowLost() const;
    // Sees every event as it is sent, before the loop's next turn.
    static int watchEvent(void* host, SDL_Event* event);
    void enterBackground(Application* app);
    void enterForeground(Application* app);
    Vec2 windowToRender(float x, float y) const;
    void keepRememberedPlace(int x, int y);
    void showStats(double frameSeconds, bool drew);
    // Waits for input as long as the director lets the frame loop rest (forever in the
    // background), and handles what woke it; false when the user closed the window.
    bool waitForInput(Application* app);
    // Shows the frame drawn: on the window's own picture (SDL's renderer), only the areas drawn
    // again.
    void present();

    HostOptions m_options;
    std::string m_title;
    std::string m_error;
    bool m_sdlStarted = false;
    bool m_background = false;
    bool m_mouseDown = false;
    SDL_FingerID m_finger = 0;
    bool m_fingerDown = false;
    SDL_Window* m_window = nullptr;
    // Where the window was asked to open, until the window manager has placed it.
    std::optional<WindowPlacement> m_placeToKeep;
    SDL_Surface* m_surface = nullptr;
    SDL_Texture* m_canvas = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    std::unique_ptr<X11WindowWatch> m_windowWatch;
    std::unique_ptr<SdlGraphics> m_graphics;
    std::unique_ptr<SdlFonts> m_fonts;
    std::unique_ptr<AudioBackend> m_audio;
    double m_statsSeconds = 0;
    int m_statsFrames = 0;
    int m_statsDrawn = 0;
    std::vector<SDL_Rect> m_presentRects;
    // The application launched (launch), for what cannot wait for the loop's next turn.
    Application* m_app = nullptr;
    // The frame loop's own counts (launch, runTurn).
    Uint64 m_lastTurn = 0;
    std::uint64_t m_eventsHandled = 0;
    int m_frames = 0;
    bool m_shotTaken = false;
};

} // namespace stage::sdl
