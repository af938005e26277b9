/*
 * Opens the two lettering faces through one FreeType library handle, started by the first
 * loadFonts call and shared by later ones, and wraps each in a cairo face. The cairo face owns the
 * FreeType face beneath it, so releaseFonts only drops cairo references.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace art {

namespace {

FT_Library s_library = nullptr;

cairo_font_face_t* loadFace(const std::string& path, std::string& error) {
    FT_Face face = nullptr;
    if (FT_New_Face(s_library, path.c_str(), 0, &face) != 0) {
        error = "cannot load font " + path;
        return nullptr;
    }
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo tells user data apart by the key's address, not its contents, so the key is static and
    // shared by both faces.
    static const cairo_user_data_key_t key{};
    // The FreeType face lives as long as the cairo face that wraps it.
    cairo_font_face_set_user_data(cairoFace, &key, face,
                                  [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
    return cairoFace;
}

} // namespace

bool loadFonts(const std::string& roundedPath, const std::string& sansPath, Fonts& fonts,
               std::string& error) {
    if (!s_library && FT_Init_FreeType(&s_library) != 0) {
        error = "cannot start FreeType";
        return false;
    }
    fonts.rounded = loadFace(roundedPath, error);
    // Skipped once the first load has failed, so error keeps the message about the font that
    // failed first.
    fonts.sans = fonts.rounded ? loadFace(sansPath, error) : nullptr;
    return fonts.rounded && fonts.sans;
}

void releaseFonts(Fonts& fonts) {
    if (fonts.rounded) cairo_font_face_destroy(fonts.rounded);
    if (fonts.sans) cairo_font_face_destroy(fonts.sans);
    fonts = Fonts{};
}

} // namespace art
