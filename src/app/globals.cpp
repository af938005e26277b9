/*
 * Defines the game-wide pointers, each null at first so that code can test whether its object
 * exists yet.
 */
#include "app/globals.h"

System* g_system = nullptr;
ConfigManager* g_confMan = nullptr;
ZantyText* g_text = nullptr;
BoardManager* g_ticTacBoardManager = nullptr;
BoardManager* g_gomokuBoardManager = nullptr;
CTicTacEngine* g_QorvTicTac = nullptr;
People* g_people = nullptr;
