/*
 * Keeps the current opponent's id and reference in step with the store. Both setters end in
 * setOpponent, which writes the store, the id and the reference together, so a change of opponent
 * has to go through it. Names are looked up by reference on each call and never cached.
 */
#include "data/people.h"

#include "base/diagnostics.h"
#include "data/statistics_keys.h"
#include "engine/characters.h"

#include <array>

namespace {

// Whether each character, by id 1..12, is a woman.
constexpr std::array<bool, kOpponentCount> kFemale = {false, true,  false, false, false, false,
                                                      true,  false, true,  false, true,  false};

bool isFemale(int id) {
    if (id < 1 || id > kOpponentCount) halt(format("bad value %d", id));
    return kFemale[static_cast<std::size_t>(id - 1)];
}

} // namespace

People::People(ConfigManager& config, const ZantyText& text) : m_config(config), m_text(text) {
    // With nothing stored, the id stays 1 but the reference stays empty until an opponent is set.
    if (!m_config.exists(statistics_keys::kOpponentId)) return;
    const int stored = m_config.getInt(statistics_keys::kOpponentId);
    if (stored >= 1 && stored <= kOpponentCount) {
        setOpponent(stored);
        return;
    }
    // A stored value is the player's file, not the program: it may be damaged or edited.
    message(format("stored opponent %.40s is not a character; opponent 1 instead",
                   m_config.getString(statistics_keys::kOpponentId).c_str()),
            "store: ");
    setOpponent(1);
}

void People::setOpponent(int id) {
    m_config.set(statistics_keys::kOpponentId, id);
    m_id = id;
    m_reference = giveRefForOpponent(id);
}

// The previous opponent must be stored before setOpponent overwrites m_id. Going from 3 to 5
// stores 3 as previous; choosing 5 again leaves that 3 in place.
void People::changeOpponent(int id) {
    if (!m_config.exists(statistics_keys::kPreviousOpponentId))
        m_config.set(statistics_keys::kPreviousOpponentId, id);
    else if (id != m_id)
        m_config.set(statistics_keys::kPreviousOpponentId, m_id);
    setOpponent(id);
}

// Builds the text for whatever number it gets; the range is not checked here.
std::string People::giveRefForOpponent(int id) {
    return "opponent" + std::to_string(id);
}

std::string People::oppName() const {
    return m_text.findString(m_reference);
}

std::string People::higherOppName() const {
    return m_text.findString(giveRefForOpponent(m_id + 1));
}

std::string People::lowerOppName() const {
    return m_text.findString(giveRefForOpponent(m_id - 1));
}

const char* People::himHer(int id) {
    return isFemale(id) ? "her" : "him";
}

const char* People::heShe(int id) {
    return isFemale(id) ? "she" : "he";
}
