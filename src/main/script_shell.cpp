/*
 * Reports every link as opened once it is printed, and drops a message's title.
 */
#include "main/script_shell.h"

#include <cstdio>

bool ScriptShell::openURL(const std::string& url) {
    std::printf("vavirazav: would open %s\n", url.c_str());
    return true;
}

void ScriptShell::tellPlayer(const std::string&, const std::string& text) {
    std::fprintf(stderr, "vavirazav: %s\n", text.c_str());
}
