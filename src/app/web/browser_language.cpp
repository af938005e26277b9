/*
 * Maps the browser's language tags to the game's language number by comparing primary subtags in
 * list order, so "de", "ru-RU", "en" gives 5.
 */
#include "app/web/browser_language.h"

#include <cctype>

namespace {

constexpr int kEnglish = 0;
constexpr int kRussian = 5;

// The primary subtag in lower case: "ru" of "ru-RU", "en" of "EN_gb".
std::string primaryTag(const std::string& tag) {
    std::string primary;
    for (const char c : tag) {
        if (c == '-' || c == '_') break;
        // Passing a negative char to tolower is undefined, hence the cast to unsigned char.
        primary += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return primary;
}

} // namespace

int languageFromBrowser(const std::vector<std::string>& languages) {
    for (const std::string& language : languages) {
        const std::string primary = primaryTag(language);
        if (primary == "ru") return kRussian;
        if (primary == "en") return kEnglish;
    }
    return kEnglish;
}
