/*
 * Draws on a cairo context at two levels: vector helpers that lay a path and fill or stroke it,
 * and pixel helpers that work on surface bytes directly. Shadows, glows and chalk share one route:
 * maskOf renders a shape's coverage into a small A8 surface in device pixels, the caller blurs or
 * thins those bytes, and paintMask tints them onto the canvas. Hand-drawn strokes begin with
 * resample, which makes the points dense, then wobble, which pushes them sideways by seeded noise,
 * so the same seed repeats the same line. Existing pixels are read after a cairo flush and marked
 * dirty after writing, or cairo could miss the change.
 */
#include "draw_kit.h"

#include <algorithm>
#include <cmath>

namespace art::kit {

// Splits 0xRRGGBB into channels in 0..1 and ignores higher bits: 0x3A2418 gives 58, 36 and 24 over
// 255, about 0.23, 0.14 and 0.09.
Rgb hex(uint32_t rgb) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Plain linear blend with no clamp on t: 0.2 towards 1 at t = 0.25 gives 0.4, while a t outside
// 0..1 overshoots the two colours.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb lighter(Rgb c, double t) {
    return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
    return mix(c, {0, 0, 0}, t);
}

void colour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Capping the radius at half the shorter side keeps opposite corner arcs from overlapping; a
    // 22 by 8 box asked for radius 20 gets 4.
    r = std::min({r, w / 2, h / 2});
    // Without a new sub-path, cairo_arc would join the shape to the current point with a line. The
    // straight edges below come from that same joining between the corner arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

void circle(cairo_t* cr, double x, double y, double r) {
    // Starting a sub-path lets callers collect several circles in one path, with no lines between
    // them, and paint them together.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
}

void fillLinear(cairo_t* cr, Pt from, Pt to, Rgb a, Rgb b, double alphaA, double alphaB) {
    cairo_pattern_t* p = cairo_pattern_create_linear(from.x, from.y, to.x, to.y);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, alphaA);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, alphaB);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context keeps its own reference while the pattern is its source, so this gives up just
    // the one held here.
    cairo_pattern_destroy(p);
}

// Both gradient circles share a centre and the inner one has radius 0. Parts of the path beyond
// `radius` keep the outer colour, since cairo pads gradients by default.
void fillRadial(cairo_t* cr, Pt centre, double radius, Rgb inner, Rgb outer, double alphaIn,
                double alphaOut) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alphaIn);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alphaOut);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

namespace {

// Averages one row or column in place with a running sum, so the cost doesn't grow with the
// radius. `step` is 1 for a row and the stride for a column; `count` must be at least 1. With
// radius 1, the values 0, 0, 90, 0, 0 become 0, 30, 30, 30, 0.
void boxBlurLine(uint8_t* data, int count, int step, int radius, std::vector<int>& scratch) {
    scratch.assign(count, 0);
    // The window still needs old values after their places have been overwritten, so it reads from
    // this copy.
    for (int i = 0; i < count; ++i) scratch[i] = data[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Positions past either end repeat the edge value, so the divisor can stay the full window
    // size everywhere.
    for (int i = -radius; i <= radius; ++i) sum += scratch[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        data[i * step] = static_cast<uint8_t>(sum / window);
        // Moving from i to i + 1 gains the sample at i + radius + 1 and loses the one at i -
        // radius.
        sum += scratch[std::clamp(i + radius + 1, 0, count - 1)];
        sum -= scratch[std::clamp(i - radius, 0, count - 1)];
    }
}

void blurAlpha(cairo_surface_t* mask, double radius) {
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    // Three box passes approximate a Gaussian, and each spreads by r pixels. A radius of 6 gives r
    // = 4, a window of 9 and a total reach of 12 pixels.
    const int r = std::max(1, static_cast<int>(std::lround(radius / 1.7)));
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) boxBlurLine(data + y * stride, w, 1, r, scratch);
        for (int x = 0; x < w; ++x) boxBlurLine(data + x, h, stride, r, scratch);
    }
    cairo_surface_mark_dirty(mask);
}

