#pragma once
// The texts of the current language, for the screens and for what the host tells the player.

#include <initializer_list>
#include <string>
#include <utility>

// The catalogue's text for a text id; empty for an unknown id or before the catalogue exists.
const std::string& catalogueText(const std::string& textId);

// The catalogue's text with each "{name}" replaced by its value. The values are put in as they
// are: a "{" inside one is never read as a marker.
std::string filledIn(const std::string& textId,
                     std::initializer_list<std::pair<const char*, std::string>> values);
