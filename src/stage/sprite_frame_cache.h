#pragma once

#include "stage/sprite_frame.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stage {

struct ReadSheet;
class SheetPicture;

// The frames of every loaded sprite sheet, by name. A later sheet's frame replaces an earlier
// frame of the same name.
//
// A sheet's picture is not decoded when the sheet is added: its size is read from the file's
// header, and the picture (a `SheetPicture`) is decoded when a sprite first takes one of its
// frames, off the drawing thread, or at the latest when a frame first draws it. Pictures that
// no screen has shown for `kPictureRest` seconds are let go (`restPictures`), and decoded
// again when a screen needs them.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static constexpr double kPictureRest = 20;

    // Loads a sheet through the file search paths; the texture is looked up in the sheet's own
    // folder. False, with nothing added, when the sheet is missing or broken, its texture file
    // is missing or not a picture the back end takes, or a frame reaches outside the picture.
    bool addSpriteFramesWithFile(const std::string& plistName);
    // Loads several sheets; the names of those that could not be loaded.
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
    // The sheets' pictures decoded now, and their pixels together.
    std::size_t loadedPictureCount() const;
    double loadedPixels() const;

    // Seconds by the clock the rest of pictures is measured with: a steady clock unless set
    // (a test's own); `setClock(nullptr)` restores it.
    double now() const;
    void setClock(std::function<double()> clock) {
        m_clock = std::move(clock);
        m_lastRest = -1e300;
    }
    // Called every frame step: at most once a second, the pictures of the sprites the director
    // shows are marked used through `markShown`, and the pictures no one has used for
    // `kPictureRest` seconds are let go.
    void restPictures(const std::function<void()>& markShown);

private:
    // The frames of a sheet already read, cut from its picture.
    bool addSheet(const ReadSheet& read, GraphicsBackend& graphics);
    std::map<std::string, std::shared_ptr<SpriteFrame>, std::less<>> m_frames;
    // Every sheet's picture while a frame holds it.
    std::vector<std::weak_ptr<SheetPicture>> m_pictures;
    std::function<double()> m_clock;
    double m_lastRest = -1e300;
};

} // namespace stage
