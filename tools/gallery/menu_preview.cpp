/*
 * Paints four menu screens straight on to one cairo page, each clipped to its own 540-point column
 * and given a fresh MenuScreen. The screen functions are pure layout: they read frame sizes,
 * derive scales and positions in points with y upwards, and draw from back to front, beginning
 * with a stretched background. writeMenuPreviews passes on the common button scale and turns the
 * frames a screen could not draw into error text and a false result, though the page is still
 * written.
 */
#include "menu_preview.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace gallery {

namespace {

// Holds references to the atlas and the fonts and a borrowed context, so all three must outlive
// it. It neither saves nor restores the context: the caller's shift and clip decide where the
// screen lands.
class MenuScreen {
public:
    MenuScreen(cairo_t* cr, const FrameAtlas& atlas, const PageFonts& fonts)
        : m_cr(cr), m_atlas(atlas), m_fonts(fonts) {}

    // Sizes are those of the unscaled frame; callers multiply by the sprite's scale themselves.
    double w(const std::string& f) const { return dims(f).first; }
    double h(const std::string& f) const { return dims(f).second; }
    void sprite(const std::string& frame, FrameAtlas::Sprite s) {
        if (!m_atlas.draw(m_cr, kH, frame, s)) m_missing.push_back(frame);
    }
    // Scales each axis by itself to fill the screen, so the picture's proportions are not kept.
    void stretch(const std::string& frame) {
        sprite(frame, {0, 0, 0, 0, kW / w(frame), kH / h(frame)});
    }
    // A caption the way the menus draw them: black text with a light outline, centred.
    void caption(const char* text, double x, double yUp, double size, double r = 0, double g = 0,
                 double b = 0, bool darkOutline = false) {
        cairo_set_font_face(m_cr, m_fonts.comic);
        cairo_set_font_size(m_cr, size);
        cairo_text_extents_t e;
        cairo_text_extents(m_cr, text, &e);
        // x and yUp name the middle of the text: the start moves left by half the advance, and the
        // baseline goes half the text height below the centre.
        cairo_move_to(m_cr, x - e.x_advance / 2, kH - yUp + e.height / 2);
        cairo_text_path(m_cr, text);
        cairo_set_line_join(m_cr, CAIRO_LINE_JOIN_ROUND);
        // Half of the stroke is covered by the fill, so 1 point of the light outline or 2 of the
        // dark one remain visible.
        cairo_set_line_width(m_cr, darkOutline ? 4 : 2);
        const double o = darkOutline ? 0 : 200.0 / 255;
        cairo_set_source_rgb(m_cr, o, o, o);
        cairo_stroke_preserve(m_cr);
        cairo_set_source_rgb(m_cr, r, g, b);
        cairo_fill(m_cr);
    }
    // addGameLogo: the logo across 60 % of the width with its subtitle under it.
    void gameLogo() {
        const double s = 0.6 * kW / w("logo");
        // Leaves a fifth of the logo's drawn height free above it. The subtitle shares the scale s
        // and hangs from the logo's lower edge.
        const double top = kH - 0.2 * s * h("logo");
        sprite("logo", {kW / 2, top, 0.5, 1, s, s});
        sprite("universe", {kW / 2, top - s * h("logo"), 0.5, 1, s, s});
    }
    void backButton(double scale) {
        // With its centre at 0.8 of its height, the button keeps 0.3 of its height clear of the
        // lower edge.
        const double y = scale * h("button_small") * 0.8;
        sprite("button_small", {kW / 2, y, 0.5, 0.5, scale, scale});
        caption("Back", kW / 2, y, 0.5 * h("button_small") * scale);
    }
    const std::vector<std::string>& missing() const { return m_missing; }

private:
    std::pair<double, double> dims(const std::string& frame) const {
        double fw = 1, fh = 1;
        m_atlas.size(frame, fw, fh);
        return {fw, fh};
    }
    cairo_t* m_cr;
    const FrameAtlas& m_atlas;
    const PageFonts& m_fonts;
    std::vector<std::string> m_missing;
};

void titleScreen(MenuScreen& m) {
    m.stretch("board-1");
    m.gameLogo();
    const double qs = 0.4 * kW / m.w("qorv_logo");
    m.sprite("qorv_logo", {0, 0, 0, 0, qs, qs});
    const double s = 0.3 * kW / m.w("button_small");
    const double pw = m.w("button_small"), ph = m.h("button_small");
    // The button is 162 points wide and its right margin 32.4. Its lower edge lies at twice that
    // margin, 64.8, and half its height is added to reach the centre.
    const double playY = 2 * 0.2 * s * pw + s * ph / 2;
    m.sprite("button_small", {kW - 0.2 * s * pw, playY, 1, 0.5, s, s});
    // The button is anchored at its right edge, so the caption steps back half a button width to
    // find the middle.
    m.caption("Play", kW - 0.2 * s * pw - s * pw / 2, playY, 0.5 * ph * s);
    m.sprite("button_credits",
             {kW - 1.5 * s * m.w("button_credits"), kH - 1.5 * s * m.h("button_credits"), 0.5, 0.5,
              s, s, 0, 100.0 / 255});
    // The caption and the sound icon hang on the play button's position and move with it.
    const double captionY = playY + 0.9 * s * ph;
    m.caption("Sound", kW - 0.2 * s * pw - 40, captionY, 0.04 * kH, 1, 1, 0, true);
    m.sprite("sound_on", {kW - 0.2 * s * pw - 82, captionY, 1, 0.5, s, s});
}

void boardMenu(MenuScreen& m, double buttonScale) {
    m.stretch("menu");
    m.gameLogo();
    const double sw = m.w("button_settings"), ss = 0.1 * kW / sw;
    // Drawn 54 points wide, while the margin is a quarter of the unscaled frame width; a larger
    // frame therefore moves the button inwards without enlarging it.
    m.sprite("button_settings", {kW - sw / 4, kH - sw / 4, 1, 1, ss, ss});
    const char* frames[] = {"button_board3x3", "button_board4x4", "button_board5x5",
                            "button_board6x6", "button_gomoku"};
    const char* labels[] = {"3x3", "4x4", "5x5", "6x6", "Go-Moku"};
    // computeRelatives(menu, vertical, 0.7, 0.1, centred) on unscaled heights.
    double sum = 0;
    for (const char* f : frames) sum += m.h(f);
    // One gap per button, cut to whole points. Five frames 100 high leave 672 - 500 = 172, so the
    // gap is 34.
    const double span = kH * 0.7, gap = static_cast<int>((span - sum) / 5);
    // The upper edge of the first button. Taking one gap off the span leaves none after the last
    // button: with the gap of 34, pos starts at 864 - (480 - 319) = 703.
    double pos = kH - kH * 0.1 - (kH / 2 - (span - gap) / 2);
    for (int i = 0; i < 5; ++i) {
        const double y = pos - m.h(frames[i]) / 2;
        m.sprite(frames[i], {kW / 2, y, 0.5, 0.5, buttonScale, buttonScale});
        // Moves the label right of the button's centre, twice as far on the Gomoku button.
        const double offset = i == 4 ? 0.1 : 0.05;
        m.caption(labels[i], kW / 2 + offset * m.w(frames[i]) * buttonScale, y,
                  0.5 * m.h(frames[i]) * buttonScale);
        // Steps by the unscaled height, as the gap was computed, so buttonScale changes the size
        // of the buttons but not their spacing.
        pos -= m.h(frames[i]) + gap;
    }
}

void opponentMenu(MenuScreen& m, double buttonScale) {
    m.stretch("menu");
    m.backButton(buttonScale);
    m.caption("Four in a row", kW / 2, kH - 0.05 * kH, 0.1 * kW, 1, 1, 1, true);
    const double sw = m.w("button_settings"), ss = 0.1 * kW / sw;
    m.sprite("button_settings", {kW - sw / 4, kH - sw / 4, 1, 1, ss, ss});
    // character_2 sets the scale for all twelve portraits. It comes out 105.6 points wide, a width
    // taken from the screen's height.
    const double g = 0.11 * kH / m.w("character_2"), ch = m.h("character_2");
    // Middle column and the two-player button laid out over 76 % of the height.
    std::vector<double> heights{ch, ch, ch, ch, m.h("button_big_2player")};
    double sum = 0;
    for (double v : heights) sum += v;
    const double span = kH * 0.76, gap = static_cast<int>((span - sum) / 5);
    double pos = kH - (kH / 2 - (span - gap) / 2);
    std::vector<double> rows;
    for (double v : heights) {
        // Keeps the centre of each row; rows[0] to rows[3] are for the portraits and rows[4] is
        // for the two-player button.
        rows.push_back(pos - v / 2);
        pos -= v + gap;
    }
    const double cw = g * m.w("character_2");
    // The centre of the right column, 423.12; the left one mirrors it at 116.88.
    const double side = kW / 2 + cw / 2 + 0.95 * cw;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col) {
            // Numbers run from left to right and then down, from 1 to 12: row 2, column 1 is
            // number 8.
            const int id = row * 3 + col + 1;
            const double x = col == 1 ? kW / 2 : col == 0 ? kW - side : side;
            m.sprite("character_" + std::to_string(id), {x, rows[row], 0.5, 0.5, g, g});
            m.caption(("No. " + std::to_string(id)).c_str(), x,
                      rows[row] - 0.45 * g * ch - 0.025 * kW, 0.05 * kW, 1, 1, 1, true);
        }
    const double bs = buttonScale;
    m.sprite("button_big_2player", {kW / 2, rows[4], 0.5, 0.5, bs, bs});
    m.caption("Two players", kW / 2 + 0.1 * m.w("button_big_2player") * bs, rows[4],
              0.5 * m.h("button_big_2player") * bs);
    const double top = rows[0] + 0.2 * m.h("character_3"),
                 bottom = rows[3] - 0.2 * m.h("character_3");
    // The bar is stretched to reach from a little above the centre of the first row to as far
    // below that of the fourth.
    const double barScale = (top - bottom) / m.h("difficulty_bar");
    m.sprite("difficulty_bar", {kW - m.w("difficulty_bar"), top, 0.5, 1, barScale, barScale});
}

