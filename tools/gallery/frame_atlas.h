#pragma once

#include "sheet_reader.h"

#include <cairo.h>
#include <map>
#include <string>

namespace gallery {

// Every frame of every sheet of one resolution, for drawing sprites by name.
class FrameAtlas {
public:
    ~FrameAtlas();
    bool load(const std::string& resolutionFolder, std::string& error);

    struct Sprite {
        double x = 0, y = 0; // position in screen points, y upwards as in the game
        double anchorX = 0.5, anchorY = 0.5;
        double scaleX = 1, scaleY = 1;
        double rotation = 0; // degrees clockwise
        double opacity = 1;
        bool flipX = false;
    };
    // Draws the named frame the way the game places sprites; false when the frame is missing.
    bool draw(cairo_t* cr, double screenHeight, const std::string& frame, const Sprite& s) const;
    bool size(const std::string& frame, double& w, double& h) const;

private:
    struct Entry {
        cairo_surface_t* texture;
        SheetFrame frame;
    };
    std::map<std::string, Entry> m_frames;
    std::map<std::string, cairo_surface_t*> m_textures;
};

} // namespace gallery
