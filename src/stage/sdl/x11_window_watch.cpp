/*
 * Records in process-wide atomics that an X11 window was destroyed, learning it from two sources:
 * failed requests reported to an Xlib error handler, and DestroyNotify events passed to `see`.
 * `windowGone` only reads that flag. The state belongs to no object, so constructing a watch for
 * another X11 window replaces the one watched before. Builds without the X11 branch get methods
 * that do nothing.
 */
#include "stage/sdl/x11_window_watch.h"

#include <SDL_syswm.h>

#include <atomic>

namespace stage::sdl {

#if defined(VAV_WATCH_X11) && defined(SDL_VIDEO_DRIVER_X11)

namespace {

// The watched window's id, and whether it is gone; Xlib calls its error handler on whichever
// thread made the request.
std::atomic<unsigned long> g_window{0};
std::atomic<bool> g_gone{false};
int (*g_previousHandler)(Display*, XErrorEvent*) = nullptr;
bool g_handlerInstalled = false;

int onXError(Display* display, XErrorEvent* error) {
    const unsigned long window = g_window.load();
    // Zero means that no window is watched yet. Errors of another kind, or about another resource,
    // go on to the handler that was there before.
    if (window != 0 && error->resourceid == window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        g_gone = true;
        return 0;
    }
    return g_previousHandler ? g_previousHandler(display, error) : 0;
}

} // namespace

X11WindowWatch::X11WindowWatch(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads the version from the structure, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    g_window = info.info.x11.window;
    g_gone = false;
    // Installing twice would hand back `onXError` itself as the previous handler, and an unrelated
    // error would then call it without end.
    if (!g_handlerInstalled) {
        g_previousHandler = XSetErrorHandler(onXError);
        g_handlerInstalled = true;
    }
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

X11WindowWatch::~X11WindowWatch() = default;

void X11WindowWatch::see(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    // The id is compared because these events can be about other windows too.
    if (x.type == DestroyNotify && x.xdestroywindow.window == g_window.load()) g_gone = true;
}

bool X11WindowWatch::windowGone() const {
    return g_gone.load();
}

#else

X11WindowWatch::X11WindowWatch(SDL_Window*) {}
X11WindowWatch::~X11WindowWatch() = default;
void X11WindowWatch::see(const SDL_Event&) {}
bool X11WindowWatch::windowGone() const {
    return false;
}

#endif

} // namespace stage::sdl
