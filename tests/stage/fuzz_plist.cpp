// Feeds arbitrary bytes to the sprite-sheet reader: it must refuse or accept, never crash, and
// whatever it accepts must hold frames inside the texture.
#include "stage/sprite_sheet.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto sheet =
        stage::parseSpriteSheet(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!sheet) return 0;
    for (const auto& frame : sheet->frames) {
        const float width = frame.rotated ? frame.rect.size.height : frame.rect.size.width;
        const float height = frame.rotated ? frame.rect.size.width : frame.rect.size.height;
        if (frame.rect.origin.x < 0 || frame.rect.origin.y < 0 || width <= 0 || height <= 0 ||
            frame.rect.origin.x + width > sheet->textureSize.width ||
            frame.rect.origin.y + height > sheet->textureSize.height)
            std::abort();
    }
    return 0;
}
