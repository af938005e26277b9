/*
 * Paints a head-and-shoulders figure by stacking shapes, later ones covering parts of earlier
 * ones. Positions are relative to a face centred on (0, 0) with y growing downwards, so the
 * caller's transform decides where and how large it appears. drawBust fixes the order, from the
 * hair behind the head to the hat on top; its helpers take their choices from the Look and, for
 * the expression, the Mood, and keep nothing between calls. Most steps lay a path and then fill or
 * stroke it, which empties the path for the next step. Paired features loop over s = -1 and 1 and
 * use s as the sign of x.
 */
#include "face_painter.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// Half the height of a face, roughly, and the unit for most positions. Eyes, line widths and other
// small details use plain numbers, so changing this alone would upset the proportions; scaling the
// context keeps them.
constexpr double R = 34;
const Rgb kLine = hex(0x3A2418);
const Rgb kMouth = hex(0x9A2A2A);

// Lays a unit circle under a stretched matrix. The matrix is restored before anything is painted,
// so a later stroke keeps an even width, while the points already laid keep their shape. Neither
// radius may be 0, because cairo rejects a matrix it can't invert.
void ellipse(cairo_t* cr, double x, double y, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    circle(cr, 0, 0, 1);
    cairo_restore(cr);
}

// Strokes whatever has collected in the path, so callers can lay several separate lines and paint
// them with one call.
void strokeLine(cairo_t* cr, Rgb col, double width) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, width);
    colour(cr, col);
    cairo_stroke(cr);
}

bool furry(const Look& l) {
    return l.species == Species::Mouse || l.species == Species::Dog;
}

// Handles the styles that show behind the head and has to run before the head is drawn. Other
// styles return before the shared fill, with no path laid.
void backHair(cairo_t* cr, const Look& l) {
    switch (l.hairStyle) {
    case HairStyle::Long:
        // Reaches from -0.9R down to 1.6R. The shoulders start at 1.28R and are painted later, so
        // they cover the tips in the middle.
        roundedRect(cr, -R * 1.12, -R * 0.9, R * 2.24, R * 2.5, R * 0.9);
        break;
    case HairStyle::Ponytail:
        // The first curve runs down the outer edge to the tip, the second comes back along the
        // inner edge. There is one tail, on the right.
        cairo_move_to(cr, R * 0.6, -R * 0.7);
        cairo_curve_to(cr, R * 1.7, -R * 0.9, R * 1.6, R * 0.6, R * 1.1, R * 1.3);
        cairo_curve_to(cr, R * 1.3, R * 0.4, R * 1.0, -R * 0.2, R * 0.5, -R * 0.3);
        cairo_close_path(cr);
        break;
    case HairStyle::Bun:
        circle(cr, 0, -R * 1.08, R * 0.42);
        break;
    default:
        return;
    }
    fillLinear(cr, {0, -R}, {0, R * 1.5}, lighter(l.hair, 0.12), darker(l.hair, 0.15));
}

// Runs before the head, which hides the inner part of each ear. Dogs get nothing here because
// their ears hang in front and are drawn by head().
void ears(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    for (int s = -1; s <= 1; s += 2) {
        if (l.species == Species::Mouse) {
            circle(cr, s * R * 0.85, -R * 0.85, R * 0.55);
            colour(cr, l.skin);
            cairo_fill(cr);
            circle(cr, s * R * 0.85, -R * 0.85, R * 0.34);
            colour(cr, hex(0xF4A8B8));
            cairo_fill(cr);
        } else if (l.species == Species::Human) {
            // Follows headWidth so that ears stay attached to wide and narrow heads; at width 1
            // they stick out by about 0.17R, nearly 6 units.
            circle(cr, s * R * l.headWidth * 0.97, R * 0.1, R * 0.2);
            colour(cr, darker(l.skin, 0.06));
            cairo_fill(cr);
        } else if (l.species == Species::Robot) {
            // A rectangle is placed by its left edge, so multiplying by s wouldn't mirror it: the
            // right one spans 0.9R to 1.12R and the left one -1.12R to -0.9R.
            roundedRect(cr, s > 0 ? R * 0.9 : -R * 1.12, -R * 0.2, R * 0.22, R * 0.5, 3);
            colour(cr, hex(0x5A6472));
            cairo_fill(cr);
        }
    }
    if (l.species == Species::Robot) {
        cairo_move_to(cr, 0, -R * 0.9);
        cairo_line_to(cr, 0, -R * 1.45);
        strokeLine(cr, hex(0x5A6472), 3);
        circle(cr, 0, -R * 1.5, 5);
        // The gradient's centre sits 1.5 units up and left of the lamp's, which makes the bulb
        // look lit from that side.
        fillRadial(cr, {-1.5, -R * 1.5 - 1.5}, 6, hex(0xFFB0B0), hex(0xE0303A));
    }
}

