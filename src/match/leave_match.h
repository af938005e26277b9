#pragma once
// Leaving a match for the opponent menu under it: the menu gets its buttons back (through the
// hook it sets while it exists) and the match slides away to the right.

#include <functional>

// Set by the opponent menu while it exists; empty otherwise.
extern std::function<void()> g_resetOpponentMenuButtons;

void leaveMatchScene();
