#pragma once
// The desktop as a script sees it: no browser opens (a link is printed instead), and what the
// player is told goes to the error stream.

#include "app/desktop/desktop_shell.h"

#include <string>

class ScriptShell : public DesktopShell {
public:
    bool openURL(const std::string& url) override;
    void tellPlayer(const std::string& title, const std::string& text) override;
};
