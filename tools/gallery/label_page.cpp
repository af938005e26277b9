/*
 * Paints one page with the same block of sample text for two fonts, one below the other. Each
 * block returns the height at which it ended, and the page uses that to place the next one.
 */
#include "pages.h"

namespace gallery {

namespace {

const char* const kSamples[] = {
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "abcdefghijklmnopqrstuvwxyz 0123456789 !?%&.,:;'()-",
    "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ",
    "абвгдеёжзийклмнопрстуфхцчшщъыьэюя",
    "You won! Play again?   Вы выиграли! Ещё раз?",
};

// The game's caption look: a coloured fill inside a darker outline of the given width.
void outlined(cairo_t* cr, const char* text, double x, double y, double outline, double r, double g,
              double b) {
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_source_rgb(cr, 0, 0, 0.25);
    // Keeps the path, which the fill below still needs.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
}

double fontBlock(cairo_t* cr, cairo_font_face_t* face, const char* fontName,
                 cairo_font_face_t* heading, double y) {
    cairo_set_font_face(cr, heading);
    cairo_set_font_size(cr, 22);
    cairo_set_source_rgb(cr, 0.7, 0.85, 1);
    cairo_move_to(cr, 20, y);
    cairo_show_text(cr, fontName);
    y += 16;
    cairo_set_font_face(cr, face);
    for (double size : {18.0, 28.0}) {
        for (const char* line : kSamples) {
            // y is the baseline of the next line, so it advances before the text is drawn: 24.3
            // for size 18 and 37.8 for size 28.
            y += size * 1.35;
            cairo_set_font_size(cr, size);
            cairo_set_source_rgb(cr, 1, 1, 1);
            cairo_move_to(cr, 20, y);
            cairo_show_text(cr, line);
        }
        y += 10;
    }
    cairo_set_font_size(cr, 44);
    y += 56;
    outlined(cr, "Ваш ход  Your move", 20, y, 3, 1.0, 0.66, 0.0);
    y += 56;
    outlined(cr, "VavIraZav  ВавИраЗав", 20, y, 2, 1.0, 1.0, 0.0);
    return y + 40;
}

} // namespace

bool writeLabelPage(const PageFonts& fonts, const std::string& pngPath) {
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1100, 1120);
    cairo_t* cr = cairo_create(page);
    cairo_set_source_rgb(cr, 0.15, 0.2, 0.3);
    cairo_paint(cr);
    // A block takes 498.5 in height with the present samples. The first runs from 40 to 538.5 and
    // the second from 558.5 to 1057, which fits the page height of 1120; more samples or sizes
    // need a taller page.
    double y = fontBlock(cr, fonts.comic, "comic.ttf", fonts.label, 40);
    fontBlock(cr, fonts.arial, "arial.ttf", fonts.label, y + 20);
    cairo_destroy(cr);
    const bool ok = cairo_surface_write_to_png(page, pngPath.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(page);
    return ok;
}

} // namespace gallery