void body(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    // The neck ends at 1.35R and the shoulders begin at 1.28R, so the overlap leaves no gap; the
    // head later covers the neck's upper end.
    cairo_rectangle(cr, -9, R * 0.6, 18, R * 0.75);
    colour(cr, l.species == Species::Robot ? hex(0x6A7684) : darker(l.skin, 0.12));
    cairo_fill(cr);
    ellipse(cr, 0, R * 2.2, R * 1.4, R * 0.92);
    fillLinear(cr, {0, R * 1.28}, {0, R * 2.6}, lighter(l.shirt, 0.15), darker(l.shirt, 0.2));
    // Collar.
    cairo_move_to(cr, -12, R * 1.3);
    cairo_line_to(cr, 0, R * 1.72);
    cairo_line_to(cr, 12, R * 1.3);
    strokeLine(cr, lighter(l.shirt, 0.5), 3);
}

void head(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    if (l.species == Species::Robot) {
        roundedRect(cr, -R * 0.95, -R * 0.92, R * 1.9, R * 1.8, R * 0.4);
        fillLinear(cr, {-R, -R}, {R, R}, hex(0xDDE4EC), hex(0x8A96A6));
        roundedRect(cr, -R * 0.72, -R * 0.5, R * 1.44, R * 1.05, R * 0.25);
        colour(cr, hex(0x10202C));
        cairo_fill(cr);
        // A robot's head is just the case and its dark screen, so skin shading, cheeks and
        // freckles are skipped.
        return;
    }
    ellipse(cr, 0, 0, R * l.headWidth, R * 1.04);
    // The light centre lies up and left of the middle, and the radius of 1.6R spreads the
    // darkening over the whole face.
    fillRadial(cr, {-R * 0.3, -R * 0.4}, R * 1.6, lighter(l.skin, 0.18), darker(l.skin, 0.1));
    if (furry(l)) { // a lighter muzzle
        ellipse(cr, 0, R * 0.42, R * 0.55, R * 0.42);
        colour(cr, lighter(l.skin, 0.45));
        cairo_fill(cr);
    }
    if (l.species == Species::Dog)
        for (int s = -1; s <= 1; s += 2) { // floppy ears in front of the head
            cairo_save(cr);
            cairo_translate(cr, s * R * 0.92, -R * 0.25);
            // The angle changes sign with s, so the lower ends of both ears swing outwards.
            cairo_rotate(cr, s * -0.25);
            ellipse(cr, 0, R * 0.35, R * 0.3, R * 0.65);
            cairo_restore(cr);
            colour(cr, darker(l.skin, 0.35));
            cairo_fill(cr);
        }
    if (l.species == Species::Human)
        for (int s = -1; s <= 1; s += 2) {
            circle(cr, s * R * 0.55, R * 0.35, R * 0.17);
            // The low alpha lets the shading of the skin show through the blush.
            colour(cr, hex(0xFF7A8A), 0.3);
            cairo_fill(cr);
        }
    if (l.freckles) {
        for (int s = -1; s <= 1; s += 2)
            for (int k = 0; k < 3; ++k) {
                // Three dots per cheek step outwards by 3 units, the middle one 3 lower: on the
                // right they lie at x = 15.3, 18.3 and 21.3.
                circle(cr, s * (R * 0.45 + k * 3), R * 0.22 + (k % 2) * 3, 1.1);
                colour(cr, hex(0xA0603A), 0.8);
                cairo_fill(cr);
            }
    }
}

