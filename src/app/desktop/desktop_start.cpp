/*
 * Runs the start-up steps in an order that matters: folders, directory, lock, clean-up, factory.
 * Each failure returns early without a lock, so the system factory is set only once this process
 * owns the folder. The caller has to keep the returned lock, since destroying it lets another copy
 * in.
 */
#include "app/desktop/desktop_start.h"

#include "app/desktop/system_desktop.h"
#include "app/start_up.h"
#include "data/config_manager.h"
#include "data/game_records.h"
#include "stage/file_utils.h"

DesktopHostStart useDesktopHost(const DesktopOptions& options, const std::string& programPath,
                                DesktopShell& shell, WallClock clock) {
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({contentRoot(options, programPath)});
    const DesktopFolders folders = desktopFolders(options, processEnvironment);
    if (!folders.error.empty()) return {nullptr, folders.error, {}};
    // The path is passed without its final slash; internal is not empty here, so the subtraction
    // cannot wrap.
    if (!files.createDirectory(folders.internal.substr(0, folders.internal.size() - 1)))
        return {nullptr, "cannot make the folder for the game's files: " + folders.internal,
                folders.internal};
    auto lock = std::make_unique<DataFolderLock>(folders.internal);
    if (!lock->held()) return {nullptr, lock->error(), folders.internal, lock->heldByAnother()};
    // With the folder locked no other copy is writing there: these are left from a crash.
    for (const char* name :
         {kStoreFileName, kResumeFileName, kPermissionFileName, kRecordsFileName})
        files.removeStaleTemporaries(folders.internal + name);
    // The options and folders are copied because the factory outlives this call; the shell is
    // captured by reference.
    setSystemFactory([options, folders, &shell, clock] {
        return std::make_unique<SystemDesktop>(options, folders, shell, clock);
    });
    return {std::move(lock), {}, folders.internal};
}
