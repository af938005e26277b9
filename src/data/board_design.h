#pragma once
// One board design and one piece set, as a design file describes them.

#include "stage/geometry.h"

#include <string>
#include <vector>

// A design names its sheets, pictures and sounds and a few numbers of its look.
struct Board {
    std::vector<std::string> extraNames;
    bool tiled = false;
    bool edged = false;
    bool hasLogo = true;
    bool hasCentral = false;
    std::string background;
    std::string edge;
    std::string logo;
    std::string central;
    std::string pieceSheet;
    std::string lastMove;
    // A design that names a last-move marker without its opacity shows the marker as drawn.
    int lastMoveOpacity = 255;
    float pieceScaleAdjust = 0.5f;
    int dividerOpacity = 255;
    stage::Color3B popColour{255, 255, 255};
    int decor = 0;
    std::string soundX;
    std::string soundO;
};

// A piece set shared by designs: how many divider and piece pictures it has, and the suffix of
// its winning-line picture.
struct PieceDesign {
    int dividers = 0;
    int pieces = 0;
    std::string win = "V-0";
};
