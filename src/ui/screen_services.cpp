/*
 * Bundles the game's globals for screens and builds the players' roster on demand.
 */
#include "ui/screen_services.h"

#include "app/globals.h"
#include "app/system.h"
#include "data/people.h"
#include "data/zanty_text.h"

People& ScreenServices::people() const {
    if (!roster) roster = new People(config, text);
    return *roster;
}

// Ends the life of any People reference handed out earlier. The pointer is shared by reference, so
// every copy of the services sees the new roster.
People& ScreenServices::renewPeople() const {
    delete roster;
    roster = nullptr;
    return people();
}

bool logoSubtitleInRussian(const ScreenServices& services) {
    return services.system.desktopEdition() && services.text.languageId() == kRussian;
}

ScreenServices gameScreenServices() {
    return ScreenServices{
        *g_system, *g_confMan, *g_text, *g_ticTacBoardManager, *g_gomokuBoardManager, g_people};
}
