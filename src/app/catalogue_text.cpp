/*
 * Fetches texts through the global g_text and fills their markers; filledIn joins the two steps,
 * so it gives an empty text while g_text is null.
 */
#include "app/catalogue_text.h"

#include "app/globals.h"
#include "data/zanty_text.h"

#include <algorithm>
#include <string_view>

const std::string& catalogueText(const std::string& textId) {
    // Static because a reference to it is returned, which has to outlive the call.
    static const std::string none;
    return g_text ? g_text->findString(textId) : none;
}

std::string filledIn(const std::string& textId, TextValues values) {
    return fillIn(catalogueText(textId), values);
}

std::string fillIn(const std::string& text, TextValues values) {
    std::string filled;
    // One pass over the catalogue's text, so that what a value holds is never looked at.
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t open = text.find('{', at);
        const std::size_t close = open == std::string::npos ? open : text.find('}', open);
        // With no "{" left, or one that is never closed, the rest is copied as it stands.
        if (close == std::string::npos) {
            filled.append(text, at);
            break;
        }
        filled.append(text, at, open - at);
        // In "Hi {who}!" open is 3 and close is 7, so the name is the 7 - 3 - 1 = 3 characters
        // "who".
        const std::string_view name(text.data() + open + 1, close - open - 1);
        const auto* value = std::find_if(values.begin(), values.end(),
                                         [name](const auto& entry) { return entry.first == name; });
        if (value == values.end())
            filled.append(text, open, close + 1 - open);
        else
            filled += value->second;
        at = close + 1;
    }
    return filled;
}
