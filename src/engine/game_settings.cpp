/*
 * Refills a settings record in place, seeding it from the clock.
 */
#include "game_settings.h"

#include "std_time.h"

void CNewGameSettings::ResetSpecific() {
    CStdTime now;
    now.StUniversalTime();
    newGameSeed = now.StGetTime();
    boardType = 6;
    ruleFlags = kRuleDoubleThreeBan;
}
