# Warnings are errors in every target of the project; third-party headers come in as SYSTEM.
add_library(vav_warnings INTERFACE)
target_compile_options(vav_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)

# gcc 12 at -O3 reports overlapping copies inside std::string's own code (a false alarm of its
# -Wrestrict analysis after inlining); it stays a warning there instead of failing the build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(vav_warnings INTERFACE -Wno-error=restrict)
endif()
