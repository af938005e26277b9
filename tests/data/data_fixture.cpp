#include "data_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace data_test {

TempFolder::TempFolder(const std::string& parent) {
    std::string pattern = parent + "/vav-data-XXXXXX";
    const char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    m_path = std::string(made) + "/";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

void TempFolder::write(const std::string& name, const std::string& text) const {
    std::ofstream(m_path + name, std::ios::binary) << text;
}

std::optional<std::string> TempFolder::read(const std::string& name) const {
    std::ifstream in(m_path + name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void DataTest::SetUp() {
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({folder.path()});
    files.setSearchPaths({});
    files.setFileOps(nullptr);
}

void DataTest::TearDown() {
    stage::FileUtils& files = *stage::FileUtils::getInstance();
    files.setResourceRoots({});
    files.setFileOps(nullptr);
}

} // namespace data_test
