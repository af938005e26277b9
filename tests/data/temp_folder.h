#pragma once
// A scratch folder for tests of the data and application layers.

#include <optional>
#include <string>

namespace data_test {

// A fresh folder, removed with everything in it at the end of the test.
class TempFolder {
public:
    // Under `parent`, which must exist.
    explicit TempFolder(const std::string& parent = "/tmp");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    // Ends with '/'.
    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + name; }
    // Writes a file, creating the folders on its way.
    void write(const std::string& name, const std::string& text) const;
    std::optional<std::string> read(const std::string& name) const;

private:
    std::string m_path;
};

} // namespace data_test
