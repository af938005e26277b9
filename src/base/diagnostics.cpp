/*
 * Messages and the program stop share one set of flags and one output stream: halt clears the
 * silent bit and redirects the stream before it calls message, so its text appears whatever was
 * set before.
 */
#include "base/diagnostics.h"

#include <cstdarg>
#include <cstdlib>

std::uint32_t DebugFlag::m_flag = 0;
std::FILE* g_output = stdout;

namespace {
constexpr std::size_t kBufferSize = 1024;
char s_formatBuffer[kBufferSize];
} // namespace

void message(const char* text, const char* prefix) {
    if (DebugFlag::m_flag & kDebugSilent) return;
    char line[kBufferSize];
    std::snprintf(line, sizeof line, "%s%s\n", prefix ? prefix : "", text ? text : "");
    std::fputs(line, g_output);
    if (DebugFlag::m_flag & kDebugFlushEach) std::fflush(g_output);
}

const char* format(const char* fmt, ...) {
    va_list arguments;
    va_start(arguments, fmt);
    std::vsnprintf(s_formatBuffer, sizeof s_formatBuffer, fmt, arguments);
    va_end(arguments);
    return s_formatBuffer;
}

void halt(const char* text) {
    DebugFlag::m_flag &= ~kDebugSilent;
    g_output = stderr;
    message(text, "ERROR: ");
    std::fflush(stderr);
    // _Exit need not flush open streams, so earlier messages still in the buffer could be lost
    // without this.
    std::fflush(stdout);
    std::_Exit(1);
}
