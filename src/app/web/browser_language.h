#pragma once
// The language a browser asks for, among the game's two.

#include <string>
#include <vector>

// The first of the browser's languages (navigator.languages, most wanted first) that the game
// speaks decides: 5 for Russian ("ru", "ru-RU", ...), 0 for English; English when it speaks
// none of them.
int languageFromBrowser(const std::vector<std::string>& languages);
