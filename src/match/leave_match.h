#pragma once
// Leaving a match for the opponent menu under it: the menu, handed to the match as the screen
// below, gets its buttons back and the match slides away to the right.

void leaveMatchScene();
