/*
 * Reads board designs from XML, renders a sample match for each on a surface of its own, saves
 * that as a PNG and paints it at half scale into its column of a common page. Boards are first
 * joined to their piece designs by name; drawScreen then places the bars at the top and bottom and
 * fits the board into the room left between them. Positions are in points with y upwards, and
 * caption converts them for cairo itself. A missing frame does not stop the drawing: Screen
 * collects its name, and writeDesignPreviews reports it in the error text and returns false.
 */
#include "design_preview.h"

#include <algorithm>
#include <cmath>
#include <tinyxml.h>
#include <vector>

namespace gallery {

namespace {

// One board with the values taken over from its piece design. The defaults of dividers, pieces and
// win stay in force when no piece design has the board's piece name. Opacities and the pop colour
// are held as 0 to 1, although the file gives them as 0 to 255.
struct Design {
    std::string background, piece, logo, edge, central, lastMove;
    bool tiled = false;
    double scaleAdjust = 0.5, dividerOpacity = 1, lastMoveOpacity = 1;
    int decor = 0, dividers = 1, pieces = 1;
    double popR = 1, popG = 1, popB = 1;
    std::string win = "V-0";
};

// TinyXML returns null for an absent attribute, and a std::string must not be built from null, so
// absent and empty both come out as an empty string.
std::string attr(const TiXmlElement* e, const char* name) {
    const char* v = e->Attribute(name);
    return v ? v : "";
}

// The fallback covers an absent attribute only; text that does not start with a number gives 0
// through atof.
double number(const TiXmlElement* e, const char* name, double fallback) {
    const char* v = e->Attribute(name);
    return v ? std::atof(v) : fallback;
}

// Fails only when the file cannot be loaded or has no root element. A file without boards succeeds
// and leaves the list as it was.
bool readDesigns(const std::string& file, std::vector<Design>& designs, std::string& error) {
    TiXmlDocument doc;
    if (!doc.LoadFile(file.c_str()) || !doc.RootElement()) {
        error = "cannot read " + file;
        return false;
    }
    // These pointers belong to doc and are valid only while it lives, so the join below has to
    // happen inside this function. Collecting them first lets a piece design stand after the
    // boards that use it.
    std::vector<const TiXmlElement*> pieceDesigns;
    for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e;
         e = e->NextSiblingElement()) {
        if (std::string(e->Value()) == "piece-design") pieceDesigns.push_back(e);
        if (std::string(e->Value()) != "board") continue;
        Design d;
        d.background = attr(e, "board");
        d.piece = attr(e, "piece");
        d.logo = attr(e, "logo");
        d.edge = attr(e, "edge");
        d.central = attr(e, "central");
        d.lastMove = attr(e, "lastmove");
        d.tiled = attr(e, "tiled") == "true";
        d.scaleAdjust = number(e, "piece_scale_adjust", 0.5);
        // The fallback is 255 because the division follows: an absent attribute ends up as 1, and
        // a value of 102 as 0.4.
        d.dividerOpacity = number(e, "divider_opacity", 255) / 255;
        d.lastMoveOpacity = number(e, "lastmoveopacity", 255) / 255;
        d.decor = static_cast<int>(number(e, "decor", 0));
        // popR switches the whole colour on; popG or popB without it is ignored and the caption
        // stays white.
        if (e->Attribute("popR")) {
            d.popR = number(e, "popR", 255) / 255;
            d.popG = number(e, "popG", 255) / 255;
            d.popB = number(e, "popB", 255) / 255;
        }
        designs.push_back(d);
    }
    for (Design& d : designs)
        for (const TiXmlElement* p : pieceDesigns)
            if (attr(p, "name") == d.piece) {
                // At least 1, because drawScreen takes remainders by both counts and a zero would
                // divide by zero.
                d.dividers = std::max(1, static_cast<int>(number(p, "dividers", 1)));
                d.pieces = std::max(1, static_cast<int>(number(p, "pieces", 1)));
                if (p->Attribute("win")) d.win = attr(p, "win");
            }
    return true;
}

// Draws on a borrowed context from a borrowed atlas, both of which must outlive it, and remembers
// the frames that could not be drawn. A frame that fails several times is listed several times.
class Screen {
public:
    Screen(cairo_t* cr, const FrameAtlas& atlas) : m_cr(cr), m_atlas(atlas) {}

