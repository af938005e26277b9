#pragma once
// The desktop as a script sees it: no browser opens (a link is printed instead), and the
// storage question is answered by the script's "permission" step, once per answer given.

#include "app/desktop/desktop_shell.h"

#include <optional>
#include <string>

class ScriptShell : public DesktopShell {
public:
    bool openURL(const std::string& url) override;
    std::optional<bool> askStoragePermission() override;
    void tellPlayer(const std::string& title, const std::string& text) override;
    // The answer the next question gets; without one a question goes unanswered.
    void answerNextQuestion(bool allow) { m_answer = allow; }

private:
    std::optional<bool> m_answer;
};
