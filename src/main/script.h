#pragma once
// A script that drives the real game headless, one step per line:
//   wait MS          run frames for MS milliseconds of virtual time
//   wait-turn        run frames until a person is to move or the game is over (at most 120 s)
//   tap X Y          a touch at fractions of the window from the top-left (0..1)
//   tap-cell c3      a touch at the centre of that cell of the running match
//   tap-node NAME    a touch at the centre of the visible node of that name
//   key NAME         a key pressed and released: back, enter, space, tab, shift+tab, left,
//                    right, up, down, home, end, the letters w, a, s, d, u, h, r, n, c, or
//                    ctrl+n, ctrl+z, ctrl+q, f1
//   locate c3|NAME   says where that cell or visible node is, as tap's fractions, touching
//                    nothing (for a test that then touches there itself)
//   resize WxH       the window takes that size, as when the player resizes it (80..4096 each)
//   background, foreground, screenshot FILE.png, quit
// Empty lines and lines starting with '#' are skipped.

#include <string>
#include <vector>

struct ScriptStep {
    enum class Kind {
        Wait,
        WaitTurn,
        Tap,
        TapCell,
        TapNode,
        Locate,
        Key,
        Resize,
        Background,
        Foreground,
        Screenshot,
        Quit
    };
    Kind kind = Kind::Quit;
    int line = 0;
    int milliseconds = 0;
    float x = 0, y = 0;
    int width = 0, height = 0; // of a resize
    std::string text;          // the cell, the node's name, the key or the file
};

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::string error; // "line N: why" for the first line that is not a step
};

ParsedScript parseScript(const std::string& text);
