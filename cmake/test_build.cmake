# The tests' own code is built to build fast; what they test is built as the game is, in the
# game's own libraries. A test target's files are compiled in batches (one compiler run parses
# GoogleTest once for several files), and where the build type optimises, at -O1 with line
# tables at most: a test body calls into the game and spends little time of its own, while the
# optimiser and the debug info were most of a test file's compile time.

# vav_build_tests_quickly(DIR...): every test target made in those folders (the fuzzers keep the
# build's own flags: they run for their time at full speed).
function(vav_build_tests_quickly)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(debug_info -gline-tables-only) # the sanitizers' reports keep their file and line
  else()
    set(debug_info -g0)
  endif()
  foreach(dir IN LISTS ARGN)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR target MATCHES "fuzz")
        continue()
      endif()
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
      set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS
        $<$<NOT:$<CONFIG:Debug>>:-O1> $<$<NOT:$<CONFIG:Debug>>:${debug_info}>)
    endforeach()
  endforeach()
endfunction()
