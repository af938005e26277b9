#pragma once
// People: which of the twelve computer characters is the current opponent, remembered in the
// configuration store, and the character's reference text, display name and pronouns.
//
// The reference "opponent1" .. "opponent12" is the join key of the whole game: the id of the
// character's name in the text catalogue, the name of its sprite sheet and the prefix of its
// statistics keys.

#include "data/config_manager.h"
#include "data/zanty_text.h"

#include <cstdint>
#include <string>

class People {
public:
    // Reads the stored opponent, if any; stores nothing, unless the stored id is not one of the
    // twelve: then opponent 1 is stored in its place.
    People(ConfigManager& config, const ZantyText& text);

    // Stores id as the current opponent.
    void setOpponent(int id);
    // The player picks id: the one chosen before is remembered as the previous opponent (on
    // the very first choice, id itself), unless id is chosen again.
    void changeOpponent(int id);
    // No range check: callers only step to an opponent that exists.
    void incOpponent() { changeOpponent(m_id + 1); }
    void decOpponent() { changeOpponent(m_id - 1); }

    int player2id() const { return m_id; }
    std::string player2ref() const { return m_reference; }
    static std::string giveRefForOpponent(int id);

    // Display names in the current language.
    std::string oppName() const;
    std::string higherOppName() const;
    std::string lowerOppName() const;

    // English pronouns for the suggestion texts; an id outside 1..12 stops the program with
    // "bad value <id>".
    static const char* himHer(int id);
    static const char* heShe(int id);

private:
    ConfigManager& m_config;
    const ZantyText& m_text;
    // Before any choice, opponent 1; no path reads it before a choice is made.
    std::int32_t m_id = 1;
    std::string m_reference;
};
