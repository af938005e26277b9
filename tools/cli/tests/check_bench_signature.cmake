# Runs "vavirazav-cli bench --quick" and compares its signature with the committed one.
#   cmake -DCLI=<binary> -DEXPECTED=<bench_signature.txt> -P check_bench_signature.cmake
execute_process(COMMAND ${CLI} bench --quick OUTPUT_VARIABLE output RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "bench --quick failed (${status}):\n${output}")
endif()
string(REGEX MATCH "signature: ([0-9a-f]+)" line "${output}")
set(actual "${CMAKE_MATCH_1}")
file(READ ${EXPECTED} expected)
string(STRIP "${expected}" expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "bench signature changed\n  committed: ${expected}\n  now:       ${actual}\n"
                      "${output}\nIf the engine's behaviour changed on purpose, put the new value "
                      "in ${EXPECTED} in a commit of its own.")
endif()
message(STATUS "bench signature ${actual}")
