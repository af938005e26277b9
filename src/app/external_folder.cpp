/*
 * Turns a location into a save prefix, creating the folder under its name without the final slash.
 */
#include "app/external_folder.h"

#include "stage/file_utils.h"

std::string prepareExternalFolder(const std::string& location) {
    const std::string prefix = location + "/Quenra Stats/";
    const stage::FileUtils& files = *stage::FileUtils::getInstance();
    if (!files.isDirectoryExist(prefix)) files.createDirectory(prefix.substr(0, prefix.size() - 1));
    return prefix;
}
