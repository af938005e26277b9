/*
 * Draws the game's icon with cairo and writes it as a PNG. Measures are fractions of the side, so
 * one routine serves all sizes, and the small helpers only add outlines to the path, leaving the
 * stroke or fill to the caller. Later shapes paint over earlier ones: tile, board, marks.
 */
#include "app_icon.h"

#include <cairo.h>
#include <cmath>

namespace art {

namespace {

// The four corner arcs run clockwise from the top right, and cairo joins them with the straight
// sides. Starting a new sub-path keeps a line from being drawn from an earlier point.
void roundedSquare(cairo_t* cr, double x, double y, double side, double radius) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + side - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + side - radius, y + side - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + side - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Leaves two open strokes on the path, reaching `half` from the centre along both axes.
void cross(cairo_t* cr, double cx, double cy, double half) {
    cairo_move_to(cr, cx - half, cy - half);
    cairo_line_to(cr, cx + half, cy + half);
    cairo_move_to(cr, cx + half, cy - half);
    cairo_line_to(cr, cx - half, cy + half);
}

} // namespace

bool writeAppIcon(int size, const std::string& path) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    // If the surface could not be made, cairo turns the later calls into no-ops and the write at
    // the end reports the error, so there is no check here.
    cairo_t* cr = cairo_create(surface);
    const double s = size;
    // The tile: the menus' deep blue, lighter at the top.
    cairo_pattern_t* blue = cairo_pattern_create_linear(0, 0, 0, s);
    cairo_pattern_add_color_stop_rgb(blue, 0, 0.27, 0.45, 0.86);
    cairo_pattern_add_color_stop_rgb(blue, 1, 0.14, 0.25, 0.62);
    roundedSquare(cr, 0.04 * s, 0.04 * s, 0.92 * s, 0.2 * s);
    cairo_set_source(cr, blue);
    cairo_fill(cr);
    // The context holds its own reference to the pattern until another source is set.
    cairo_pattern_destroy(blue);
    // The board: two lines each way.
    const double left = 0.18 * s, cell = 0.64 * s / 3;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // The lower limit keeps the lines visible on tiny icons: at 16 pixels 0.045 x 16 is only 0.72,
    // so 1 is used.
    cairo_set_line_width(cr, std::max(1.0, 0.045 * s));
    // Only the two inner lines each way are drawn. The board spans 0.18 to 0.82 of the side, which
    // centres it.
    for (int i = 1; i <= 2; ++i) {
        cairo_move_to(cr, left + i * cell, left);
        cairo_line_to(cr, left + i * cell, left + 3 * cell);
        cairo_move_to(cr, left, left + i * cell);
        cairo_line_to(cr, left + 3 * cell, left + i * cell);
    }
    cairo_stroke(cr);
    // Cross, ring, cross on the diagonal: a won line.
    const auto centre = [&](int k) { return left + (k + 0.5) * cell; };
    // The middle cell's centre is 0.18 + 1.5 x 0.64 / 3 = 0.5 of the side, the middle of the tile.
    const double mark = std::max(1.5, 0.07 * s);
    cairo_set_line_width(cr, mark);
    cairo_set_source_rgb(cr, 1.0, 0.62, 0.15);
    cross(cr, centre(0), centre(0), 0.28 * cell);
    cross(cr, centre(2), centre(2), 0.28 * cell);
    cairo_stroke(cr);
    cairo_set_source_rgb(cr, 0.45, 0.9, 0.35);
    // The stroke before has emptied the path, so the ring starts without a line leading to it.
    cairo_arc(cr, centre(1), centre(1), 0.3 * cell, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const bool written = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    return written;
}

} // namespace art