void robotEyes(cairo_t* cr, Mood mood) {
    const Rgb glowColour = hex(0x5CF0FF);
    for (int s = -1; s <= 1; s += 2) {
        const double x = s * R * 0.35, y = -R * 0.12;
        switch (mood) {
        case Mood::Blinking:
            cairo_move_to(cr, x - 6, y);
            cairo_line_to(cr, x + 6, y);
            break;
        case Mood::Happy:
            // With y pointing down, angles between pi and 2 pi trace the upper half of a circle,
            // so this is an arch.
            cairo_arc(cr, x, y + 3, 6, M_PI * 1.1, M_PI * 1.9);
            break;
        case Mood::Sad:
            // Using s in the height puts the inner end up and the outer end down on both sides.
            cairo_move_to(cr, x - 6, y - s * 3);
            cairo_line_to(cr, x + 6, y + s * 3);
            break;
        case Mood::Normal:
            roundedRect(cr, x - 5, y - 6, 10, 12, 3);
            colour(cr, glowColour);
            cairo_fill(cr);
            // This eye is filled, so it moves on to the next side; the other moods lay a line and
            // share the stroke after the switch.
            continue;
        }
        strokeLine(cr, glowColour, 3.5);
    }
    // Mouth: a little bar graph that smiles or frowns.
    for (int i = -3; i <= 3; ++i) {
        const double lift = mood == Mood::Happy ? (9 - i * i) * 0.6
                            : mood == Mood::Sad ? -(9 - i * i) * 0.5
                                                : 0;
        cairo_rectangle(cr, i * 4.5 - 1.5, R * 0.3 - lift * 0.4 - 2, 3, 4 + lift * 0.3);
    }
    colour(cr, glowColour);
    cairo_fill(cr);
}

void eyes(Canvas& c, const Look& l, Mood mood) {
    cairo_t* cr = c.cr;
    const bool animal = furry(l);
    for (int s = -1; s <= 1; s += 2) {
        const double x = s * R * 0.36, y = -R * 0.06;
        // Closed and smiling eyes are single arcs that replace the eyeball: the lower part of a
        // circle for a blink, the upper part for a smile. Both skip to the next side, but human
        // brows are still drawn afterwards.
        if (mood == Mood::Blinking) {
            cairo_arc(cr, x, y - 2, 6, 0.15 * M_PI, 0.85 * M_PI);
            strokeLine(cr, kLine, 2.4);
            continue;
        }
        if (mood == Mood::Happy) {
            cairo_arc(cr, x, y + 3, 6.5, 1.15 * M_PI, 1.85 * M_PI);
            strokeLine(cr, kLine, 2.6);
            continue;
        }
        // Sadness lowers the pupil and its glint by 2.5 units while the white stays put, so the
        // gaze drops. Animal eyes have no separate pupil, so just the glint moves.
        const double down = mood == Mood::Sad ? 2.5 : 0;
        if (animal) {
            ellipse(cr, x, y, 4.8, 6.2);
            colour(cr, hex(0x1A1414));
            cairo_fill(cr);
        } else {
            ellipse(cr, x, y, 6.5, 8);
            colour(cr, {1, 1, 1});
            // Keeping the path lets the same outline be stroked with a thin, half-transparent
            // edge.
            cairo_fill_preserve(cr);
            colour(cr, kLine, 0.5);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            circle(cr, x + 1, y + 1 + down, 4);
            colour(cr, hex(0x2A1A10));
            cairo_fill(cr);
        }
        circle(cr, x - 1.5, y - 2 + down, 1.6);
        colour(cr, {1, 1, 1});
        cairo_fill(cr);
        // The s > 0 test leaves a single tear, under the right-hand eye. Its two curves start and
        // end at the same point, which forms the drop's tip.
        if (mood == Mood::Sad && s > 0) { // one tear
            cairo_move_to(cr, x + 2, y + 8);
            cairo_curve_to(cr, x - 1, y + 13, x + 1, y + 16, x + 3, y + 16);
            cairo_curve_to(cr, x + 5, y + 16, x + 6, y + 13, x + 2, y + 8);
            colour(cr, hex(0x6FC8FF), 0.9);
            cairo_fill(cr);
        }
    }
    // Mice and dogs have no brows.
    if (animal) return;
    // Without a hairstyle the brows turn pale grey instead of following the hair colour.
    const Rgb brow = l.hairStyle == HairStyle::None ? hex(0xE8E8E8) : darker(l.hair, 0.2);
    for (int s = -1; s <= 1; s += 2) {
        const double x = s * R * 0.36, y = -R * 0.42;
        switch (mood) {
        case Mood::Sad:
            // The inner end is 6 units higher than the outer one on both sides, which gives the
            // worried slant.
            cairo_move_to(cr, x - s * 6, y - 4);
            cairo_line_to(cr, x + s * 6, y + 2);
            break;
        case Mood::Happy:
            cairo_arc(cr, x, y + 4, 8, 1.2 * M_PI, 1.8 * M_PI);
            break;
        // Takes in Normal and Blinking, so the brows stay level while the eyes close.
        default:
            cairo_move_to(cr, x - 6, y);
            cairo_line_to(cr, x + 6, y - s * 0.5);
            break;
        }
        strokeLine(cr, brow, l.beard == Beard::Long ? 4 : 2.6);
    }
}

