/*
 * Loads the sheets of one resolution folder into two maps and paints single frames from them by
 * name. The texture map owns the cairo surfaces, which the destructor frees, while the frame
 * entries only borrow them. Both size and draw look a frame up by name and return false when it is
 * unknown.
 */
#include "frame_atlas.h"

#include <cmath>
#include <filesystem>

namespace gallery {

FrameAtlas::~FrameAtlas() {
    for (auto& [path, texture] : m_textures) cairo_surface_destroy(texture);
}

bool FrameAtlas::load(const std::string& resolutionFolder, std::string& error) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(resolutionFolder, ec)) {
        Sheet sheet;
        // Plain files and folders without a readable sheet are skipped. Such a skip can leave a
        // message in error although the load succeeds, so callers must go by the result.
        if (!entry.is_directory() || !readSheet(entry.path().string(), sheet, error)) continue;
        cairo_surface_t* texture = cairo_image_surface_create_from_png(sheet.texture.c_str());
        if (cairo_surface_status(texture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(texture);
            error = "cannot read " + sheet.texture;
            return false;
        }
        m_textures[sheet.texture] = texture;
        for (const auto& f : sheet.frames) m_frames[f.name] = {texture, f};
    }
    if (m_frames.empty()) error = "no sheets in " + resolutionFolder;
    return !m_frames.empty();
}

bool FrameAtlas::size(const std::string& frame, double& w, double& h) const {
    const auto it = m_frames.find(frame);
    if (it == m_frames.end()) return false;
    const SheetFrame& f = it->second.frame;
    // A frame stored turned as 20x50 stands upright as 50x20.
    w = f.rotated ? f.h : f.w;
    h = f.rotated ? f.w : f.h;
    return true;
}

bool FrameAtlas::draw(cairo_t* cr, double screenHeight, const std::string& frame,
                      const Sprite& s) const {
    const auto it = m_frames.find(frame);
    if (it == m_frames.end()) return false;
    const SheetFrame& f = it->second.frame;
    double w = 0, h = 0;
    size(frame, w, h);
    cairo_save(cr);
    cairo_translate(cr, s.x, screenHeight - s.y);
    cairo_rotate(cr, s.rotation * M_PI / 180);
    cairo_scale(cr, s.scaleX * (s.flipX ? -1 : 1), s.scaleY);
    // Moves the origin from the anchor to the frame's top left corner. anchorY counts upwards, so
    // 1 is the top edge and gives no vertical shift.
    cairo_translate(cr, -s.anchorX * w, -(1 - s.anchorY) * h);
    if (f.rotated) {
        // Turns a stored frame back upright: its left edge becomes the bottom edge, hence the
        // shift down by h first.
        cairo_translate(cr, 0, h);
        cairo_rotate(cr, -M_PI / 2);
    }
    cairo_rectangle(cr, 0, 0, f.w, f.h);
    cairo_clip(cr);
    cairo_set_source_surface(cr, it->second.texture, -f.x, -f.y);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, s.opacity);
    cairo_restore(cr);
    return true;
}

} // namespace gallery
