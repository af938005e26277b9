#pragma once

#include "draw_kit.h"

namespace art {

enum class Species { Human, Mouse, Dog, Robot };
enum class HairStyle { None, Short, Spiky, Long, Bun, Curly, Ponytail, Bob };
enum class Hat { None, Crown, PropellerCap, Captain, Cap, Wizard, Beret, Headband };
enum class Beard { None, Short, Long };
enum class Mood { Normal, Sad, Happy, Blinking };

// Everything that makes one cartoon character look like itself.
struct Look {
    Species species = Species::Human;
    kit::Rgb skin, hair, shirt, backdrop;
    HairStyle hairStyle = HairStyle::None;
    Hat hat = Hat::None;
    Beard beard = Beard::None;
    kit::Rgb hatColour{0.8, 0.1, 0.1};
    bool glasses = false;
    bool freckles = false;
    bool earrings = false;
    double headWidth = 1.0; // 1 = round; wider or narrower faces
};

// Head and shoulders with the head centred at (0, 0) and a head radius of 34 units; the shoulders
// reach down to about y = 82.
void drawBust(Canvas& c, const Look& look, Mood mood);

} // namespace art
