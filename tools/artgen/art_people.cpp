// The twelve opponents (portraits for the menus, four moods beside the board) and the player's
// own avatars.
#include "face_painter.h"
#include "painter_registry.h"

#include <cmath>

namespace art {

using namespace kit;

namespace {

// Opponents 1..12, weakest first. Each one's daydream pictures suit the character: the mouse
// dreams of cheese, the dog of a bone, the captain of his anchor and fish, and so on.
Look castMember(int id) {
    // Each case sets just what differs from a default Look, so a field left out, such as hatColour
    // for the princess and the captain, keeps its default. Ids are matched from 1 to 11.
    Look l;
    switch (id) {
    case 1: // a little grey mouse
        l.species = Species::Mouse;
        l.skin = hex(0xA9A9B8);
        l.shirt = hex(0xF5C431);
        l.backdrop = hex(0xFFE9A8);
        break;
    case 2: // a small princess
        l.skin = hex(0xFFDCC2);
        l.hair = hex(0xF2C45A);
        l.hairStyle = HairStyle::Long;
        l.hat = Hat::Crown;
        l.shirt = hex(0xF47EB0);
        l.backdrop = hex(0xFFD1E6);
        break;
    case 3: // a dreamy boy in a propeller cap
        l.skin = hex(0xF6C9A0);
        l.hair = hex(0xE07A2A);
        l.hairStyle = HairStyle::Short;
        l.hat = Hat::PropellerCap;
        l.hatColour = hex(0x3F7FE0);
        l.freckles = true;
        l.shirt = hex(0x4FA8E8);
        l.backdrop = hex(0xCDEBFF);
        break;
    case 4: // a friendly dog
        l.species = Species::Dog;
        l.skin = hex(0xC98A4A);
        l.shirt = hex(0xD8342A);
        l.backdrop = hex(0xCDEFC0);
        break;
    case 5: // an old sea captain
        l.skin = hex(0xF0C09A);
        l.hair = hex(0xD8D8DC);
        l.hairStyle = HairStyle::Short;
        l.beard = Beard::Short;
        l.hat = Hat::Captain;
        l.shirt = hex(0x1E3A6E);
        l.backdrop = hex(0xA8DDF0);
        l.headWidth = 1.08;
        break;
    case 6: // a sporty boy
        l.skin = hex(0x9A6240);
        l.hair = hex(0x2A1A10);
        l.hairStyle = HairStyle::Curly;
        l.hat = Hat::Cap;
        l.hatColour = hex(0xE0402A);
        l.shirt = hex(0xFF8A1C);
        l.backdrop = hex(0xFFD6A8);
        break;
    case 7: // a clever girl with glasses
        l.skin = hex(0xF3C6A2);
        l.hair = hex(0x2A1E1A);
        l.hairStyle = HairStyle::Bun;
        l.glasses = true;
        l.shirt = hex(0xF4F6F8);
        l.backdrop = hex(0xB8EDE2);
        l.headWidth = 0.95;
        break;
    case 8: // a wizard
        l.skin = hex(0xF2CCAA);
        l.hair = hex(0x7A5A3A);
        l.hairStyle = HairStyle::Short;
        l.beard = Beard::Short;
        l.hat = Hat::Wizard;
        l.hatColour = hex(0x6A3FC0);
        l.shirt = hex(0x4A2E90);
        l.backdrop = hex(0xDCCBFF);
        break;
    case 9: // an artist in a beret
        l.skin = hex(0xE8B48E);
        l.hair = hex(0x5A2E1E);
        l.hairStyle = HairStyle::Bob;
        l.hat = Hat::Beret;
        l.hatColour = hex(0xD8342A);
        l.earrings = true;
        l.shirt = hex(0xFFD44A);
        l.backdrop = hex(0xFFC9BC);
        break;
    case 10: // a robot
        l.species = Species::Robot;
        l.skin = hex(0xB8C4D0);
        l.shirt = hex(0x5A6A80);
        l.backdrop = hex(0xC8D4E4);
        break;
    case 11: // a martial-arts champion
        l.skin = hex(0xF6D2B4);
        l.hair = hex(0x141418);
        l.hairStyle = HairStyle::Ponytail;
        l.hat = Hat::Headband;
        l.hatColour = hex(0xE0202A);
        l.shirt = hex(0x2A2A34);
        l.backdrop = hex(0xFFB8B0);
        l.headWidth = 0.95;
        break;
    // Opponent 12 lands here, and so would any id outside 1 to 11.
    default: // the grand old master
        l.skin = hex(0xEAC0A0);
        l.hair = hex(0xF4F4F4);
        l.hairStyle = HairStyle::None;
        l.beard = Beard::Long;
        l.glasses = true;
        l.shirt = hex(0x2E7A4A);
        l.backdrop = hex(0xFFE08A);
        break;
    }
    return l;
}

// Skin is the same for both players, while hair, hair style, shirt and backdrop depend on the
// flag. The two backdrops are the same colours as those of opponents 2 and 3.
Look player(bool female) {
    Look l;
    l.skin = hex(0xFFD9B8);
    l.hair = female ? hex(0x9A4A22) : hex(0x5A3A22);
    l.hairStyle = female ? HairStyle::Ponytail : HairStyle::Spiky;
    l.shirt = female ? hex(0xA060E0) : hex(0x3CB85A);
    l.backdrop = female ? hex(0xFFD1E6) : hex(0xCDEBFF);
    return l;
}

// A round badge: the character on its own colour, clipped to a circle with a rim.
void badge(Canvas& c, const Look& look, bool light) {
    cairo_t* cr = c.cr;
    // The 8 taken off the radius leaves a margin for the glow or shadow and for the outer half of
    // the rim. A c.w of 124 gives r = 54.
    const double cx = c.w / 2, cy = c.h / 2, r = c.w / 2 - 8;
    // The light form swaps the shadow for a yellow glow, and further down also gets a paler
    // background and a thicker yellow rim.
    if (light)
        glow(
            c, [=](cairo_t* p) { circle(p, cx, cy, r + 1); }, 4, hex(0xFFF2A0), 1.0);
    else
        softShadow(
            c, [=](cairo_t* p) { circle(p, cx, cy, r); }, 0, 1.5, 2, 0.45);
    circle(cr, cx, cy, r);
    const Rgb back = light ? lighter(look.backdrop, 0.35) : look.backdrop;
    fillRadial(cr, {cx - r * 0.3, cy - r * 0.4}, r * 1.5, lighter(back, 0.4), darker(back, 0.12));
    // The clip, shift and scale must all end at the matching restore. Otherwise the rim would lose
    // its outer half to the clip and be drawn off centre at the wrong size.
    cairo_save(cr);
    // The fill has used up the earlier circle, so a new one is needed for the clip. At r - 1 its
    // edge lies under the rim, which reaches at least 1.5 inwards, so the cut edge of the bust
    // doesn't show.
    circle(cr, cx, cy, r - 1);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy - r * 0.1);
    // A radius of 54 draws the bust at scale 1, and 108 would draw it at 2. Dividing by the radius
    // keeps the bust in proportion to the circle.
    const double s = r / 54;
    cairo_scale(cr, s, s);
    drawBust(c, look, Mood::Normal);
    cairo_restore(cr);
    circle(cr, cx, cy, r);
    cairo_set_line_width(cr, light ? 4 : 3);
    colour(cr, light ? hex(0xFFE45C) : Rgb{1, 1, 1});
    cairo_stroke(cr);
}

void bust(Canvas& c, const Look& look, Mood mood) {
    cairo_save(c.cr);
    cairo_translate(c.cr, c.w / 2, c.h * 0.49);
    cairo_scale(c.cr, c.w / 112, c.w / 112);
    drawBust(c, look, mood);
    cairo_restore(c.cr);
}

} // namespace

