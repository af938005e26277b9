#pragma once

#include "canvas.h"

#include <cstdint>
#include <functional>
#include <vector>

// Shared drawing helpers: colours, rounded shapes, soft shadows and glows, pixel textures and the
// strokes of the different drawing tools (pen, chalk, brush, stick in sand).
namespace art::kit {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

struct Pt {
    double x = 0, y = 0;
};

using PathFn = std::function<void(cairo_t*)>;

Rgb hex(uint32_t rgb);
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t); // towards white
Rgb darker(Rgb c, double t);  // towards black
void colour(cairo_t* cr, Rgb c, double alpha = 1.0);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void circle(cairo_t* cr, double x, double y, double r);

// Fills the current path with a two-colour gradient and consumes the path.
void fillLinear(cairo_t* cr, Pt from, Pt to, Rgb a, Rgb b, double alphaA = 1, double alphaB = 1);
void fillRadial(cairo_t* cr, Pt centre, double radius, Rgb inner, Rgb outer, double alphaIn = 1,
                double alphaOut = 1);

// A blurred copy of the shape made by `path`, offset by (dx, dy), painted under what follows.
void softShadow(Canvas& c, const PathFn& path, double dx, double dy, double blur, double alpha,
                Rgb tint = {0, 0, 0});
// Same as a shadow, but centred and coloured: the halo of glowing things.
void glow(Canvas& c, const PathFn& path, double blur, Rgb tint, double alpha);

// Calls `shade` for every device pixel with its position in canvas units and its premultiplied
// BGRA bytes, for textures that are easier per pixel than as vector shapes.
void shadePixels(Canvas& c, const std::function<void(double x, double y, uint8_t* px)>& shade);
// Like shadePixels, but sampled once per low-resolution pixel and scaled up smoothly: for soft
// noise fields on big pictures, whose fine detail comes from grain() afterwards. `wraps` keeps the
// edges of a seamless tile seamless.
void shadeSmooth(Canvas& c, bool wraps,
                 const std::function<void(double x, double y, uint8_t* px)>& shade);
// Fine luminance noise over everything painted so far (alpha untouched), one grain per
// low-resolution pixel.
void grain(Canvas& c, double amount, uint64_t salt = 0);

// Points along an ellipse arc every `step` units, for the hand-drawn strokes.
std::vector<Pt> ellipsePoints(Pt centre, double rx, double ry, double startAngle, double sweep,
                              double step);

void polyline(cairo_t* cr, const std::vector<Pt>& points);
// A clean line with round ends and joins.
void lineStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width, double alpha = 1);
// A ballpoint line: a slightly uneven core with a faint second pass.
void penStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width, uint64_t seed);
// Chalk: a broad powdery stroke with gaps where the board's grain shows through.
void chalkStroke(Canvas& c, const std::vector<Pt>& points, Rgb tint, double width, uint64_t seed);
// An ink brush stroke that swells and tapers, with dry streaks; `press` gives the width along t.
void brushStroke(Canvas& c, const std::vector<Pt>& points, Rgb ink, double width,
                 const std::function<double(double t)>& press, uint64_t seed);
// A groove drawn with a stick in sand: shadowed inside, lit on the far rim.
void grooveStroke(Canvas& c, const std::vector<Pt>& points, Rgb sand, double width, uint64_t seed);

// Draws text centred on x with its baseline at y, as a path (the caller fills or strokes it).
void textPath(Canvas& c, cairo_font_face_t* face, double size, const char* text, double x,
              double baseline);
double textWidth(Canvas& c, cairo_font_face_t* face, double size, const char* text);

} // namespace art::kit
