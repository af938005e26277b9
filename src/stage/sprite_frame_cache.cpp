#include "stage/sprite_frame_cache.h"

#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sprite_sheet.h"

#include <optional>
#include <set>
#include <vector>

namespace stage {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    GraphicsBackend* graphics = Director::getInstance()->getGraphics();
    const FileUtils& files = *FileUtils::getInstance();
    const std::string plistPath = files.fullPathForFilename(plistName);
    if (!graphics || plistPath.empty()) return false;
    const auto bytes = files.getDataFromFile(plistPath);
    if (!bytes) return false;
    const auto sheet = parseSpriteSheet(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!sheet) return false;
    const std::string folder = plistPath.substr(0, plistPath.find_last_of('/') + 1);
    std::shared_ptr<Texture> texture = graphics->loadTexture(folder + sheet->textureFileName);
    if (!texture) return false;
    const Size real = texture->size();
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (const SheetFrame& f : sheet->frames) {
        const float width = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float height = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x + width > real.width || f.rect.origin.y + height > real.height)
            return false;
        frames.push_back(std::make_shared<SpriteFrame>(
            SpriteFrame{f.name, texture, f.rect, f.rotated, f.offset, f.sourceSize}));
    }
    for (auto& frame : frames) m_frames[frame->name] = std::move(frame);
    return true;
}

std::vector<std::string>
SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& plistNames) {
    GraphicsBackend* graphics = Director::getInstance()->getGraphics();
    const FileUtils& files = *FileUtils::getInstance();
    std::vector<std::string> pictures;
    for (const std::string& plistName : plistNames) {
        const std::string plistPath = files.fullPathForFilename(plistName);
        const auto bytes = plistPath.empty() ? std::nullopt : files.getDataFromFile(plistPath);
        if (!bytes) continue;
        const auto sheet = parseSpriteSheet(
            std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        if (sheet)
            pictures.push_back(plistPath.substr(0, plistPath.find_last_of('/') + 1) +
                               sheet->textureFileName);
    }
    if (graphics) graphics->decodeAhead(pictures);
    std::vector<std::string> failed;
    for (const std::string& plistName : plistNames)
        if (!addSpriteFramesWithFile(plistName)) failed.push_back(plistName);
    if (graphics) graphics->forgetDecoded();
    return failed;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

namespace {

std::set<const Texture*>
texturesOf(const std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>>& frames) {
    std::set<const Texture*> textures;
    for (const auto& [name, frame] : frames)
        if (frame && frame->texture) textures.insert(frame->texture.get());
    return textures;
}

} // namespace

std::size_t SpriteFrameCache::textureCount() const {
    return texturesOf(m_frames).size();
}

double SpriteFrameCache::texturePixels() const {
    double pixels = 0;
    for (const Texture* texture : texturesOf(m_frames))
        pixels += static_cast<double>(texture->size().width) * texture->size().height;
    return pixels;
}

} // namespace stage
