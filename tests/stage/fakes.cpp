/*
 * Stands in for fonts, text rendering and textures with simple rules that give predictable sizes,
 * and gives tests a folder of their own on disk. A picture is a small text file naming its width
 * and height, which TempFolder can write and FakeGraphics then reads. Rendered text and successful
 * texture loads are recorded, so a test can check what was asked for.
 */
#include "fakes.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace stage::test {

float FakeFont::textWidth(std::string_view text) const {
    std::size_t characters = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
    return static_cast<float>(characters) * m_size * m_advance;
}

std::shared_ptr<Font> FakeFonts::openFont(const std::string& fullPath, float pixelSize) {
    // Only the file name decides which font comes back; the file itself is not opened.
    const auto name = std::filesystem::path(fullPath).filename().string();
    auto startsWith = [&name](const char* prefix) { return name.rfind(prefix, 0) == 0; };
    if (startsWith("broken")) return nullptr;
    if (startsWith("latin")) return std::make_shared<FakeFont>(pixelSize, 0.5f, true);
    if (startsWith("wide")) return std::make_shared<FakeFont>(pixelSize, 0.8f);
    return std::make_shared<FakeFont>(pixelSize);
}

std::shared_ptr<Texture> FakeFonts::renderText(const TextRaster& raster) {
    rendered.push_back(raster);
    return std::make_shared<FakeTexture>(raster.size, "text");
}

std::optional<Size> FakeGraphics::pictureSize(const std::string& fullPath) {
    std::ifstream in(fullPath);
    std::string word;
    float width = 0, height = 0;
    // A missing file, another first word or a missing number all give no size.
    if (!(in >> word >> width >> height) || word != "picture") return std::nullopt;
    return Size{width, height};
}

std::shared_ptr<Texture> FakeGraphics::loadTexture(const std::string& fullPath) {
    const std::optional<Size> size = pictureSize(fullPath);
    if (!size) return nullptr;
    // Counts successful loads only. Nothing is cached here, so a repeated load shows up in the
    // count.
    ++loads;
    return std::make_shared<FakeTexture>(*size, fullPath);
}

TempFolder::TempFolder() {
    // Must be a writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/stage-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    m_path = made ? made : "/tmp";
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken away access to the folder, and without it the contents could not be
    // removed. The error code keeps the destructor from throwing.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& content) const {
    const std::string full = file(name);
    // Lets a name contain subfolders that do not exist yet.
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the path is returned.
    std::ofstream(full, std::ios::binary) << content;
    return full;
}

std::string TempFolder::read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    std::stringstream content;
    // A file that cannot be opened yields an empty string, the same as an empty file.
    content << in.rdbuf();
    return content.str();
}

} // namespace stage::test
