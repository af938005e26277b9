// The desktop shell on SDL: its message box and its browser. The one file outside stage/sdl/
// that includes SDL, because the shell belongs to the desktop host, which stage/ may not know.
#include "app/desktop/desktop_shell.h"

#include <SDL.h>
#include <cstdio>

bool SdlDesktopShell::openURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

void SdlDesktopShell::tellPlayer(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "vavirazav: %s\n", text.c_str());
    if (m_windowed && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                 SDL_GetKeyboardFocus());
}
