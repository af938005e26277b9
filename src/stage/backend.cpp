/*
 * Default picture handling built on loadTexture alone: decoding merely wraps the path, so the file
 * is loaded only at the upload.
 */
#include "stage/backend.h"

namespace stage {

namespace {

// What the default decoder leaves for the upload: the file to load.
struct PicturePath : DecodedPicture {
    explicit PicturePath(std::string fullPath) : path(std::move(fullPath)) {}
    std::string path;
};

} // namespace

std::optional<Size> GraphicsBackend::pictureSize(const std::string& fullPath) {
    const std::shared_ptr<Texture> texture = loadTexture(fullPath);
    if (!texture) return std::nullopt;
    return texture->size();
}

PictureDecoder GraphicsBackend::pictureDecoder() const {
    return [](const std::string& fullPath) { return std::make_unique<PicturePath>(fullPath); };
}

std::shared_ptr<Texture> GraphicsBackend::uploadPicture(std::unique_ptr<DecodedPicture> picture) {
    // A null picture, or one made by another decoder, fails the cast and gives a null texture.
    const auto* path = dynamic_cast<const PicturePath*>(picture.get());
    return path ? loadTexture(path->path) : nullptr;
}

} // namespace stage
