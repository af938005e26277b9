/*
 * Draws the frames of one texture as a page of labelled thumbnails, up to six in a row, and writes
 * the page as a PNG. For each frame the page loop works out a cell, has the frame cut from the
 * texture, turned upright and shrunk to fit, and then writes its name and size below. The helpers
 * draw on the same cairo context, so colours and font settings carry over from one call to the
 * next unless saved and restored.
 */
#include "pages.h"

#include <algorithm>
#include <cmath>

namespace gallery {

namespace {

constexpr int kThumb = 200; // the longest side a frame is shown at
constexpr int kCell = 224;  // thumbnail box plus margins
constexpr int kLabel = 34;  // room for the name under the thumbnail
constexpr int kColumns = 6;
constexpr int kHeader = 56;

// Shows through wherever the frame is transparent. The last squares may reach past the box and are
// cut by the clip: a width of 20 gets three columns of 8.
void checkerboard(cairo_t* cr, double x, double y, double w, double h) {
    const double square = 8;
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int row = 0; row * square < h; ++row)
        for (int col = 0; col * square < w; ++col) {
            const double v = (row + col) % 2 ? 0.42 : 0.55;
            cairo_set_source_rgb(cr, v, v, v);
            cairo_rectangle(cr, x + col * square, y + row * square, square, square);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

void drawFrame(cairo_t* cr, cairo_surface_t* texture, const SheetFrame& f, double x, double y) {
    // The frame's w and h measure it as it lies in the texture, so a rotated frame is shown with
    // them swapped.
    const int shownW = f.rotated ? f.h : f.w, shownH = f.rotated ? f.w : f.h;
    // Shrinks but never enlarges: a 400x100 frame gets 0.5, a 50x50 frame stays at 1.
    const double scale = std::min(1.0, static_cast<double>(kThumb) / std::max(shownW, shownH));
    const double w = shownW * scale, h = shownH * scale;
    const double left = x + (kCell - w) / 2, top = y + (kCell - h) / 2;
    checkerboard(cr, left, top, w, h);
    cairo_save(cr);
    cairo_translate(cr, left, top);
    cairo_scale(cr, scale, scale);
    if (f.rotated) { // stored clockwise: turn it back
        // The quarter turn alone would put the frame above the box; the shift by shownH brings it
        // back, so the stored corner (f.w, 0) lands on (0, 0).
        cairo_translate(cr, 0, shownH);
        cairo_rotate(cr, -M_PI / 2);
    }
    // The clip keeps neighbouring frames of the texture out, and the negative offset below moves
    // this frame's corner to the origin.
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, texture, -f.x, -f.y);
    // The filter belongs to the current source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_set_line_width(cr, 1);
    // Half a pixel outwards, a line of width 1 runs around the thumbnail without covering its
    // edge.
    cairo_rectangle(cr, left - 0.5, top - 0.5, w + 1, h + 1);
    cairo_stroke(cr);
}

void caption(cairo_t* cr, const std::string& text, double centreX, double baseline, double size) {
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // Text wider than the cell less 8 is shrunk: an advance of 432 against 216 halves the size.
    // The floor of 1 avoids dividing by zero for empty text, and the text is measured again
    // because its width has changed.
    const double fit = std::min(1.0, (kCell - 8) / std::max(1.0, e.x_advance));
    cairo_set_font_size(cr, size * fit);
    cairo_text_extents(cr, text.c_str(), &e);
    cairo_move_to(cr, centreX - e.x_advance / 2, baseline);
    cairo_show_text(cr, text.c_str());
}

} // namespace

bool writeContactSheet(const Sheet& sheet, const std::string& title, const PageFonts& fonts,
                       const std::string& pngPath) {
    cairo_surface_t* texture = cairo_image_surface_create_from_png(sheet.texture.c_str());
    if (cairo_surface_status(texture) != CAIRO_STATUS_SUCCESS) {
        // Cairo reports failure through a surface in an error state rather than a null pointer, so
        // it is released here as well.
        cairo_surface_destroy(texture);
        return false;
    }
    const int count = static_cast<int>(sheet.frames.size());
    // At least one column keeps the divisions valid for an empty sheet, which gets a header and no
    // rows. Eight frames give 6 columns and (8 + 5) / 6 = 2 rows.
    const int columns = std::max(1, std::min(kColumns, count));
    const int rows = (count + columns - 1) / columns;
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * kCell,
                                                       kHeader + rows * (kCell + kLabel));
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.17, 0.18, 0.22);
    cairo_paint(cr);
    cairo_set_font_face(cr, fonts.label);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_set_font_size(cr, 24);
    cairo_move_to(cr, 12, 36);
    const std::string heading = title + "   " + std::to_string(count) + " frames, texture " +
                                std::to_string(sheet.width) + "x" + std::to_string(sheet.height);
    cairo_show_text(cr, heading.c_str());
    for (int i = 0; i < count; ++i) {
        const SheetFrame& f = sheet.frames[i];
        const double x = (i % columns) * kCell, y = kHeader + (i / columns) * (kCell + kLabel);
        drawFrame(cr, texture, f, x, y);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.9);
        caption(cr, f.name, x + kCell / 2.0, y + kCell + 12, 15);
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        caption(cr, std::to_string(f.w) + "x" + std::to_string(f.h), x + kCell / 2.0,
                y + kCell + 29, 12);
    }
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(page, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    cairo_surface_destroy(texture);
    return ok;
}

} // namespace gallery
