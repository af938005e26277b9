/*
 * Looks a text up in g_text; the empty fallback is static because a reference to it is returned.
 */
#include "ui/catalogue_text.h"

#include "app/globals.h"
#include "data/zanty_text.h"

const std::string& catalogueText(const std::string& textId) {
    static const std::string none;
    return g_text ? g_text->findString(textId) : none;
}
