# Every target of the project builds with these warnings; third-party headers come in as SYSTEM.
# They are errors in our own builds (./test and CI set VAV_WERROR), never in a user's or a
# distribution's, whose compilers and flags may warn about things ours do not.
add_library(vav_warnings INTERFACE)
target_compile_options(vav_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(VAV_WERROR)
  target_compile_options(vav_warnings INTERFACE -Werror)
  # gcc 12 at -O3 reports overlapping copies inside std::string's own code (a false alarm of its
  # -Wrestrict analysis after inlining); it stays a warning there instead of failing the build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(vav_warnings INTERFACE -Wno-error=restrict)
  endif()
endif()
