# Warnings are errors in every target of the project; third-party headers come in as SYSTEM.
add_library(vav_warnings INTERFACE)
target_compile_options(vav_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror)
