/*
 * Translates between key codes and their text names by scanning one table from the front. A code
 * or name with no entry ends up as "none" or KeyCode::None, so a caller cannot tell an unknown
 * name from "none" itself.
 */
#include "stage/event_listener.h"

#include <array>
#include <utility>

namespace stage {

namespace {

// The size is written out, so adding an entry means raising the 25 as well.
constexpr std::array<std::pair<KeyCode, const char*>, 25> kNames{{
    {KeyCode::Back, "back"},    {KeyCode::Enter, "enter"},  {KeyCode::Space, "space"},
    {KeyCode::Left, "left"},    {KeyCode::Right, "right"},  {KeyCode::Up, "up"},
    {KeyCode::Down, "down"},    {KeyCode::Tab, "tab"},      {KeyCode::BackTab, "shift+tab"},
    {KeyCode::Home, "home"},    {KeyCode::End, "end"},      {KeyCode::A, "a"},
    {KeyCode::C, "c"},          {KeyCode::D, "d"},          {KeyCode::H, "h"},
    {KeyCode::N, "n"},          {KeyCode::R, "r"},          {KeyCode::S, "s"},
    {KeyCode::U, "u"},          {KeyCode::W, "w"},          {KeyCode::CtrlN, "ctrl+n"},
    {KeyCode::CtrlQ, "ctrl+q"}, {KeyCode::CtrlZ, "ctrl+z"}, {KeyCode::F1, "f1"},
    {KeyCode::None, "none"},
}};

} // namespace

const char* keyName(KeyCode key) {
    for (const auto& [code, name] : kNames)
        if (code == key) return name;
    return "none";
}

// The match is exact and case-sensitive: "ctrl+n" is found, "Ctrl+N" gives None.
KeyCode keyByName(const std::string& name) {
    for (const auto& [code, known] : kNames)
        if (name == known) return code;
    return KeyCode::None;
}

} // namespace stage
