/*
 * Takes the first variable with a usable value and judges by it alone, so LANGUAGE=en gives
 * English even when LANG is ru_RU.UTF-8.
 */
#include "app/desktop/desktop_locale.h"

#include "data/zanty_text.h"

int languageFromLocale(Environment environment) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = environment(name);
        if (!value || value->empty()) continue;
        const std::string first = value->substr(0, value->find(':'));
        // For ":ru" the first entry is empty, so the next variable is tried, not the second entry.
        if (first.empty()) continue;
        // "C" and "POSIX" ask for no language at all.
        if (first == "C" || first == "POSIX" || first.rfind("C.", 0) == 0) return kEnglish;
        // "ru_RU.UTF-8" is cut at the underscore to "ru".
        const std::string language = first.substr(0, first.find_first_of("_.@"));
        return language == "ru" ? kRussian : kEnglish;
    }
    return kEnglish;
}
