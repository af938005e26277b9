// The desktop shell on SDL: its message boxes and its browser. The one file outside stage/sdl/
// that includes SDL, because the shell belongs to the desktop host, which stage/ may not know.
#include "app/desktop/desktop_shell.h"

#include <SDL.h>
#include <cstdio>

bool SdlDesktopShell::openURL(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

std::optional<bool> SdlDesktopShell::askStoragePermission() {
    enum Button { kDontAllow = 0, kAllow = 1 };
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kDontAllow, "Don't allow"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kAllow, "Allow"},
    };
    const SDL_MessageBoxData box = {
        SDL_MESSAGEBOX_INFORMATION,
        nullptr,
        "Storage permission",
        "Allow VavIraZav to keep a copy of your statistics in your Documents folder "
        "(\"Quenra Stats\")?",
        SDL_arraysize(buttons),
        buttons,
        nullptr,
    };
    int pressed = -1;
    if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return std::nullopt;
    return pressed == kAllow;
}

void SdlDesktopShell::tellPlayer(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "vavirazav: %s\n", text.c_str());
    if (m_windowed && SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(),
                                 SDL_GetKeyboardFocus());
}