    void sprite(const std::string& frame, FrameAtlas::Sprite s) {
        if (!m_atlas.draw(m_cr, kH, frame, s)) m_missing.push_back(frame);
    }
    double width(const std::string& frame) const { return dims(frame).first; }
    double height(const std::string& frame) const { return dims(frame).second; }
    const std::vector<std::string>& missing() const { return m_missing; }
    cairo_t* cr() const { return m_cr; }

private:
    // Starts from 1 by 1, so a lookup that leaves the values alone still gives callers something
    // they can divide by.
    std::pair<double, double> dims(const std::string& frame) const {
        double w = 1, h = 1;
        m_atlas.size(frame, w, h);
        return {w, h};
    }
    cairo_t* m_cr;
    const FrameAtlas& m_atlas;
    std::vector<std::string> m_missing;
};

// Writes outlined text centred on x and yUp. The face and size must be set before measuring, since
// the extents depend on both.
void caption(cairo_t* cr, cairo_font_face_t* face, const char* text, double x, double yUp,
             double size, double r, double g, double b) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, text, &e);
    // Cairo's y runs downwards, hence kH - yUp; adding half the height puts the baseline below the
    // centre, so text without descenders sits in the middle.
    cairo_move_to(cr, x - e.x_advance / 2, kH - yUp + e.height / 2);
    cairo_text_path(cr, text);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 6);
    cairo_set_source_rgb(cr, 0, 0, 0);
    // The stroke straddles the outline of the letters, so 3 of its 6 points show outside once the
    // fill covers the inner half. Preserving the path is what leaves the fill something to paint.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, r, g, b);
    cairo_fill(cr);
}

void background(Screen& s, const Design& d) {
    if (!d.tiled) {
        s.sprite(d.background,
                 {0, 0, 0, 0, kW / s.width(d.background), kH / s.height(d.background)});
        return;
    }
    // Tiles run from the top down and advance one point less than their size, so neighbours
    // overlap. With a 256x256 tile there are 3 columns, at 0, 255 and 510, and 4 rows, the last
    // starting at y = -61.
    const double tw = s.width(d.background), th = s.height(d.background);
    for (int row = 0; row < static_cast<int>(kH / th + 1); ++row)
        for (int col = 0; col < static_cast<int>(kW / tw + 1); ++col)
            s.sprite(d.background, {col * (tw - 1), kH - th - row * (th - 1), 0, 0});
}

