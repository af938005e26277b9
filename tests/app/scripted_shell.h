#pragma once
// A desktop shell for tests: remembers the links it opened and what it told the player.

#include "app/desktop/desktop_shell.h"

#include <string>
#include <vector>

namespace app_test {

class ScriptedShell : public DesktopShell {
public:
    bool openURL(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    void tellPlayer(const std::string& title, const std::string& text) override {
        told.push_back(title + ": " + text);
    }
    std::vector<std::string> urls;
    std::vector<std::string> told;
};

} // namespace app_test
