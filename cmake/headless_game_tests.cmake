# add_headless_game_tests(NAME PREFIX LIBRARY SOURCES...): a test binary that runs the whole game
# headless on the match tests' fixture (the real content, an offscreen renderer, no sound card),
# linking LIBRARY, its tests listed under PREFIX. Screenshots land in its build folder.
include(GoogleTest)
function(add_headless_game_tests name prefix library)
  add_executable(${name}
    ${PROJECT_SOURCE_DIR}/tests/data/temp_folder.cpp
    ${PROJECT_SOURCE_DIR}/tests/match/match_fixture.cpp
    ${PROJECT_SOURCE_DIR}/tests/match/scene_layout_check.cpp
    ${PROJECT_SOURCE_DIR}/tests/match/text_contrast.cpp
    ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/data
    ${PROJECT_SOURCE_DIR}/tests/match)
  target_compile_definitions(${name} PRIVATE VAV_CONTENT_ROOT="${VAV_CONTENT_ROOT}"
    VAV_SHOT_FOLDER="${CMAKE_CURRENT_BINARY_DIR}")
  target_link_libraries(${name} PRIVATE ${library} vav_stage_sdl GTest::gtest_main vav_warnings)
  add_dependencies(${name} vav_content_files vav_art)
  gtest_discover_tests(${name} TEST_PREFIX "${prefix}." DISCOVERY_MODE PRE_TEST
    # Headless: no display and no sound card are needed or touched.
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endfunction()