// Lays out one screen as the match does and draws a game in progress on it.
void drawScreen(Screen& s, const Design& d, bool gomoku, int index, const PageFonts& fonts) {
    // Sprites drawn later cover earlier ones, so the order of the calls from here on is also the
    // stacking order.
    background(s, d);
    const double panelTop0 = 0.1 * kH;
    s.sprite("grey_panel",
             {0, 0, 0, 0, kW / s.width("grey_panel"), panelTop0 / s.height("grey_panel")});
    // Uses the panel's scale factors, not ones from its own size, so the divider keeps its
    // proportion to the panel.
    s.sprite("grey_panel_v_divider",
             {kW / 2, 0, 0.5, 0, kW / s.width("grey_panel"), panelTop0 / s.height("grey_panel")});
    double panelTop = panelTop0, e = 0;
    if (!d.edge.empty()) {
        const std::string strip = d.edge + "_h";
        // The strip is fitted to the screen width. One of 1080x40 gets f = 0.5 and is 20 high: the
        // panel's top rises from 96 to 116, and e keeps 30 points free above the logo.
        const double f = kW / s.width(strip);
        s.sprite(strip, {0, panelTop, 0, 0, f, f});
        panelTop += s.height(strip) * f;
        s.sprite(strip + "_shadow", {0, kH, 0, 1, f, f});
        e = f * s.height(strip) * 1.5;
    }
    const std::string logo = gomoku ? "logo_go_moku_p" : d.logo + "_p";
    // At most half the screen width, and a smaller logo is not enlarged.
    const double ls = std::min(kW * 0.5 / s.width(logo), 1.0);
    const double logoTop = kH - e;
    s.sprite(logo, {kW / 2, logoTop, 0.5, 1, ls, ls});
    const double topBarBottom = logoTop - ls * s.height(logo);
    const double buttonRowY = topBarBottom - kW * 0.07;
    // The frame's width cancels out, so w is 43.2 points for a frame of any width; the buttons and
    // the board's margins are measured in it.
    const double bs = kW * 0.08 / s.width("button_settings"), w = bs * s.width("button_settings");
    s.sprite("button_settings", {kW - 0.25 * w, buttonRowY, 1, 0.5, bs, bs});
    s.sprite("button_board", {0.25 * w, buttonRowY, 0, 0.5, bs, bs});
    s.sprite("button_exit", {1.5 * w, buttonRowY, 0, 0.5, bs, bs});
    const double undoY = panelTop + w;
    // On the Gomoku screen this button moves left of the centre to make room for the question
    // button on the right.
    s.sprite("button_undo",
             {kW / 2 - (gomoku ? 0.75 * bs * s.width("button_undo") : 0), undoY, 0.5, 0.5, bs, bs});
    if (gomoku)
        s.sprite("button_question",
                 {kW / 2 + 0.75 * bs * s.width("button_question"), undoY, 0.5, 0.5, bs, bs});

    // Other than Gomoku, the designs take turns through sizes 3 to 6: index 0 gives 3, index 3
    // gives 6, index 4 gives 3 again.
    const int n = gomoku ? 15 : 3 + index % 4;
    const double boardW = kW * (gomoku ? 0.9 : n == 3 ? 0.6 : 0.8), p = boardW / n;
    // The plain O is the yardstick for all designs, and scaleAdjust corrects for pieces drawn
    // larger or smaller in their frames.
    const double pieceScale = p / s.width("OX-plain_O-0") * d.scaleAdjust;
    const double t = buttonRowY - w / 2, u = undoY + w / 2;
    // (ox, oy) is the centre of the top-left cell, with the board centred between t and u. For n =
    // 3 a cell is 108 wide, so the columns are centred at 162, 270 and 378.
    const double oy = t - (t - u) / 2 + p * (n - 1) / 2, ox = p / 2 + kW / 2 - p * n / 2;
    const double centreY = oy + p / 2 - p * n / 2;
    const std::string P = d.piece + "_";
    // Gomoku lines end at the outermost cell centres, which makes them one cell shorter than the
    // board. The scale comes from the width of H-0 and is used for the V frames' height too.
    const double dividerScale = (boardW - (gomoku ? p : 0)) / s.width(P + "H-0");
    const double popR = d.popR, popG = d.popG, popB = d.popB;
    caption(s.cr(), fonts.comic,
            gomoku   ? "Five in a row wins"
            : n == 3 ? "Three in a row wins"
                     : "Four in a row wins",
            kW / 2, buttonRowY, kW * 0.07 * 0.75, popR, popG, popB);
    if (!gomoku && !d.central.empty()) {
        const double cs = p * (n + 1) / s.width(d.central);
        s.sprite(d.central, {kW / 2, centreY, 0.5, 0.5, cs, cs});
    }
    // Gomoku pieces sit on crossings, so n lines run through the cell centres each way; the other
    // boards have n - 1 dividers between the cells.
    if (gomoku) {
        for (int i = 0; i < n; ++i) {
            s.sprite(P + "V-0", {ox + p * i, oy - p * (n - 1) / 2, 0.5, 0.5, dividerScale,
                                 dividerScale, 0, d.dividerOpacity});
            s.sprite(P + "H-0", {kW / 2, oy - p * i, 0.5, 0.5, dividerScale, dividerScale, 0,
                                 d.dividerOpacity});
        }
    } else {
        // k goes round the divider variants: with two of them, a 6x6 board uses 0, 1, 0, 1, 0.
        // Dividers are stretched along their length and keep their thickness.
        for (int i = 0, k = 0; i < n - 1; ++i, k = (k + 1) % d.dividers) {
            s.sprite(P + "V-" + std::to_string(k),
                     {ox + p / 2 + p * i, centreY, 0.5, 0.5, 1, dividerScale, 0, d.dividerOpacity});
            s.sprite(P + "H-" + std::to_string(k),
                     {kW / 2, oy - p * i - p / 2, 0.5, 0.5, dividerScale, 1, 0, d.dividerOpacity});
        }
        for (int i = 1; i <= std::min(d.decor, 2); ++i) // one decoration above the board, one below
            s.sprite(P + "decoration_" + std::to_string(i),
                     {i == 1 ? ox - p / 2 + 0.3 * p : ox + p * (n - 1),
                      i == 1 ? oy + p : oy - p * n, 0.5, 0.5, 0.5, 0.5});
    }
    // A game in progress: a diagonal of X in the top-left to bottom-right direction has just won.
    const int moves[][2] = {{0, 0}, {1, 0}, {1, 1}, {2, 0}, {2, 2}, {0, 2}, {3, 3}, {3, 1}, {4, 4}};
    // The count has to be odd so that X moves last, and it ends the list where the diagonal is
    // full: 5 moves give three in a row, 7 give four and 9 give five.
    const int count = gomoku ? 9 : n == 3 ? 5 : 7;
    // Shifts the moves to cells 5 to 9, which centres the diagonal on the middle cell, 7, of the
    // 15x15 board.
    const int offset = gomoku ? 5 : 0;
    int a = 0, b = 0;
    for (int m = 0; m < count; ++m) {
        const int col = moves[m][0] + offset, row = moves[m][1] + offset;
        const bool x = m % 2 == 0;
        // Drawn before its piece, so the mark lies under it.
        if (m == count - 1 && !d.lastMove.empty()) {
            const double lm = p / s.width(d.lastMove) *
                              (d.piece == "OX-zen" ? 1.3
                               : gomoku            ? 2.3
                                                   : 1.0);
            s.sprite(d.lastMove,
                     {ox + col * p, oy - row * p, 0.5, 0.5, lm, lm, 0, d.lastMoveOpacity});
        }
        // Each side has its own counter, so with two variants X goes 0, 1, 0 whatever O does.
        const int variant = gomoku ? 0 : x ? a++ % d.pieces : b++ % d.pieces;
        s.sprite(P + (x ? "X-" : "O-") + std::to_string(variant),
                 {ox + col * p, oy - row * p, 0.5, 0.5, pieceScale, pieceScale});
    }
    if (d.piece != "OX-digital") {
        const int first = offset,
                  last = (n == 3   ? 2
                          : gomoku ? 4
                                   : 3) +
                         offset,
                  cells = last - first + 1 + 1;
        // The line is made one cell longer than the number of pieces. For three pieces that is 4
        // cells, while the outer centres are about 2.83 cells apart on the diagonal, so it reaches
        // past both.
        const std::string winFrame = P + d.win;
        const double ws = p * cells / s.height(winFrame);
        // 315 degrees clockwise tips an upright frame 45 degrees to the left, along the winning
        // diagonal.
        s.sprite(winFrame, {ox + (first + last) * p / 2, oy - (first + last) * p / 2, 0.5, 0.5, ws,
                            ws, 315, 1});
    }
    // The panel: the player on the left, the opponent on the right with a daydream.
    const double as = 1.3 * panelTop / s.height("avatar_male");
    const double avatarW = as * s.width("avatar_male"), avatarH = as * s.height("avatar_male");
    s.sprite("avatar_male", {0, 0, 0, 0, as, as});
    // Opponents are numbered from 1 to 12 and start again for index 12.
    const std::string opponent = "opponent" + std::to_string(index % 12 + 1) + "_normal";
    s.sprite(opponent, {kW, 0, 1, 0, as, as});
    const double m = 0.08 * panelTop, ms = 0.3 * panelTop / s.width("X");
    // The order of the tests matters: digital and zen keep their own signs on a Gomoku board too,
    // and plain pieces keep the plain ones.
    const std::string suffix = d.piece == "OX-digital"           ? "digital"
                               : d.piece == "OX-zen"             ? "zen"
                               : gomoku && d.piece != "OX-plain" ? "gomoku"
                                                                 : "";
    s.sprite("X" + suffix, {avatarW, panelTop - m, 0, 1, ms, ms});
    s.sprite("O" + suffix, {kW / 2 + m / 2, panelTop - m, 0, 1, ms, ms});
    s.sprite("current-player", {avatarW / 2, avatarH, 0.5, 0, as, as});
    s.sprite("cloud_icon_" + std::to_string(index % 23 + 1),
             {kW - avatarW, avatarH, 0.5, 0, as, as});
}

} // namespace