void nose(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    switch (l.species) {
    case Species::Mouse:
        cairo_move_to(cr, -5, R * 0.25);
        cairo_line_to(cr, 5, R * 0.25);
        cairo_line_to(cr, 0, R * 0.4);
        cairo_close_path(cr);
        colour(cr, hex(0xF07090));
        cairo_fill(cr);
        for (int s = -1; s <= 1; s += 2)
            for (int k = -1; k <= 1; ++k) {
                // Whiskers start 3 units apart near the nose and end 7 apart, so they fan out. The
                // six lines share one stroke after the loops.
                cairo_move_to(cr, s * 10, R * 0.35 + k * 3);
                cairo_line_to(cr, s * 30, R * 0.3 + k * 7);
            }
        strokeLine(cr, hex(0x4A4A50), 1);
        break;
    case Species::Dog:
        ellipse(cr, 0, R * 0.26, 7, 5);
        fillRadial(cr, {-2, R * 0.22}, 8, hex(0x6A6A6A), hex(0x111111));
        break;
    case Species::Human:
        cairo_arc(cr, 0, R * 0.12, 4, 0.2 * M_PI, 0.8 * M_PI);
        strokeLine(cr, darker(l.skin, 0.3), 2);
        break;
    case Species::Robot:
        break;
    }
}

void mouth(Canvas& c, const Look& l, Mood mood) {
    cairo_t* cr = c.cr;
    // Animals get a lower mouth, at 18.7 instead of 15.3, because their noses reach down to nearly
    // 14.
    const double y = l.species == Species::Human ? R * 0.45 : R * 0.55;
    if (mood == Mood::Happy) {
        // A lower arc closed by a straight top makes the open mouth. The tongue and then the teeth
        // are painted over it, so the three fills have to stay in this order.
        cairo_arc(cr, 0, y - 3, 11, 0.05 * M_PI, 0.95 * M_PI);
        cairo_close_path(cr);
        colour(cr, kMouth);
        cairo_fill(cr);
        circle(cr, 0, y + 5, 5);
        colour(cr, hex(0xF07A80));
        cairo_fill(cr);
        cairo_rectangle(cr, -8, y - 3, 16, 3);
        colour(cr, {1, 1, 1});
        cairo_fill(cr);
        return;
    }
    // A sad mouth is the top of a circle centred below it, the calm one the bottom of a circle
    // centred above it. Blinking uses the calm mouth.
    if (mood == Mood::Sad)
        cairo_arc(cr, 0, y + 9, 8, 1.2 * M_PI, 1.8 * M_PI);
    else
        cairo_arc(cr, 0, y - 6, 9, 0.25 * M_PI, 0.75 * M_PI);
    strokeLine(cr, kMouth, 2.4);
}

