#pragma once

#include "stage/backend.h"

#include <future>
#include <memory>
#include <string>

namespace stage {

// A sheet's picture, decoded when a screen first needs it and let go when no screen has shown
// it for a while; its size comes from the file's header when the sheet is added. Decoding runs
// off the drawing thread once a sprite takes one of its frames (`prefetch`); the first frame
// that draws it waits for it, so that no frame is drawn without its pictures. Loading goes
// through the director's graphics back end; everything but the decoding is the drawing
// thread's.
class SheetPicture : public Texture {
public:
    SheetPicture(std::string fullPath, Size size, double now);
    // Waits for a decoding under way.
    ~SheetPicture() override;
    SheetPicture(const SheetPicture&) = delete;
    SheetPicture& operator=(const SheetPicture&) = delete;

    Size size() const override { return m_size; }
    // The loaded picture, decoded now when it is not loaded yet (or when another back end is in
    // place); null when the file no longer gives the picture it was (said once). Marks it used.
    const Texture* drawable() override;
    void prefetch() override;
    void markUsed() override;
    bool isLoaded() const { return m_loaded != nullptr; }
    const std::string& path() const { return m_path; }
    // Lets the loaded picture go when it was last used before `time` (by the frame cache's
    // clock); true when it did.
    bool releaseIfUnusedSince(double time);

private:
    std::string m_path;
    Size m_size;
    double m_lastUsed;
    std::shared_ptr<Texture> m_loaded;
    const GraphicsBackend* m_loadedBy = nullptr;
    std::future<std::unique_ptr<DecodedPicture>> m_decoding;
    bool m_failed = false;
};

} // namespace stage
