#include "stage/sprite_frame_cache.h"

#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sprite_sheet.h"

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

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

} // namespace stage