void optionsMenu(MenuScreen& m, double buttonScale) {
    m.stretch("menu");
    m.gameLogo();
    m.backButton(buttonScale);
    const char* frames[] = {"button_big", "button_male", "button_big"};
    const char* labels[] = {"Statistics", "Avatar", "Sound on"};
    const double span = kH * 0.6;
    double sum = 0;
    for (const char* f : frames) sum += m.h(f);
    const double gap = static_cast<int>((span - sum) / 3);
    double pos = kH - (kH / 2 - (span - gap) / 2);
    for (int i = 0; i < 3; ++i) {
        // Makes the buttons 324 points wide whatever their frames measure; the vertical steps
        // still use unscaled heights.
        const double s = 0.6 * kW / m.w(frames[i]), y = pos - m.h(frames[i]) / 2;
        m.sprite(frames[i], {kW / 2, y, 0.5, 0.5, s, s});
        m.caption(labels[i], kW / 2 + (i == 1 ? 0.05 : 0) * m.w(frames[i]) * s, y,
                  0.5 * m.h(frames[i]) * s);
        pos -= m.h(frames[i]) + gap;
    }
}

} // namespace

bool writeMenuPreviews(const FrameAtlas& atlas, const PageFonts& fonts, const std::string& pngPath,
                       std::string& error) {
    // titleScreen takes no scale, so a lambda drops that argument to fit the common signature.
    const std::vector<std::function<void(MenuScreen&, double)>> screens{
        [](MenuScreen& m, double) { titleScreen(m); }, boardMenu, opponentMenu, optionsMenu};
    const int count = static_cast<int>(screens.size());
    cairo_surface_t* page = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(kW) * count, static_cast<int>(kH));
    cairo_t* pageCr = cairo_create(page);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        // Restoring after each screen removes both shift and clip. Otherwise the next clip would
        // be cut with the previous column, and nothing of the later screens would show.
        cairo_save(pageCr);
        cairo_translate(pageCr, i * kW, 0);
        cairo_rectangle(pageCr, 0, 0, kW, kH);
        cairo_clip(pageCr);
        MenuScreen m(pageCr, atlas, fonts);
        double bigWidth = 1, bigHeight = 1;
        atlas.size("button_big", bigWidth, bigHeight);
        // Makes button_big 216 points wide: a frame of 432 gives a scale of 0.5.
        screens[i](m, 0.4 * kW / bigWidth); // the global button scale the title screen sets
        for (const auto& frame : m.missing()) {
            error += (error.empty() ? "missing frames:" : "") + (" " + frame);
            ok = false;
        }
        cairo_restore(pageCr);
    }
    cairo_destroy(pageCr);
    // The write comes first in the condition, so the page is saved even when frames were missing.
    ok = cairo_surface_write_to_png(page, pngPath.c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(page);
    return ok;
}

} // namespace gallery
