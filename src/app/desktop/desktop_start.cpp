#include "app/desktop/desktop_start.h"

#include "app/desktop/system_desktop.h"
#include "app/start_up.h"
#include "stage/file_utils.h"

void useDesktopHost(const DesktopOptions& options, const std::string& executablePath,
                    DesktopShell& shell) {
    stage::FileUtils::getInstance()->setResourceRoots({contentRoot(options, executablePath)});
    const DesktopFolders folders = desktopFolders(options, processEnvironment);
    setSystemFactory([options, folders, &shell] {
        return std::make_unique<SystemDesktop>(options, folders, shell);
    });
}
