#pragma once
// Making the desktop host the one start-up builds the game beside.

#include "app/desktop/content_root.h"
#include "app/desktop/data_folder_lock.h"
#include "app/desktop/desktop_folders.h"
#include "app/system.h"

#include <memory>
#include <string>

class DesktopShell;

struct DesktopHostStart {
    // Held for as long as the game runs; empty when the host cannot start.
    std::unique_ptr<DataFolderLock> lock;
    // One line for the player when the host cannot start (the program then exits with 2).
    std::string error;
    // The game's own folder (ending in '/'), once known.
    std::string folder;
    // The host cannot start because another copy runs on that folder.
    bool runningElsewhere = false;
};

// Looks up content in the content root (`contentRoot` from the program's file), makes the
// internal folder, locks it against a second running copy, removes what interrupted saves left
// there, and has start-up create a SystemDesktop on the desktop's folders (or under
// --data-dir). The shell must live as long as the platform services; `clock` is the one the
// game's millisecond clock reads: a clock that never steps back (a virtual one for scripted
// runs).
DesktopHostStart useDesktopHost(const DesktopOptions& options, const std::string& programPath,
                                DesktopShell& shell, WallClock clock = monotonicClock());
