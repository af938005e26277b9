#pragma once
// The long-lived objects of the game. Start-up (`initRAV`) creates each of them once and owns
// it through the pointer here; shut-down (`closeRAV`) destroys them again, except the platform
// services, which live as long as the process. `g_people` is rebuilt by the match at every new
// game. The screens never read these: their `createScene` hands them over (`ScreenServices`).

class BoardManager;
class CTicTacEngine;
class ConfigManager;
class People;
class System;
class ZantyText;

extern System* g_system;
extern ConfigManager* g_confMan;
extern ZantyText* g_text;
extern BoardManager* g_ticTacBoardManager;
extern BoardManager* g_gomokuBoardManager;
extern CTicTacEngine* g_QorvTicTac;
extern People* g_people;
