/*
 * Builds one sheet, from frame sizes to files on disk. buildSheet scales the sizes to pixels, has
 * packShelves place them, draws each frame on a surface of its own with drawFrame, copies it into
 * its rectangle, and writes the PNG and the plist. Index i ties a frame, its size and its packed
 * rectangle together, so the lists must keep the same order. The first error stops the work and is
 * returned with ok still false.
 */
#include "sheet_builder.h"

#include "plist_writer.h"
#include "png_writer.h"

#include <filesystem>
#include <fstream>

namespace art {

namespace {

cairo_surface_t* drawFrame(const FrameSpec& spec, int pixelScale, const Painter& painter,
                           const Fonts& fonts) {
    cairo_surface_t* surface = cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, spec.width * pixelScale, spec.height * pixelScale);
    cairo_t* cr = cairo_create(surface);
    // Painters draw in unscaled units: a 40 x 20 frame at pixelScale 2 gets an 80 x 40 surface,
    // while its canvas still says 40 x 20.
    cairo_scale(cr, pixelScale, pixelScale);
    cairo_font_options_t* options = cairo_font_options_create();
    // Hinting fits glyphs to the pixel grid, which would make text shapes and spacing differ
    // between pixel scales.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    Canvas canvas{cr,
                  surface,
                  static_cast<double>(spec.width),
                  static_cast<double>(spec.height),
                  static_cast<double>(pixelScale),
                  spec.name,
                  hashName(spec.name.c_str()),
                  &fonts};
    painter(canvas);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    // The caller owns the surface and must destroy it.
    return surface;
}

bool writeText(const std::filesystem::path& path, const std::string& text) {
    // Binary mode keeps Windows from turning line feeds into CR LF pairs.
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

} // namespace

SheetResult buildSheet(const SheetJob& job, const PainterRegistry& painters, const Fonts& fonts) {
    SheetResult result;
    std::vector<Rect> sizes;
    for (const auto& f : job.frames)
        sizes.push_back({0, 0, f.width * job.pixelScale, f.height * job.pixelScale});
    const auto packing = packShelves(sizes, kMaxSheetSide, kFramePadding);
    if (!packing) {
        result.error = "sheet " + job.sheet + " does not fit in " + std::to_string(kMaxSheetSide);
        return result;
    }
    cairo_surface_t* sheet =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, packing->width, packing->height);
    cairo_t* cr = cairo_create(sheet);
    // SOURCE copies a frame's colour and alpha as they are instead of blending them with the
    // sheet.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    std::vector<PlacedFrame> placed;
    for (size_t i = 0; i < job.frames.size(); ++i) {
        const Painter* painter = painters.find(job.frames[i].name);
        if (!painter) {
            result.error = "no painter for " + job.frames[i].name;
            // Breaks rather than returns, so that the context and the sheet are still released
            // below.
            break;
        }
        cairo_surface_t* frame = drawFrame(job.frames[i], job.pixelScale, *painter, fonts);
        const Rect& r = packing->rects[i];
        cairo_set_source_surface(cr, frame, r.x, r.y);
        cairo_rectangle(cr, r.x, r.y, r.w, r.h);
        cairo_fill(cr);
        cairo_surface_destroy(frame);
        placed.push_back({job.frames[i].name, r});
    }
    cairo_destroy(cr);
    if (result.error.empty()) {
        const std::filesystem::path dir(job.directory);
        std::error_code ec;
        // ec keeps this call from throwing; a directory that could not be made shows up as a
        // failed write below.
        std::filesystem::create_directories(dir, ec);
        const auto png = dir / "sheet.png", plist = dir / "sheet.plist";
        if (!writePng(sheet, png.string()) ||
            !writeText(plist, sheetPlist(placed, packing->width, packing->height))) {
            result.error = "cannot write " + dir.string();
        } else {
            result.ok = true;
            result.bytes = static_cast<long>(std::filesystem::file_size(png) +
                                             std::filesystem::file_size(plist));
        }
    }
    cairo_surface_destroy(sheet);
    return result;
}

} // namespace art
