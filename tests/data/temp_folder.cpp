/*
 * Creates a uniquely named scratch folder, reads and writes files in it byte for byte, and deletes
 * it on destruction.
 */
#include "temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace data_test {

TempFolder::TempFolder(const std::string& parent) {
    std::string pattern = parent + "/vav-test-XXXXXX"; // mkdtemp fills in the X's
    const char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    m_path = std::string(made) + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The overload taking an error code reports failure without throwing a filesystem error from
    // the destructor.
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::write(const std::string& name, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(m_path + name).parent_path());
    std::ofstream(m_path + name, std::ios::binary) << text;
}

std::optional<std::string> TempFolder::read(const std::string& name) const {
    std::ifstream in(m_path + name, std::ios::binary);
    // A file that cannot be opened gives `nullopt`, while an empty one gives an empty string.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace data_test
