#pragma once
// The language the desktop's locale asks for, among the game's two: Russian for a Russian
// locale, English for anything else.

#include "app/desktop/desktop_folders.h"

// 5 (Russian) when the first of LANGUAGE (its first entry), LC_ALL, LC_MESSAGES and LANG that
// is set names Russian ("ru", "ru_RU.UTF-8", ...), else 0 (English).
int languageFromLocale(Environment environment);
