/*
 * Keeps sprite frames by name and follows the pictures behind them. A sheet passes from
 * `readSheet`, which finds and parses the property list, to `addSheet`, which checks it against
 * its picture's size and registers the frames; the pixels are loaded later by `SheetPicture`. The
 * frames own their textures, while `m_pictures` holds weak references used to count loaded
 * pictures and to let idle ones go. Replacing sheets rewrites the existing frame objects, so that
 * sprites holding them change picture without being told.
 */
#include "stage/sprite_frame_cache.h"

#include "stage/director.h"
#include "stage/file_utils.h"
#include "stage/sheet_picture.h"
#include "stage/sprite_sheet.h"

#include <chrono>
#include <optional>
#include <set>
#include <vector>

namespace stage {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return &cache;
}

// A sheet read and parsed, with the full path of its picture.
struct ReadSheet {
    SheetDescription sheet;
    std::string picture;
};

namespace {

// Gives nothing when the list is not found, cannot be read or does not parse.
std::optional<ReadSheet> readSheet(const std::string& plistName) {
    const FileUtils& files = *FileUtils::getInstance();
    const std::string plistPath = files.fullPathForFilename(plistName);
    if (plistPath.empty()) return std::nullopt;
    const auto bytes = files.getDataFromFile(plistPath);
    if (!bytes) return std::nullopt;
    auto sheet = parseSpriteSheet(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!sheet) return std::nullopt;
    // The picture is looked for beside its list: "ui/buttons.plist" gives "ui/". Without a slash,
    // `npos` + 1 wraps to 0 and the folder is empty.
    const std::string folder = plistPath.substr(0, plistPath.find_last_of('/') + 1);
    // Built before `sheet` is moved from in the return.
    std::string picture = folder + sheet->textureFileName;
    return ReadSheet{std::move(*sheet), std::move(picture)};
}

} // namespace

// Adds all of a sheet's frames or none: they are gathered in a local list, and the map is touched
// only after the last one has passed its check.
bool SpriteFrameCache::addSheet(const ReadSheet& read, GraphicsBackend& graphics) {
    const std::optional<Size> size = graphics.pictureSize(read.picture);
    if (!size) return false;
    const Size real = *size;
    auto texture = std::make_shared<SheetPicture>(read.picture, real, now());
    std::vector<std::shared_ptr<SpriteFrame>> frames;
    for (const SheetFrame& f : read.sheet.frames) {
        // The rect keeps the upright size, so a turned frame swaps its sides: 40x20 stored turned
        // at x 90 needs a picture at least 110 wide.
        const float width = f.rotated ? f.rect.size.height : f.rect.size.width;
        const float height = f.rotated ? f.rect.size.width : f.rect.size.height;
        if (f.rect.origin.x + width > real.width || f.rect.origin.y + height > real.height)
            return false;
        frames.push_back(std::make_shared<SpriteFrame>(
            SpriteFrame{f.name, texture, f.rect, f.rotated, f.offset, f.sourceSize, 1}));
    }
    // A name already present is taken over by the new frame; sprites holding the former one keep
    // it.
    for (auto& frame : frames) m_frames[frame->name] = std::move(frame);
    // Entries whose picture has been destroyed are dropped here, which keeps the list from growing
    // as sheets come and go.
    std::erase_if(m_pictures, [](const auto& picture) { return picture.expired(); });
    m_pictures.push_back(texture);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistName) {
    GraphicsBackend* graphics = Director::getInstance()->getGraphics();
    if (!graphics) return false;
    const std::optional<ReadSheet> read = readSheet(plistName);
    return read && addSheet(*read, *graphics);
}

std::vector<std::string>
SpriteFrameCache::addSpriteFramesWithFiles(const std::vector<std::string>& plistNames) {
    std::vector<std::string> failed;
    for (const std::string& plistName : plistNames)
        if (!addSpriteFramesWithFile(plistName)) failed.push_back(plistName);
    return failed;
}

