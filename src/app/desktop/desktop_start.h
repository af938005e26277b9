#pragma once
// Making the desktop host the one start-up builds the game beside.

#include "app/desktop/desktop_folders.h"

#include <string>

class DesktopShell;

// Looks up content in the content root (--content, or next to the executable) and has
// start-up create a SystemDesktop on the desktop's folders (or under --data-dir). The shell
// must live as long as the platform services.
void useDesktopHost(const DesktopOptions& options, const std::string& executablePath,
                    DesktopShell& shell);
