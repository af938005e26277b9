#pragma once
// The texts of the current language, for the screens and for what the host tells the player.

#include <initializer_list>
#include <string>
#include <utility>

// The catalogue's text for a text id; empty for an unknown id or before the catalogue exists.
const std::string& catalogueText(const std::string& textId);

using TextValues = std::initializer_list<std::pair<const char*, std::string>>;

// The text with each "{name}" replaced by its value; a marker without a value stays as it is.
// The values are put in as they are: a "{" inside one is never read as a marker.
std::string fillIn(const std::string& text, TextValues values);
// The same for the catalogue's text for a text id.
std::string filledIn(const std::string& textId, TextValues values);