std::vector<std::string>
SpriteFrameCache::replaceSpriteFramesWithFiles(const std::vector<std::string>& plistNames) {
    auto kept = std::move(m_frames);
    // A moved-from map has no promised content, so it is emptied before the new sheets fill it.
    m_frames.clear();
    std::vector<std::string> failed = addSpriteFramesWithFiles(plistNames);
    for (auto& [name, fresh] : m_frames) {
        const auto old = kept.find(name);
        // An old frame without width would make the scale below divide by zero; the new frame then
        // simply takes its place in the map.
        if (old == kept.end() || old->second->originalSize.width <= 0) continue;
        // The frame every sprite already holds takes the new picture, at the old size; a picture
        // that was on the screen starts decoding at once, beside the others.
        SpriteFrame& frame = *old->second;
        // Must be read before `frame.texture` is replaced, as it asks about the old picture.
        const auto* shown = dynamic_cast<const SheetPicture*>(frame.texture.get());
        if (shown && shown->isLoaded() && fresh->texture) fresh->texture->prefetch();
        // An old width of 100 points and a new one of 200 pixels give 2. `originalSize` is left
        // alone, so a further replacement is measured against the same points and the factors do
        // not pile up.
        frame.texelsPerPoint = fresh->originalSize.width / frame.originalSize.width;
        frame.texture = fresh->texture;
        frame.rect = fresh->rect;
        frame.rotated = fresh->rotated;
        frame.offset = fresh->offset;
        // The map gets the old object back, so that later lookups and existing sprites share one
        // frame.
        fresh = old->second;
    }
    // Frames the new sheets do not have keep their old pictures.
    for (auto& [name, frame] : kept) m_frames.try_emplace(name, frame);
    return failed;
}

std::shared_ptr<SpriteFrame> SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

namespace {

std::set<const Texture*>
texturesOf(const std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>>& frames) {
    // A set of addresses counts a texture once, however many frames share it.
    std::set<const Texture*> textures;
    for (const auto& [name, frame] : frames)
        if (frame && frame->texture) textures.insert(frame->texture.get());
    return textures;
}

} // namespace

// Counts pictures whose pixels are loaded now, whereas `textureCount` counts those the frames
// refer to, loaded or not.
std::size_t SpriteFrameCache::loadedPictureCount() const {
    std::size_t count = 0;
    for (const auto& weak : m_pictures)
        if (const auto picture = weak.lock(); picture && picture->isLoaded()) ++count;
    return count;
}

double SpriteFrameCache::loadedPixels() const {
    double pixels = 0;
    for (const auto& weak : m_pictures)
        if (const auto picture = weak.lock(); picture && picture->isLoaded())
            pixels += static_cast<double>(picture->size().width) * picture->size().height;
    return pixels;
}

double SpriteFrameCache::now() const {
    if (m_clock) return m_clock();
    using namespace std::chrono;
    // A steady clock does not jump when the system time is set, which would upset the picture
    // ages.
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Does its work at most once a second by the cache's clock, however often it is called.
void SpriteFrameCache::restPictures(const std::function<void()>& markShown) {
    const double time = now();
    if (time - m_lastRest < 1) return;
    m_lastRest = time;
    // Must come before the release: pictures that are shown but not redrawn get their fresh time
    // of use here, and would otherwise look idle.
    markShown();
    // The weak references do not keep a picture alive; one already destroyed is skipped.
    for (const auto& weak : m_pictures)
        if (const auto picture = weak.lock()) picture->releaseIfUnusedSince(time - kPictureRest);
}

std::size_t SpriteFrameCache::textureCount() const {
    return texturesOf(m_frames).size();
}

// Sums the full size of each texture in use, including pictures not loaded at the moment;
// `loadedPixels` leaves those out.
double SpriteFrameCache::texturePixels() const {
    double pixels = 0;
    for (const Texture* texture : texturesOf(m_frames))
        pixels += static_cast<double>(texture->size().width) * texture->size().height;
    return pixels;
}

} // namespace stage
