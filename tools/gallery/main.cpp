// vavirazav-gallery: contact sheets of every generated sprite sheet, a page of sample labels and
// mock menu and match screens.
//   vavirazav-gallery CONTENT_ROOT OUT_DIR [DESIGN_XML_FOLDER]

#include "design_preview.h"
#include "frame_atlas.h"
#include "menu_preview.h"
#include "pages.h"
#include "sheet_reader.h"

#include <algorithm>
#include <cairo-ft.h>
#include <cstdio>
#include <filesystem>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace fs = std::filesystem;

namespace {

// Shared by the loadFont calls; main must initialise it before the first of them.
FT_Library s_library = nullptr;

// The game's own fonts when the content has them, otherwise the packages they come from.
cairo_font_face_t* loadFont(const fs::path& preferred, const char* fallback) {
    const std::string path = fs::exists(preferred) ? preferred.string() : fallback;
    FT_Face face = nullptr;
    if (FT_New_Face(s_library, path.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "gallery: cannot load font %s\n", path.c_str());
        return nullptr;
    }
    // The cairo font keeps using the FreeType face, so the face is not released here and stays
    // until the program ends.
    return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Directory order is unspecified, so sorting keeps the order of work and messages the same from
// run to run. A folder that cannot be opened gives an empty list, not an exception.
std::vector<fs::path> sortedFolders(const fs::path& dir) {
    std::vector<fs::path> folders;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.is_directory()) folders.push_back(entry.path());
    std::sort(folders.begin(), folders.end());
    return folders;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: vavirazav-gallery CONTENT_ROOT OUT_DIR [DESIGN_XML_FOLDER]\n");
        return 2;
    }
    const fs::path root = argv[1], out = argv[2];
    const fs::path designs = argc == 4 ? fs::path(argv[3]) : root / "globals";
    std::error_code ec;
    fs::create_directories(out, ec);
    if (FT_Init_FreeType(&s_library) != 0) return 1;
    gallery::PageFonts fonts;
    fonts.comic = loadFont(root / "fonts/comic.ttf",
                           "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf");
    fonts.arial = loadFont(root / "fonts/arial.ttf",
                           "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
    fonts.label = fonts.arial;
    // Every page needs both fonts, so this ends the run, unlike the failures further down, which
    // are counted while the other pages are still written.
    if (!fonts.comic || !fonts.arial) return 1;
    int pages = 0, failures = 0;
    for (const char* resolution : {"low", "high"})
        for (const auto& folder : sortedFolders(root / resolution)) {
            gallery::Sheet sheet;
            std::string error;
            const std::string title = std::string(resolution) + "/" + folder.filename().string();
            // The resolution is part of the name because both resolutions may hold a folder of the
            // same name: low/menu becomes low-menu.png and high/menu becomes high-menu.png.
            const fs::path png =
                out / (std::string(resolution) + "-" + folder.filename().string() + ".png");
            if (!gallery::readSheet(folder.string(), sheet, error) ||
                !gallery::writeContactSheet(sheet, title, fonts, png.string())) {
                // An empty error means that the sheet was read and that drawing or writing the
                // page failed, since only readSheet fills it.
                std::fprintf(stderr, "gallery: %s: %s\n", title.c_str(),
                             error.empty() ? "cannot draw the contact sheet" : error.c_str());
                ++failures;
                continue;
            }
            ++pages;
        }
    if (!gallery::writeLabelPage(fonts, (out / "labels.png").string()))
        ++failures;
    else
        ++pages;
    gallery::FrameAtlas atlas;
    std::string error;
    // A failed load does not stop the run. The previews below still get the atlas and report the
    // frames they miss.
    if (!atlas.load((root / "low").string(), error)) {
        std::fprintf(stderr, "gallery: %s\n", error.c_str());
        ++failures;
    }
    // The menu previews append to error and write their heading only when it is empty, so an
    // earlier message must not remain. Even a successful load can leave one.
    error.clear();
    if (gallery::writeMenuPreviews(atlas, fonts, (out / "menus.png").string(), error))
        ++pages;
    else {
        std::fprintf(stderr, "gallery: menus: %s\n", error.c_str());
        ++failures;
    }
    for (const auto& [file, gomoku] :
         {std::pair{"graphics.xml", false}, std::pair{"graphics-gomoku.xml", true}}) {
        // graphics-gomoku.xml gives designs-graphics-gomoku.png.
        const fs::path png =
            out / (std::string("designs-") + fs::path(file).stem().string() + ".png");
        error.clear();
        if (gallery::writeDesignPreviews(atlas, (designs / file).string(), gomoku, fonts,
                                         png.string(), error))
            ++pages;
        else {
            std::fprintf(stderr, "gallery: %s: %s\n", file, error.c_str());
            ++failures;
        }
    }
    std::printf("gallery: %d pages in %s\n", pages, out.c_str());
    // One failed page is enough for exit code 1, though the others were written; wrong arguments
    // give 2.
    return failures == 0 && pages > 1 ? 0 : 1;
}
