#pragma once

#include <string>

// Where the build put what the art tests read; the values come from the build system.
inline const std::string kContentRoot = VAV_TEST_CONTENT_ROOT;
inline const std::string kManifest = VAV_TEST_MANIFEST;
inline const std::string kDesignFolder = VAV_TEST_DESIGNS;
inline const std::string kScreenFrames = VAV_TEST_SCREEN_FRAMES;
inline const std::string kArtgen = VAV_TEST_ARTGEN;
inline const std::string kRoundedFont = VAV_TEST_ROUNDED_FONT;
inline const std::string kSansFont = VAV_TEST_SANS_FONT;