void registerPeople(PainterRegistry& registry) {
    // Each entry pairs a name suffix with the mood it draws. Another entry here would register one
    // more painter for each opponent.
    const std::pair<const char*, Mood> moods[] = {{"normal", Mood::Normal},
                                                  {"sad", Mood::Sad},
                                                  {"happy", Mood::Happy},
                                                  {"blinking", Mood::Blinking}};
    // Each id yields six painters: two badges and four moods. For id 3 the names are character_3,
    // character_3_light, opponent3_normal and so on; the opponent names have no underscore before
    // the number.
    for (int id = 1; id <= 12; ++id) {
        const Look look = castMember(id);
        const std::string n = std::to_string(id);
        // The lambda keeps its own copy of look, which goes out of scope at the end of this
        // iteration, before the painter is needed.
        registry.add("character_" + n, [look](Canvas& c) { badge(c, look, false); });
        registry.add("character_" + n + "_light", [look](Canvas& c) { badge(c, look, true); });
        for (const auto& [suffix, mood] : moods) {
            // A plain copy is needed because C++17 doesn't allow a lambda to capture a structured
            // binding such as mood.
            const Mood m = mood;
            registry.add("opponent" + n + "_" + suffix, [look, m](Canvas& c) { bust(c, look, m); });
        }
    }
    // Each player gets a plain bust under avatar_ and a badge under player_, but no light badge,
    // unlike the opponents.
    for (const bool female : {false, true}) {
        const Look look = player(female);
        const std::string who = female ? "female" : "male";
        registry.add("avatar_" + who, [look](Canvas& c) { bust(c, look, Mood::Normal); });
        registry.add("player_" + who, [look](Canvas& c) { badge(c, look, false); });
    }
}

} // namespace art