// A mask of the shape in device pixels, covering only the shape's bounding box widened by `margin`
// device pixels, so shadows and glows on big pictures stay cheap. `left`/`top` give its place. A
// shape that strokes itself gives its box in user units (`strokedBox`), since it leaves no path.
cairo_surface_t* maskOf(Canvas& c, const PathFn& path, double dx, double dy, double margin,
                        int& left, int& top, const double* strokedBox = nullptr) {
    cairo_matrix_t m;
    cairo_get_matrix(c.cr, &m);
    // Path extents don't depend on the surface size, so a single pixel is enough to measure the
    // shape under the canvas's own matrix.
    cairo_surface_t* probe = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* pc = cairo_create(probe);
    cairo_set_matrix(pc, &m);
    cairo_translate(pc, dx, dy);
    path(pc);
    double x1, y1, x2, y2;
    cairo_fill_extents(pc, &x1, &y1, &x2, &y2);
    // A path function that strokes has already used up its path, so the measured extents say
    // nothing about it and the given box replaces them.
    if (strokedBox) {
        x1 = strokedBox[0], y1 = strokedBox[1], x2 = strokedBox[2], y2 = strokedBox[3];
    }
    // Under a rotation the device bounds can come from any corner of the user-space box, so the
    // four are transformed and their minimum and maximum taken.
    double lo[2] = {1e9, 1e9}, hi[2] = {-1e9, -1e9};
    for (const auto& [ux, uy] :
         {std::pair{x1, y1}, std::pair{x2, y1}, std::pair{x1, y2}, std::pair{x2, y2}}) {
        double px = ux, py = uy;
        cairo_user_to_device(pc, &px, &py);
        lo[0] = std::min(lo[0], px), lo[1] = std::min(lo[1], py);
        hi[0] = std::max(hi[0], px), hi[1] = std::max(hi[1], py);
    }
    cairo_destroy(pc);
    cairo_surface_destroy(probe);
    const int surfaceW = cairo_image_surface_get_width(c.surface);
    const int surfaceH = cairo_image_surface_get_height(c.surface);
    // The box is cut to the canvas, and right and bottom can't fall below left and top. A shape
    // wholly outside ends with zero width or height, which the creation below raises to one pixel.
    left = std::clamp(static_cast<int>(std::floor(lo[0] - margin)), 0, surfaceW);
    top = std::clamp(static_cast<int>(std::floor(lo[1] - margin)), 0, surfaceH);
    const int right = std::clamp(static_cast<int>(std::ceil(hi[0] + margin)), left, surfaceW);
    const int bottom = std::clamp(static_cast<int>(std::ceil(hi[1] + margin)), top, surfaceH);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, std::max(1, right - left),
                                                       std::max(1, bottom - top));
    // The offset puts canvas pixel (left, top) at the mask's first pixel, so the path can be drawn
    // with the unchanged canvas matrix.
    cairo_surface_set_device_offset(mask, -left, -top);
    cairo_t* mc = cairo_create(mask);
    cairo_set_matrix(mc, &m);
    cairo_translate(mc, dx, dy);
    path(mc);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    // paintMask places the mask by left and top itself; keeping the offset would shift it twice.
    // The caller owns the returned surface and has to destroy it.
    cairo_surface_set_device_offset(mask, 0, 0);
    return mask;
}

void paintMask(Canvas& c, cairo_surface_t* mask, int left, int top, Rgb tint, double alpha) {
    cairo_save(c.cr);
    // The mask is already in device pixels, so the canvas scale is dropped for this one call;
    // otherwise it would be enlarged again at pixelScale 2.
    cairo_identity_matrix(c.cr);
    colour(c.cr, tint, alpha);
    cairo_mask_surface(c.cr, mask, left, top);
    cairo_restore(c.cr);
}

// Depends on nothing but its arguments, so pixels may be visited in any order. y enters above bit
// 32, and the right shifts bring it down to the low bits that callers use.
uint64_t pixelHash(uint64_t seed, int x, int y) {
    uint64_t h = seed ^ (static_cast<uint64_t>(x) * 0x9E3779B1u) ^ (static_cast<uint64_t>(y) << 32);
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 32;
    return h;
}

// Points along a polyline every `step` units.
std::vector<Pt> resample(const std::vector<Pt>& points, double step) {
    std::vector<Pt> out;
    if (points.empty()) return out;
    out.push_back(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const Pt a = points[i - 1], b = points[i];
        const double len = std::hypot(b.x - a.x, b.y - a.y);
        // Rounding up keeps the spacing at or below `step` and keeps the original corners: a
        // segment 2.5 long with step 1 becomes 3 pieces of about 0.83. A repeated point has length
        // 0 and still yields one point.
        const int n = std::max(1, static_cast<int>(std::ceil(len / step)));
        for (int k = 1; k <= n; ++k)
            out.push_back({a.x + (b.x - a.x) * k / n, a.y + (b.y - a.y) * k / n});
    }
    return out;
}

