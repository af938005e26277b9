// The quit and rate dialogs before they are built: neither opens, so the quit button and the
// back key do nothing in play, and no rate prompt is used up.

#include "match/level.h"

bool level::openQuitDialog() {
    return false;
}
bool level::openRateDialog() {
    return false;
}
