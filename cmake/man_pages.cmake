# Man pages made from each program's own --help and --version at build time (help2man), so that
# they never drift from what the program says. Without help2man the build goes on without them.
find_program(VAV_HELP2MAN help2man)
if(NOT VAV_HELP2MAN AND NOT ANDROID)
  message(STATUS "help2man not found: the programs are built without man pages")
endif()

# vav_man_page(target section "what it is"): PROGRAM.SECTION, installed under the man folder.
function(vav_man_page target section description)
  if(NOT VAV_HELP2MAN)
    return()
  endif()
  set(page ${CMAKE_BINARY_DIR}/man/${target}.${section})
  # help2man hands the program to a shell unquoted: it runs it by its bare name from its own
  # folder, whatever spaces the build folder's path holds.
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${VAV_HELP2MAN} --no-info --no-discard-stderr --section=${section}
            --name=${description} --output=${page} ./$<TARGET_FILE_NAME:${target}>
    WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
    DEPENDS ${target}
    COMMENT "Writing the man page of ${target}"
    VERBATIM)
  add_custom_target(${target}-man ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
