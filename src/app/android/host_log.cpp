/*
 * Prints one line per call, passing the text through "%s" so that percent signs in it stay
 * literal.
 */
#include "app/android/host_log.h"

#if defined(__ANDROID__)
#include <android/log.h>
#else
#include <cstdio>
#endif

void hostLog(const char* text) {
#if defined(__ANDROID__)
    __android_log_print(ANDROID_LOG_DEBUG, "main", "%s", text);
#else
    std::fprintf(stderr, "main: %s\n", text);
#endif
}
