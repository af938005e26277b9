// The catalogue's texts with values put into their "{name}" markers.

#include "app/catalogue_text.h"
#include "app/globals.h"
#include "data/zanty_text.h"

#include <gtest/gtest.h>

namespace app_test {
namespace {

TEST(CatalogueText, FillsEveryMarkerOnceAndNeverLooksInsideAValue) {
    ZantyText text;
    ASSERT_TRUE(text.parse("<text>"
                           "<line id=\"move\" ascii=\"Move {n} of {total}: {n}\"/>"
                           "<line id=\"told\" ascii=\"{path} ({detail}) {unknown} {open\"/>"
                           "</text>"));
    ZantyText* const before = g_text;
    g_text = &text;
    EXPECT_EQ(filledIn("move", {{"n", "3"}, {"total", "9"}}), "Move 3 of 9: 3");
    // A path may hold braces, even a marker's name: it is put in as it is.
    EXPECT_EQ(filledIn("told", {{"path", "/home/{detail}/a"}, {"detail", "{path}"}}),
              "/home/{detail}/a ({path}) {unknown} {open");
    EXPECT_EQ(filledIn("absent", {{"n", "3"}}), "");
    g_text = before;
}

} // namespace
} // namespace app_test
