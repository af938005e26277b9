#pragma once
// The game's three diagnostic functions and their switches.
//
// It lies at the bottom of the tree, so that the data layer and the computer-move worker can
// report impossible states through `halt` without depending on the application shell.

#include <cstdint>
#include <cstdio>

struct DebugFlag {
    // Bit 3 (value 8): `message` prints nothing. Bit 2 (value 4): flush after every message.
    static std::uint32_t m_flag;
};

inline constexpr std::uint32_t kDebugSilent = 8;
inline constexpr std::uint32_t kDebugFlushEach = 4;

// Where `message` writes; standard output until `halt` switches it to the error stream.
extern std::FILE* g_output;

// Writes prefix (nothing when null), text and a line feed to `g_output`, in one piece of at most
// 1023 bytes, unless the debug flags silence it.
void message(const char* text, const char* prefix = nullptr);

// printf-style formatting into one shared 1024-byte buffer (cut to fit), which the next call
// overwrites. Not for use from two threads at once.
const char* format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Stops the program for a state it treats as impossible: "ERROR: " and the text on the error
// stream whatever the flags say, then exit status 1. The process ends at once, without running
// static destructors, so that a worker thread still running cannot touch objects torn down
// under it.
[[noreturn]] void halt(const char* text);