void beard(Canvas& c, const Look& l) {
    if (l.beard == Beard::None) return;
    cairo_t* cr = c.cr;
    // This is the beard's lowest point: 68 units for a long one and 42.5 otherwise, against a chin
    // at about 35.
    const double drop = l.beard == Beard::Long ? R * 2.0 : R * 1.25;
    cairo_move_to(cr, -R * 0.95, R * 0.05);
    cairo_curve_to(cr, -R * 0.9, R * 0.9, -R * 0.4, drop, 0, drop);
    cairo_curve_to(cr, R * 0.4, drop, R * 0.9, R * 0.9, R * 0.95, R * 0.05);
    // The closing curve sags to about 0.39R in the middle, which leaves the cheeks and nose bare.
    // The human mouth at 0.45R falls on the beard and stays visible because it is drawn later.
    cairo_curve_to(cr, R * 0.6, R * 0.5, -R * 0.6, R * 0.5, -R * 0.95, R * 0.05);
    cairo_close_path(cr);
    fillLinear(cr, {0, 0}, {0, drop}, lighter(l.hair, 0.1), darker(l.hair, 0.12));
    for (int s = -1; s <= 1; s += 2) { // moustache
        // Each half is 10 units wide either side of a centre 8 units from the middle, so the two
        // overlap by 4 and leave no gap under the nose.
        ellipse(cr, s * 8, R * 0.33, 10, 4.5);
        colour(cr, darker(l.hair, 0.08));
        cairo_fill(cr);
    }
}

void glassesOn(Canvas& c) {
    cairo_t* cr = c.cr;
    // Both rims and the bridge collect in one path and share one stroke. The bridge starts 10
    // units in from each lens centre, which equals the rim radius; change both together.
    for (int s = -1; s <= 1; s += 2) circle(cr, s * R * 0.36, -R * 0.06, 10);
    cairo_move_to(cr, -R * 0.36 + 10, -R * 0.1);
    cairo_line_to(cr, R * 0.36 - 10, -R * 0.1);
    strokeLine(cr, hex(0x2A2A3A), 2.4);
    for (int s = -1; s <= 1; s += 2) {
        cairo_arc(cr, s * R * 0.36 - 3, -R * 0.06 - 3, 5, 1.1 * M_PI, 1.5 * M_PI);
        strokeLine(cr, {1, 1, 1}, 1.4);
    }
}

void frontHair(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    // Sideways measures use w so the hair fits wide and narrow heads, while heights stay in R.
    const double w = R * l.headWidth;
    auto fill = [&] { fillLinear(cr, {0, -R * 1.2}, {0, 0}, lighter(l.hair, 0.2), l.hair); };
    switch (l.hairStyle) {
    case HairStyle::None:
        if (l.species == Species::Human) { // the shine of a bald head
            ellipse(cr, -R * 0.3, -R * 0.7, 9, 5);
            colour(cr, {1, 1, 1}, 0.35);
            cairo_fill(cr);
        }
        return;
    case HairStyle::Spiky:
        cairo_move_to(cr, -w * 1.02, -R * 0.1);
        // Nine points run over the top from left to right. Even ones lie at 0.98R and odd ones at
        // 1.38R, which makes four spikes; the curve after the loop returns along the hairline.
        for (int i = 0; i <= 8; ++i) {
            const double a = M_PI + i * M_PI / 8;
            const double r = i % 2 ? R * 1.38 : R * 0.98;
            cairo_line_to(cr, w * r / R * std::cos(a), R * 0.05 + r * std::sin(a));
        }
        cairo_line_to(cr, w * 1.02, -R * 0.1);
        cairo_curve_to(cr, w * 0.6, -R * 0.55, -w * 0.6, -R * 0.55, -w * 1.02, -R * 0.1);
        fill();
        return;
    case HairStyle::Curly:
        // Ten circles form one path, so a single gradient runs over the whole head. Their centres
        // are about 0.37R apart at head width 1, less than the diameter of 0.6R, so they merge.
        for (int i = 0; i <= 9; ++i) {
            const double a = M_PI * 0.95 + i * M_PI * 1.1 / 9;
            circle(cr, w * 1.0 * std::cos(a), -R * 0.12 + R * 0.95 * std::sin(a), R * 0.3);
        }
        fill();
        return;
    default:
        break;
    }
    // A cap of hair with a fringe, for every other style.
    cairo_move_to(cr, -w * 1.04, R * 0.05);
    cairo_curve_to(cr, -w * 1.1, -R * 1.3, w * 1.1, -R * 1.3, w * 1.04, R * 0.05);
    // The two fringe curves meet at the middle but bend by different amounts, so the fringe isn't
    // symmetrical.
    cairo_curve_to(cr, w * 0.9, -R * 0.35, w * 0.3, -R * 0.5, 0, -R * 0.42);
    cairo_curve_to(cr, -w * 0.3, -R * 0.62, -w * 0.9, -R * 0.4, -w * 1.04, R * 0.05);
    cairo_close_path(cr);
    fill();
    if (l.hairStyle == HairStyle::Bob || l.hairStyle == HairStyle::Long)
        for (int s = -1; s <= 1; s += 2) { // locks framing the face
            // As with robot ears, the left edge is given for each side. The locks end at 0.65R for
            // a bob and at 1.2R for long hair.
            roundedRect(cr, s > 0 ? w * 0.78 : -w * 1.12, -R * 0.3, w * 0.34,
                        l.hairStyle == HairStyle::Bob ? R * 0.95 : R * 1.5, w * 0.16);
            colour(cr, l.hair);
            cairo_fill(cr);
        }
}

