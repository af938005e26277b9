#pragma once
// What a script's steps do to the running game, whoever plays the script: the driver offscreen
// on its virtual clock (ScriptRunner), or a browser page in real time (ScriptPlayer).

#include "main/script.h"
#include "stage/geometry.h"

#include <string>

namespace stage {
class Application;
}

// Does a step that acts at once: a tap, a tap on a cell or a node, a key, going to the
// background and back. Empty when it was done, else why not.
std::string actOnStep(const ScriptStep& step, stage::Application& app);
// Where the cell ("c3") or the visible node of that name is, as fractions of the window from
// its top-left corner, in `fraction`. Empty when found, else why not.
std::string locate(const std::string& target, stage::Vec2& fraction);
// "c3 at 0.5000 0.4120": what `locate` found, as a line says it.
std::string locatedAt(const std::string& target, stage::Vec2 fraction);
// Whether `wait-turn` may end: a person is to move, or the match's game is over.
bool turnOfAPerson();
