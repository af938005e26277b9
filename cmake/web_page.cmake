# The web edition's page, in one folder any static host serves (VAV_WEB_PAGE): the game compiled
# to WebAssembly (index.js, index.wasm), the content packed for the page (content.data with its
# loader content.js; the high-resolution sheets apart, in content-high.data, fetched only where
# the screen needs them; the sheets' pictures quantised) and the page's own files from
# src/app/web/page.
set(VAV_WEB_PAGE ${CMAKE_BINARY_DIR}/page CACHE PATH "The folder the web edition's page is built in")
set(web_sources ${PROJECT_SOURCE_DIR}/src/app/web/page)
set(VAV_APP_ID_WEB com.quenra.vavirazav)

add_executable(vavirazav-web ${PROJECT_SOURCE_DIR}/src/main/web_main.cpp)
target_link_libraries(vavirazav-web PRIVATE vav_script vav_game_app vav_app_web vav_stage_sdl vav_warnings)
set_target_properties(vavirazav-web PROPERTIES OUTPUT_NAME index SUFFIX .js
                      RUNTIME_OUTPUT_DIRECTORY ${VAV_WEB_PAGE})
# The JavaScript SDL's audio calls (a file, as CMake would mangle the dollar signs on the command
# line), the host's own JavaScript, and the file system's calls the content packs make.
set(web_js_deps ${CMAKE_CURRENT_BINARY_DIR}/web-js-deps.json)
file(WRITE ${web_js_deps} "[\"$autoResumeAudioContext\",\"$dynCall\"]")
set(web_js_libraries ${PROJECT_SOURCE_DIR}/src/app/web/web_storage.js
    ${PROJECT_SOURCE_DIR}/src/app/web/web_page.js)
foreach(library ${web_js_libraries})
  target_link_options(vavirazav-web PRIVATE "SHELL:--js-library ${library}")
  set_property(TARGET vavirazav-web APPEND PROPERTY LINK_DEPENDS ${library})
endforeach()
target_link_options(vavirazav-web PRIVATE
  -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sMODULARIZE=0
  -sEXPORTED_RUNTIME_METHODS=FS,FS_createPath,FS_createDataFile,addRunDependency,removeRunDependency,ccall,HEAP8
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_js_deps})
set_property(TARGET vavirazav-web APPEND PROPERTY LINK_DEPENDS ${web_js_deps})

# The sheets for the page, lighter (cmake/web_sheet.cmake): each picture quantised, each sheet's
# frame list copied as it is.
find_program(VAV_PNGQUANT pngquant REQUIRED)
set(web_content ${CMAKE_CURRENT_BINARY_DIR}/web-content)
set(web_sheets_low "")
set(web_sheets_high "")
foreach(resolution low high)
  file(GLOB_RECURSE sheet_files CONFIGURE_DEPENDS ${VAV_WEB_CONTENT}/${resolution}/*)
  foreach(source ${sheet_files})
    file(RELATIVE_PATH name ${VAV_WEB_CONTENT} ${source})
    set(output ${web_content}/${name})
    if(source MATCHES "\\.png$")
      add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -DPNGQUANT=${VAV_PNGQUANT} -DIN=${source} -DOUT=${output}
                -P ${PROJECT_SOURCE_DIR}/cmake/web_sheet.cmake
        DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/web_sheet.cmake VERBATIM)
    else()
      add_custom_command(OUTPUT ${output} COMMAND ${CMAKE_COMMAND} -E copy ${source} ${output}
                         DEPENDS ${source} VERBATIM)
    endif()
    list(APPEND web_sheets_${resolution} ${output})
  endforeach()
endforeach()

# The content packs: what every screen needs, and the high-resolution sheets.
find_program(VAV_FILE_PACKAGER file_packager PATHS ${EMSCRIPTEN_ROOT_PATH}/tools REQUIRED)
file(GLOB_RECURSE content_files CONFIGURE_DEPENDS
     ${VAV_WEB_CONTENT}/globals/* ${VAV_WEB_CONTENT}/fonts/* ${VAV_WEB_CONTENT}/audio/*)
add_custom_command(OUTPUT ${VAV_WEB_PAGE}/content.data ${VAV_WEB_PAGE}/content.js
  COMMAND ${VAV_FILE_PACKAGER} ${VAV_WEB_PAGE}/content.data
          --preload ${VAV_WEB_CONTENT}/globals@/content/globals
          ${VAV_WEB_CONTENT}/fonts@/content/fonts ${VAV_WEB_CONTENT}/audio@/content/audio
          ${web_content}/low@/content/low
          --js-output=${VAV_WEB_PAGE}/content.js
  DEPENDS ${content_files} ${web_sheets_low} COMMENT "Packing the page's content" VERBATIM)
add_custom_command(OUTPUT ${VAV_WEB_PAGE}/content-high.data ${VAV_WEB_PAGE}/content-high.js
  COMMAND ${VAV_FILE_PACKAGER} ${VAV_WEB_PAGE}/content-high.data
          --preload ${web_content}/high@/content/high
          --js-output=${VAV_WEB_PAGE}/content-high.js
  DEPENDS ${web_sheets_high} COMMENT "Packing the page's high-resolution content" VERBATIM)

# The page's own files, copied as they are (the service worker is written from its template).
file(GLOB page_files CONFIGURE_DEPENDS ${web_sources}/*)
list(FILTER page_files EXCLUDE REGEX "\\.in$")
set(page_outputs "")
foreach(source ${page_files})
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${VAV_WEB_PAGE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VAV_WEB_PAGE}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND page_outputs ${VAV_WEB_PAGE}/${name})
endforeach()
# The icons the icon generator drew for the desktop build, for the tab and the home screen.
set(VAV_WEB_ICONS "" CACHE PATH "The desktop build's icons (its icons/hicolor folder)")
foreach(icon icon.png:${VAV_WEB_CONTENT}/icon.png
             icon-256.png:${VAV_WEB_ICONS}/256x256/apps/${VAV_APP_ID_WEB}.png
             icon-512.png:${VAV_WEB_ICONS}/512x512/apps/${VAV_APP_ID_WEB}.png)
  string(REPLACE ":" ";" pair ${icon})
  list(GET pair 0 name)
  list(GET pair 1 source)
  add_custom_command(OUTPUT ${VAV_WEB_PAGE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VAV_WEB_PAGE}/${name}
    DEPENDS ${source} VERBATIM)
  list(APPEND page_outputs ${VAV_WEB_PAGE}/${name})
endforeach()
add_custom_target(vav_web_page ALL DEPENDS
  ${VAV_WEB_PAGE}/content.data ${VAV_WEB_PAGE}/content-high.data ${page_outputs})
add_dependencies(vavirazav-web vav_web_page)

# The service worker, once the game is linked: it names the build by the files it starts with.
set(web_start_files index.html vavirazav.js manifest.webmanifest icon.png icon-256.png
    icon-512.png content.js content.data index.js index.wasm)
add_custom_command(TARGET vavirazav-web POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${VAV_WEB_PAGE} -DTEMPLATE=${web_sources}/service-worker.js.in
          "-DSTART_FILES=${web_start_files}" -P ${PROJECT_SOURCE_DIR}/cmake/web_service_worker.cmake
  VERBATIM)