void hat(Canvas& c, const Look& l) {
    cairo_t* cr = c.cr;
    // Crown and Captain use fixed colours; the other hats are at least partly tinted with this
    // one.
    const Rgb h = l.hatColour;
    switch (l.hat) {
    case Hat::None:
        return;
    case Hat::Crown:
        cairo_move_to(cr, -R * 0.6, -R * 0.78);
        cairo_line_to(cr, -R * 0.7, -R * 1.45);
        cairo_line_to(cr, -R * 0.32, -R * 1.12);
        cairo_line_to(cr, 0, -R * 1.6);
        cairo_line_to(cr, R * 0.32, -R * 1.12);
        cairo_line_to(cr, R * 0.7, -R * 1.45);
        cairo_line_to(cr, R * 0.6, -R * 0.78);
        cairo_close_path(cr);
        fillLinear(cr, {0, -R * 1.6}, {0, -R * 0.78}, hex(0xFFF2A0), hex(0xE0A020));
        for (int i = -1; i <= 1; ++i) {
            circle(cr, i * R * 0.32, -R * 0.95, 3.2);
            colour(cr, i ? hex(0x3FB8E8) : hex(0xE02060));
            cairo_fill(cr);
        }
        return;
    case Hat::PropellerCap:
        // The dome's top is 0.55R + 0.85R = 1.4R above the centre, which is where the seams meet
        // and the propeller's shaft begins. Moving the dome means moving those too.
        cairo_arc(cr, 0, -R * 0.55, R * 0.85, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillLinear(cr, {0, -R * 1.4}, {0, -R * 0.55}, lighter(h, 0.2), h);
        for (int i = -1; i <= 1; i += 2) {
            cairo_move_to(cr, i * R * 0.45, -R * 0.6);
            cairo_curve_to(cr, i * R * 0.4, -R * 1.0, i * R * 0.2, -R * 1.3, 0, -R * 1.4);
        }
        strokeLine(cr, hex(0xFFD21F), 4);
        cairo_move_to(cr, 0, -R * 1.4);
        cairo_line_to(cr, 0, -R * 1.6);
        strokeLine(cr, hex(0x5A6472), 2.5);
        ellipse(cr, -R * 0.35, -R * 1.62, R * 0.35, 3.5);
        colour(cr, hex(0xE0303A));
        cairo_fill(cr);
        ellipse(cr, R * 0.35, -R * 1.62, R * 0.35, 3.5);
        colour(cr, hex(0x3FB8E8));
        cairo_fill(cr);
        return;
    case Hat::Captain:
        // Crown, band, visor and badge are painted in that order, each overlapping the one before.
        ellipse(cr, 0, -R * 0.95, R * 1.05, R * 0.42);
        fillLinear(cr, {0, -R * 1.4}, {0, -R * 0.6}, hex(0xFFFFFF), hex(0xD8DEE6));
        roundedRect(cr, -R * 0.85, -R * 0.85, R * 1.7, R * 0.26, 3);
        colour(cr, hex(0x1A2440));
        cairo_fill(cr);
        ellipse(cr, 0, -R * 0.58, R * 0.8, R * 0.12);
        colour(cr, hex(0x101010));
        cairo_fill(cr);
        circle(cr, 0, -R * 1.0, 5);
        colour(cr, hex(0xF2C230));
        cairo_fill(cr);
        return;
    case Hat::Cap:
        cairo_arc(cr, 0, -R * 0.5, R * 0.98, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillLinear(cr, {0, -R * 1.5}, {0, -R * 0.5}, lighter(h, 0.2), h);
        // The peak is centred at -0.75R and reaches from -1.45R to -0.05R, so the cap points to
        // the left.
        ellipse(cr, -R * 0.75, -R * 0.5, R * 0.7, R * 0.15);
        colour(cr, darker(h, 0.25));
        cairo_fill(cr);
        circle(cr, 0, -R * 1.45, 3.5);
        colour(cr, darker(h, 0.3));
        cairo_fill(cr);
        return;
    case Hat::Wizard:
        cairo_move_to(cr, -R * 1.2, -R * 0.62);
        cairo_curve_to(cr, -R * 0.5, -R * 0.9, -R * 0.1, -R * 1.3, R * 0.35, -R * 1.8);
        cairo_curve_to(cr, R * 0.3, -R * 1.3, R * 0.6, -R * 0.9, R * 1.2, -R * 0.62);
        cairo_close_path(cr);
        fillLinear(cr, {-R, -R * 1.9}, {R, -R * 0.6}, lighter(h, 0.25), darker(h, 0.2));
        // The brim comes after the cone to cover its lower edge.
        ellipse(cr, 0, -R * 0.62, R * 1.25, R * 0.16);
        colour(cr, darker(h, 0.3));
        cairo_fill(cr);
        for (const Pt p :
             {Pt{-R * 0.3, -R * 0.95}, Pt{R * 0.2, -R * 1.35}, Pt{R * 0.45, -R * 0.8}}) {
            circle(cr, p.x, p.y, 2.6);
            colour(cr, hex(0xFFE45C));
            cairo_fill(cr);
        }
        return;
    case Hat::Beret:
        cairo_save(cr);
        cairo_translate(cr, R * 0.15, -R * 0.92);
        cairo_rotate(cr, 0.18);
        ellipse(cr, 0, 0, R * 0.95, R * 0.36);
        // The tilt ends before the gradient is set, so the shading runs straight down the face
        // rather than along the beret.
        cairo_restore(cr);
        fillLinear(cr, {0, -R * 1.3}, {0, -R * 0.6}, lighter(h, 0.2), h);
        cairo_move_to(cr, R * 0.1, -R * 1.25);
        cairo_line_to(cr, R * 0.15, -R * 1.42);
        strokeLine(cr, darker(h, 0.2), 3);
        return;
    case Hat::Headband:
        roundedRect(cr, -R * 1.02, -R * 0.62, R * 2.04, R * 0.26, 3);
        colour(cr, h);
        cairo_fill(cr);
        // Both loose ends start at the same knot, and the second move_to keeps them as separate
        // lines in one stroke.
        cairo_move_to(cr, R * 0.95, -R * 0.5);
        cairo_curve_to(cr, R * 1.3, -R * 0.5, R * 1.35, -R * 0.2, R * 1.5, R * 0.1);
        cairo_move_to(cr, R * 0.95, -R * 0.5);
        cairo_curve_to(cr, R * 1.2, -R * 0.3, R * 1.2, 0, R * 1.25, R * 0.3);
        strokeLine(cr, h, 4);
        return;
    }
}

} // namespace

// The order of calls decides what hides what: the beard goes under the mouth, the fringe over the
// glasses, and the hat over the hair. Reordering them changes the picture even though the helpers
// share no data.
void drawBust(Canvas& c, const Look& look, Mood mood) {
    cairo_t* cr = c.cr;
    backHair(cr, look);
    ears(c, look);
    body(c, look);
    head(c, look);
    // Robots stop here with their own eyes and mouth and an optional hat, so beard, glasses, front
    // hair and earrings in their Look have no effect.
    if (look.species == Species::Robot) {
        robotEyes(cr, mood);
        hat(c, look);
        return;
    }
    beard(c, look);
    eyes(c, look, mood);
    nose(c, look);
    mouth(c, look, mood);
    if (look.glasses) glassesOn(c);
    frontHair(c, look);
    if (look.earrings)
        for (int s = -1; s <= 1; s += 2) {
            // Hangs just below the human ear, whose lower edge is at 0.3R, and follows headWidth
            // as the ear does. Drawn after the front hair, it isn't hidden by the side locks.
            circle(cr, s * R * look.headWidth * 0.98, R * 0.4, 3.2);
            colour(cr, hex(0xF2C230));
            cairo_fill(cr);
        }
    hat(c, look);
}

} // namespace art
