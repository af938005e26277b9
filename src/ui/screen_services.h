#pragma once
// What a screen needs of the game's long-lived objects. A screen's `createScene` takes them
// from the globals (`gameScreenServices`) and hands them to the screen, which reads nothing
// else; the dialogs a screen opens are handed the same. The match adds its engine
// (`MatchServices`).

class BoardManager;
class ConfigManager;
class People;
class System;
class ZantyText;

struct ScreenServices {
    System& system;
    ConfigManager& config;
    ZantyText& text;
    BoardManager& ticTacBoards;
    BoardManager& gomokuBoards;
    // Where the roster of the match's players lives. The match rebuilds the roster at every new
    // game, so that it reads the stored choice again: a screen asks for it each time it needs
    // it and never keeps it.
    People*& roster;

    // The roster, read from the store on first use.
    People& people() const;
    // A new roster, read again from the store.
    People& renewPeople() const;
};

// Whether the game's logo says its subtitle in Russian: the desktop edition says it in the
// player's language.
bool logoSubtitleInRussian(const ScreenServices& services);

// The services as start-up made them: for a screen's `createScene` only.
ScreenServices gameScreenServices();
