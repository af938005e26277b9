#pragma once
// A desktop shell for tests: answers the permission question from a field and remembers the
// links it opened and what it told the player.

#include "app/desktop/desktop_shell.h"

#include <optional>
#include <string>
#include <vector>

namespace app_test {

class ScriptedShell : public DesktopShell {
public:
    bool openURL(const std::string& url) override {
        urls.push_back(url);
        return true;
    }
    std::optional<bool> askStoragePermission() override {
        ++questions;
        return answer;
    }
    void tellPlayer(const std::string& title, const std::string& text) override {
        told.push_back(title + ": " + text);
    }
    std::vector<std::string> urls;
    std::vector<std::string> told;
    std::optional<bool> answer;
    int questions = 0;
};

} // namespace app_test
