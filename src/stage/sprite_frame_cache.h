#pragma once

#include "stage/sprite_frame.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

struct ReadSheet;

// The frames of every loaded sprite sheet, by name. A later sheet's frame replaces an earlier
// frame of the same name.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads a sheet through the file search paths; the texture is looked up in the sheet's own
    // folder. False, with nothing added, when the sheet is missing or broken, its texture file
    // is missing or not a picture, or a frame reaches outside the loaded picture.
    bool addSpriteFramesWithFile(const std::string& plistName);
    // Loads several sheets, their pictures decoded side by side first; the names of those that
    // could not be loaded.
    std::vector<std::string> addSpriteFramesWithFiles(const std::vector<std::string>& plistNames);
    // Null when no loaded sheet has the frame.
    // The same sheets at another resolution in place of the loaded ones: every frame keeps its
    // object and its size in points, so sprites showing it draw the new picture where they drew
    // the old. The old pictures are let go. The sheets that failed are returned.
    std::vector<std::string>
    replaceSpriteFramesWithFiles(const std::vector<std::string>& plistNames);
    std::shared_ptr<SpriteFrame> getSpriteFrameByName(const std::string& name) const;
    void removeAllSpriteFrames() { m_frames.clear(); }
    std::size_t size() const { return m_frames.size(); }
    // The textures the frames are cut from, each once, and their pixels together.
    std::size_t textureCount() const;
    double texturePixels() const;

private:
    // The frames of a sheet already read, cut from its loaded picture.
    bool addSheet(const ReadSheet& read, GraphicsBackend& graphics);
    std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> m_frames;
};

} // namespace stage