// Carries on after a missing frame or a failed write, so the remaining images are still produced,
// but the result is then false.
bool writeDesignPreviews(const FrameAtlas& atlas, const std::string& designFile, bool gomoku,
                         const PageFonts& fonts, const std::string& pngPath, std::string& error) {
    std::vector<Design> designs;
    if (!readDesigns(designFile, designs, error)) return false;
    const int count = static_cast<int>(designs.size());
    cairo_surface_t* page = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(kW / 2 * count), static_cast<int>(kH / 2));
    cairo_t* pageCr = cairo_create(page);
    bool ok = true;
    for (int i = 0; i < count; ++i) {
        cairo_surface_t* screen = cairo_image_surface_create(
            CAIRO_FORMAT_RGB24, static_cast<int>(kW), static_cast<int>(kH));
        cairo_t* cr = cairo_create(screen);
        Screen s(cr, atlas);
        drawScreen(s, designs[i], gomoku, i, fonts);
        for (const auto& frame : s.missing()) {
            // The heading is added only while the text is empty, so names from later screens join
            // the same list.
            error += (error.empty() ? "missing frames:" : "") + (" " + frame);
            ok = false;
        }
        cairo_destroy(cr);
        // Replaces the last four characters of the path, so pngPath must end in an extension such
        // as ".png": "page.png" gives "page-board-0.png".
        const std::string single =
            pngPath.substr(0, pngPath.size() - 4) + "-board-" + std::to_string(i) + ".png";
        // The write stands before && ok so that it runs even after an earlier failure.
        ok = cairo_surface_write_to_png(screen, single.c_str()) == CAIRO_STATUS_SUCCESS && ok;
        // Without the save and restore, the shift and the half scale would add up from screen to
        // screen. Shifting before scaling keeps the offset in page points, 270 per screen.
        cairo_save(pageCr);
        cairo_translate(pageCr, i * kW / 2, 0);
        cairo_scale(pageCr, 0.5, 0.5);
        cairo_set_source_surface(pageCr, screen, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(pageCr), CAIRO_FILTER_GOOD);
        cairo_paint(pageCr);
        cairo_restore(pageCr);
        cairo_surface_destroy(screen);
    }
    cairo_destroy(pageCr);
    ok = cairo_surface_write_to_png(page, pngPath.c_str()) == CAIRO_STATUS_SUCCESS && ok;
    cairo_surface_destroy(page);
    return ok;
}

} // namespace gallery
