#pragma once
// Another program may destroy the game's X window (a tool that closes windows by force, a
// session going away). Xlib's own answer to the errors that follow is to end the process at
// once, before anything is saved. The watch notices instead, so that the host can leave as a
// close of the window does: through the game's own ending, which keeps what it must.
//
// Elsewhere than under X11 it watches nothing.

#include <SDL.h>

namespace stage::sdl {

class X11WindowWatch {
public:
    // Starts watching the window, if it is an X11 one; SDL's window-manager events are turned
    // on to see its destruction.
    explicit X11WindowWatch(SDL_Window* window);
    // Goes on ignoring the errors about the lost window (SDL may still ask about it while it
    // shuts down): the handler stays installed for the rest of the process.
    ~X11WindowWatch();
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // Looks at an event of SDL's for the window's destruction.
    void see(const SDL_Event& event);
    // The window is no longer there.
    bool windowGone() const;
};

} // namespace stage::sdl
