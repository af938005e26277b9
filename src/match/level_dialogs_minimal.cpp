// The in-match dialogs before they are built: none opens, so the quit button and the back key
// do nothing in play, no rate prompt is used up, and an overline plays on without a warning.

#include "match/level.h"

bool level::openQuitDialog() {
    return false;
}
bool level::openRateDialog() {
    return false;
}
bool level::openWarnDialog() {
    return false;
}
