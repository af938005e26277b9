/*
 * Replaces desktop interaction with console output and scripted answers; opening a link always
 * reports success.
 */
#include "main/script_shell.h"

#include <cstdio>

bool ScriptShell::openURL(const std::string& url) {
    std::printf("vavirazav: would open %s\n", url.c_str());
    return true;
}

std::optional<bool> ScriptShell::askStoragePermission() {
    const std::optional<bool> answer = m_answer;
    // Cleared once taken, so a second question needs another permission step.
    m_answer.reset();
    return answer;
}

void ScriptShell::tellPlayer(const std::string&, const std::string& text) {
    std::fprintf(stderr, "vavirazav: %s\n", text.c_str());
}
