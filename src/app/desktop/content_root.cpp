/*
 * Builds a list of candidate folders, best first, and gives back the first that is a directory.
 * The caller passes in the program's path and the install layout, so the search itself depends
 * only on its arguments and the disk. An explicit option skips the search and is not checked for
 * existence.
 */
#include "app/desktop/content_root.h"

#include "install_paths.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

ContentInstall configuredContentInstall() {
    return {kContentFromProgramFolder, kConfiguredContentFolder};
}

std::string runningProgramPath() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    // An error gives an empty path, which makes contentRoot leave out the candidates beside the
    // program.
    return error ? std::string() : program.string();
}

std::string contentRoot(const DesktopOptions& options, const std::string& programPath,
                        const ContentInstall& install) {
    std::error_code error;
    // A found file's path is looked up again as it stands, so a relative root would be
    // searched under itself.
    const auto absolute = [&error](const fs::path& path) {
        const fs::path whole = fs::absolute(path, error);
        // Normalising also folds "..": /opt/game/bin/../share becomes /opt/game/share.
        return (error ? path : whole).lexically_normal().string();
    };
    if (!options.content.empty()) return absolute(options.content);
    std::vector<fs::path> candidates;
    if (!programPath.empty()) {
        const fs::path folder = fs::path(programPath).parent_path();
        candidates.push_back(folder / "content");
        if (!install.fromProgramFolder.empty())
            candidates.push_back(folder / install.fromProgramFolder);
    }
    candidates.push_back(install.configured);
    // A relative candidate is skipped, as it would be looked up from the working folder. The error
    // code keeps is_directory from throwing.
    for (const fs::path& candidate : candidates)
        if (candidate.is_absolute() && fs::is_directory(candidate, error))
            return absolute(candidate);
    return absolute(install.configured);
}