// Moves points sideways by smooth noise, so straight lines look drawn by hand.
std::vector<Pt> wobble(const std::vector<Pt>& points, double amount, double wavelength,
                       uint64_t seed) {
    std::vector<Pt> out = points;
    // Noise is looked up by distance along the line, so `wavelength` is in canvas units however
    // densely the points lie.
    double travelled = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (i > 0)
            travelled += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        // The direction at a point runs from its previous to its next neighbour, and at the ends
        // from the point itself. It is read from `points`, not `out`, so earlier moves don't bend
        // later normals.
        const size_t a = i == 0 ? 0 : i - 1, b = std::min(points.size() - 1, i + 1);
        double nx = -(points[b].y - points[a].y), ny = points[b].x - points[a].x;
        const double len = std::hypot(nx, ny);
        // Coinciding neighbours give no direction; the normal stays zero and the point is left
        // where it was.
        if (len > 0) {
            nx /= len;
            ny /= len;
        }
        // Noise is centred on 0.5: a value of 0.75 with amount 2 moves the point by 1 unit.
        const double offset = (valueNoise(travelled / wavelength, 0.5, seed) - 0.5) * 2 * amount;
        out[i] = {points[i].x + nx * offset, points[i].y + ny * offset};
    }
    return out;
}

} // namespace

void softShadow(Canvas& c, const PathFn& path, double dx, double dy, double blur, double alpha,
                Rgb tint) {
    int left = 0, top = 0;
    const double radius = blur * c.pixelScale;
    // The margin leaves room for the blur to fade out. A blur of 3 at pixelScale 2 gives radius 6,
    // which reaches 12 pixels inside a margin of 14.
    cairo_surface_t* mask = maskOf(c, path, dx, dy, radius * 2 + 2, left, top);
    blurAlpha(mask, radius);
    paintMask(c, mask, left, top, tint, alpha);
    cairo_surface_destroy(mask);
}

void glow(Canvas& c, const PathFn& path, double blur, Rgb tint, double alpha) {
    softShadow(c, path, 0, 0, blur, alpha, tint);
}

// Positions are pixel centres: at pixelScale 2 the first two columns are at 0.25 and 0.75. The
// bytes are written past cairo, so its transform and clip have no effect, and colour bytes mustn't
// exceed alpha.
void shadePixels(Canvas& c, const std::function<void(double x, double y, uint8_t* px)>& shade) {
    cairo_surface_flush(c.surface);
    uint8_t* data = cairo_image_surface_get_data(c.surface);
    const int w = cairo_image_surface_get_width(c.surface);
    const int h = cairo_image_surface_get_height(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            shade((x + 0.5) / c.pixelScale, (y + 0.5) / c.pixelScale, data + y * stride + 4 * x);
    cairo_surface_mark_dirty(c.surface);
}

void shadeSmooth(Canvas& c, bool wraps,
                 const std::function<void(double x, double y, uint8_t* px)>& shade) {
    // The field has one pixel per canvas unit, rounded up to cover a fractional size; the
    // context's own scale then enlarges it.
    const int w = static_cast<int>(std::ceil(c.w)), h = static_cast<int>(std::ceil(c.h));
    cairo_surface_t* field = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    uint8_t* data = cairo_image_surface_get_data(field);
    const int stride = cairo_image_surface_get_stride(field);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) shade(x + 0.5, y + 0.5, data + y * stride + 4 * x);
    cairo_surface_mark_dirty(field);
    cairo_save(c.cr);
    cairo_set_source_surface(c.cr, field, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c.cr), CAIRO_FILTER_BILINEAR);
    // Smoothing at a border needs samples from beyond it: repeating takes them from the opposite
    // edge, padding from the nearest edge pixel.
    cairo_pattern_set_extend(cairo_get_source(c.cr),
                             wraps ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    // SOURCE replaces what is on the canvas, alpha included, so this belongs before anything that
    // should stay visible.
    cairo_set_operator(c.cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(c.cr);
    cairo_restore(c.cr);
    cairo_surface_destroy(field);
}

void grain(Canvas& c, double amount, uint64_t salt) {
    cairo_surface_flush(c.surface);
    uint8_t* data = cairo_image_surface_get_data(c.surface);
    const int w = cairo_image_surface_get_width(c.surface);
    const int h = cairo_image_surface_get_height(c.surface);
    const int stride = cairo_image_surface_get_stride(c.surface);
    const uint64_t seed = c.seed ^ salt;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* px = data + y * stride + 4 * x;
            if (px[3] == 0) continue;
            // One grain per low-resolution pixel, so both resolutions show the same texture.
            const int gx = static_cast<int>(x / c.pixelScale),
                      gy = static_cast<int>(y / c.pixelScale);
            const double n = static_cast<double>(pixelHash(seed, gx, gy) & 0xFFFF) / 65535.0 - 0.5;
            // Bytes are premultiplied, so the change scales with alpha: amount 0.1 gives at most
            // 13 steps at alpha 255 and 6 at alpha 128. The clamp below keeps colour from
            // exceeding alpha.
            const int delta = static_cast<int>(std::lround(n * amount * px[3]));
            for (int k = 0; k < 3; ++k)
                px[k] = static_cast<uint8_t>(std::clamp(px[k] + delta, 0, static_cast<int>(px[3])));
        }
    cairo_surface_mark_dirty(c.surface);
}

