# The fonts the content ships and the art generator draws with, found through fontconfig. Each is
# a cache variable, so a packager can point it at another file; a missing font stops the
# configure with its name and the Debian package that brings it.
find_program(VAV_FC_MATCH fc-match)

# vav_find_font(VAR "Family:style=Style" "description" package): VAR names the font's file.
function(vav_find_font variable pattern description package)
  if(NOT ${variable})
    set(found "")
    if(VAV_FC_MATCH)
      execute_process(COMMAND ${VAV_FC_MATCH} -f "%{family}|%{style}|%{file}" "${pattern}"
        OUTPUT_VARIABLE match RESULT_VARIABLE status ERROR_QUIET)
      string(REPLACE "|" ";" fields "${match}")
      list(LENGTH fields count)
      # fc-match always answers with some font: only the family and style asked for will do.
      if(status EQUAL 0 AND count EQUAL 3)
        list(GET fields 0 family)
        list(GET fields 1 style)
        list(GET fields 2 file)
        string(REGEX MATCH "^[^:]*" wanted_family "${pattern}")
        string(REGEX MATCH "style=.*$" wanted_style "${pattern}")
        string(REPLACE "style=" "" wanted_style "${wanted_style}")
        string(TOLOWER "${family},${style}" got)
        string(TOLOWER "${wanted_family}" wanted_family)
        string(TOLOWER "${wanted_style}" wanted_style)
        if(",${got}," MATCHES ",${wanted_family},.*${wanted_style}" AND EXISTS "${file}")
          set(found "${file}")
        endif()
      endif()
    endif()
    if(NOT found)
      message(FATAL_ERROR "The font ${pattern} (${description}) is missing: install the Debian "
        "package ${package} (tools/setup/ensure-packages.sh play), or set -D${variable}=FILE")
    endif()
    set(${variable} "${found}" CACHE FILEPATH "${description}")
  elseif(NOT EXISTS "${${variable}}")
    message(FATAL_ERROR "${variable} names ${${variable}}, which does not exist")
  endif()
endfunction()

# vav_require_file(VAR default "description"): a cache variable naming a file that must exist.
function(vav_require_file variable default description)
  set(${variable} "${default}" CACHE FILEPATH "${description}")
  if(NOT EXISTS "${${variable}}")
    message(FATAL_ERROR "${description} is missing: ${${variable}} (set -D${variable}=FILE)")
  endif()
endfunction()

vav_find_font(VAV_FONT_ROUNDED "Comic Neue:style=Bold"
  "the rounded face of captions and art" fonts-comic-neue)
vav_find_font(VAV_FONT_SANS "Liberation Sans:style=Regular" "the plain sans of texts"
  fonts-liberation)
vav_find_font(VAV_FONT_SANS_BOLD "Liberation Sans:style=Bold" "the bold sans of the art"
  fonts-liberation)
# Comic Neue has no Cyrillic: the Russian captions take the letters of Eurofurence Bold,
# rounded and informal like it and about as wide, before the plain sans.
vav_find_font(VAV_FONT_CYRILLIC "Eurofurence:style=Bold" "the rounded Cyrillic letters"
  fonts-eurofurence)
vav_require_file(VAV_FONT_ROUNDED_LICENCE /usr/share/doc/fonts-comic-neue/copyright
  "the licence of the rounded font")
vav_require_file(VAV_FONT_SANS_LICENCE /usr/share/doc/fonts-liberation/copyright
  "the licence of the sans font")
vav_require_file(VAV_FONT_CYRILLIC_LICENCE /usr/share/doc/fonts-eurofurence/copyright
  "the licence of the Cyrillic font")
