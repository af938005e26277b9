#pragma once
// Whether this build can start threads. A browser page that is not cross-origin isolated has
// none: there the work of a thread is done on the frame loop instead.

namespace base {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

} // namespace base