std::vector<Pt> ellipsePoints(Pt centre, double rx, double ry, double startAngle, double sweep,
                              double step) {
    // The larger radius stands in for the true arc length. A full circle of radius 10 with step 2
    // gives 31 segments and 32 points, the last on top of the first; short arcs still get 8
    // segments.
    const double length = std::abs(sweep) * std::max(rx, ry);
    const int n = std::max(8, static_cast<int>(length / step));
    std::vector<Pt> out;
    for (int i = 0; i <= n; ++i) {
        const double a = startAngle + sweep * i / n;
        out.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return out;
}

void polyline(cairo_t* cr, const std::vector<Pt>& points) {
    if (points.empty()) return;
    cairo_move_to(cr, points.front().x, points.front().y);
    for (size_t i = 1; i < points.size(); ++i) cairo_line_to(cr, points[i].x, points[i].y);
}

void lineStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width, double alpha) {
    cairo_t* cr = c.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    polyline(cr, points);
    colour(cr, ink, alpha);
    cairo_stroke(cr);
}

// Needs at least one point, since the ends of the core are read for the ink blots.
void penStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width, uint64_t seed) {
    cairo_t* cr = c.cr;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const auto core = wobble(resample(points, 1.0), width * 0.25, 9.0, seed);
    // Both passes are drawn opaque into a group that is blended once at 0.9, so the line doesn't
    // darken where it crosses itself.
    cairo_push_group(cr);
    polyline(cr, core);
    colour(cr, ink);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    polyline(cr, wobble(core, width * 0.45, 5.0, seed + 1));
    colour(cr, darker(ink, 0.25));
    cairo_set_line_width(cr, width * 0.45);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.9);
    // A little ink gathers where the pen touches down and lifts off.
    for (const Pt p : {core.front(), core.back()}) {
        circle(cr, p.x, p.y, width * 0.62);
        colour(cr, darker(ink, 0.2), 0.75);
        cairo_fill(cr);
    }
}

void chalkStroke(Canvas& c, const std::vector<Pt>& points, Rgb tint, double width, uint64_t seed) {
    const auto core = wobble(resample(points, 1.0), width * 0.18, 14.0, seed);
    // A stroke leaves no path to measure, so its box is built here, widened by a full width on
    // each side for the line's thickness and the shifted second line.
    double box[4] = {1e9, 1e9, -1e9, -1e9};
    for (const Pt p : core) {
        box[0] = std::min(box[0], p.x - width), box[1] = std::min(box[1], p.y - width);
        box[2] = std::max(box[2], p.x + width), box[3] = std::max(box[3], p.y + width);
    }
    int left = 0, top = 0;
    cairo_surface_t* mask = maskOf(
        c,
        [&](cairo_t* mc) {
            // maskOf runs this twice, first on its probe and then on the real mask, so it sets up
            // its own line style each time.
            cairo_set_line_cap(mc, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(mc, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(mc, width);
            polyline(mc, core);
            cairo_stroke(mc);
            cairo_set_line_width(mc, width * 0.35);
            polyline(mc, wobble(core, width * 0.45, 6.0, seed + 3));
            cairo_stroke(mc);
            cairo_new_path(mc);
        },
        0, 0, 2, left, top, box);
    cairo_surface_flush(mask);
    uint8_t* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask), h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t& a = data[y * stride + x];
            if (a == 0) continue;
            // Coarse patches are sampled in canvas units and keep their size at both resolutions,
            // while the fine speckle is picked per device pixel.
            const double ux = (x + left) / c.pixelScale, uy = (y + top) / c.pixelScale;
            const double coarse = valueNoise(ux * 0.7, uy * 0.7, seed);
            const double fine =
                static_cast<double>(pixelHash(seed, x + left, y + top) & 0xFF) / 255.0;
            // A mix below 0.16 wipes the pixel out and one above about 0.58 keeps it whole; 0.5
            // for both noises keeps about 0.82.
            const double keep = std::clamp((0.55 * coarse + 0.45 * fine - 0.16) * 2.4, 0.0, 1.0);
            a = static_cast<uint8_t>(a * keep);
        }
    cairo_surface_mark_dirty(mask);
    paintMask(c, mask, left, top, tint, 0.92);
    cairo_surface_destroy(mask);
}

void brushStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width,
                 const std::function<double(double t)>& press, uint64_t seed) {
    const auto core = wobble(resample(points, 0.8), width * 0.06, 20.0, seed);
    // One point would make the division for t below 0 / 0. Leaving here also comes before the
    // group is pushed, so push and pop stay paired.
    if (core.size() < 2) return;
    cairo_t* cr = c.cr;
    Rng rng(seed);
    cairo_push_group(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int bristles = 9;
    for (int j = -bristles; j <= bristles; ++j) {
        const double f = static_cast<double>(j) / bristles;
        // Outer bristles run dry first, leaving the streaky tail of a real brush.
        const double dryAt =
            1.0 - rng.uniform() * 0.35 * std::abs(f) - (rng.uniform() < 0.15 ? 0.2 : 0.0);
        // With draws between 0 and 1, the centre bristle ends at 1 or 0.8, while an outermost one
        // may stop as early as 0.45.
        std::vector<Pt> line;
        for (size_t i = 0; i < core.size(); ++i) {
            const double t = static_cast<double>(i) / static_cast<double>(core.size() - 1);
            if (t > dryAt) break;
            const size_t a = i == 0 ? 0 : i - 1, b = std::min(core.size() - 1, i + 1);
            double nx = -(core[b].y - core[a].y), ny = core[b].x - core[a].x;
            const double len = std::max(1e-9, std::hypot(nx, ny));
            // Pressure spreads the bristles rather than thickening them: at width 20 and press 0.5
            // the outermost run 5 units either side of the core.
            const double half = 0.5 * width * press(t);
            line.push_back({core[i].x + nx / len * f * half, core[i].y + ny / len * f * half});
        }
        if (line.size() < 2) continue;
        polyline(cr, line);
        colour(cr, ink, 0.55 + 0.45 * (1 - std::abs(f)));
        cairo_set_line_width(cr, width / bristles * 1.2);
        cairo_stroke(cr);
    }
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.95);
}

void grooveStroke(Canvas& c, const std::vector<Pt>& points, Rgb sand, double width, uint64_t seed) {
    cairo_t* cr = c.cr;
    const auto core = wobble(resample(points, 1.0), width * 0.2, 16.0, seed);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Each pass strokes the same core, shifted by a translation that is undone afterwards. The
    // calls go from widest to narrowest, so later ones leave the earlier ones showing at the
    // edges; at width 10 the lit wall moves 2.2 units down and right, the shaded one 1.4 up and
    // left.
    auto pass = [&](double dx, double dy, double w, Rgb tint, double alpha) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        polyline(cr, core);
        colour(cr, tint, alpha);
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
        cairo_restore(cr);
    };
    pass(0, 0, width * 1.25, darker(sand, 0.12), 0.5);                          // the pushed-up rim
    pass(width * 0.22, width * 0.22, width * 0.8, lighter(sand, 0.45), 0.9);    // lit wall
    pass(-width * 0.14, -width * 0.14, width * 0.75, darker(sand, 0.42), 0.85); // shaded wall
    pass(0, 0, width * 0.42, darker(sand, 0.3), 0.9); // the bottom of the groove
}

void textPath(Canvas& c, cairo_font_face_t* face, double size, const char* text, double x,
              double baseline) {
    // This call also selects the face and size that cairo_text_path uses below, so it has to come
    // first. A width of 40 centred on x = 100 starts at 80.
    const double w = textWidth(c, face, size, text);
    cairo_move_to(c.cr, x - w / 2, baseline);
    cairo_text_path(c.cr, text);
}

// Returns the advance, not the width of the ink, and leaves the font set on the context.
double textWidth(Canvas& c, cairo_font_face_t* face, double size, const char* text) {
    cairo_set_font_face(c.cr, face);
    cairo_set_font_size(c.cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(c.cr, text, &e);
    return e.x_advance;
}

} // namespace art::kit
