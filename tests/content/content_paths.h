#pragma once

// Where the build put the content and the tools; the build passes these in.
namespace content_paths {
inline constexpr const char* kContentRoot = VAV_CONTENT_ROOT;
inline constexpr const char* kSoundgen = VAV_SOUNDGEN;
inline constexpr const char* kTextIds = VAV_TEXT_IDS;
} // namespace content_paths
