# Glyph bitmaps, generated at build time from the system's console fonts.
#
# medref_fontgen (tools/fontgen) reads the 8x14 and 8x8 code page 437 fonts
# of Debian's console-setup-linux package and writes the glyph tables as a C++
# source into the build tree. Nothing of the fonts is kept in the repository,
# and the program itself reads no font file when it runs.

set(MEDREF_CONSOLE_FONT_DIR "/usr/share/consolefonts"
    CACHE PATH "Directory holding the Uni2-VGA14 and Uni2-VGA8 console fonts")
set(MEDREF_FONT_8X14 "${MEDREF_CONSOLE_FONT_DIR}/Uni2-VGA14.psf.gz")
set(MEDREF_FONT_8X8 "${MEDREF_CONSOLE_FONT_DIR}/Uni2-VGA8.psf.gz")
foreach(font IN ITEMS "${MEDREF_FONT_8X14}" "${MEDREF_FONT_8X8}")
  if(NOT EXISTS "${font}")
    message(FATAL_ERROR
      "Console font ${font} not found. The glyphs are generated from the fonts of the "
      "Debian package console-setup-linux: install it (apt-get install console-setup-linux), "
      "or point MEDREF_CONSOLE_FONT_DIR at a directory holding Uni2-VGA14.psf.gz and "
      "Uni2-VGA8.psf.gz.")
  endif()
endforeach()

# A host tool, built and run as part of the build. When the tree is
# cross-compiled it is built apart, for the machine that runs the build.
if(CMAKE_CROSSCOMPILING)
  include(ExternalProject)
  set(MEDREF_FONTGEN_DIR "${PROJECT_BINARY_DIR}/host-fontgen")
  ExternalProject_Add(medref_host_fontgen
    SOURCE_DIR "${PROJECT_SOURCE_DIR}/tools/fontgen"
    BINARY_DIR "${MEDREF_FONTGEN_DIR}"
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=c++
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS "${MEDREF_FONTGEN_DIR}/medref_fontgen"
    BUILD_ALWAYS ON)
  set(MEDREF_FONTGEN "${MEDREF_FONTGEN_DIR}/medref_fontgen")
  # The tool's file too, so that the tables are made again when it changes.
  set(MEDREF_FONTGEN_DEPENDS medref_host_fontgen "${MEDREF_FONTGEN_DIR}/medref_fontgen")
else()
  find_package(ZLIB REQUIRED)
  add_subdirectory("${PROJECT_SOURCE_DIR}/tools/fontgen" "${PROJECT_BINARY_DIR}/tools/fontgen")
  set(MEDREF_FONTGEN medref_fontgen)
  set(MEDREF_FONTGEN_DEPENDS medref_fontgen)
endif()

set(MEDREF_GLYPH_TABLES "${PROJECT_BINARY_DIR}/generated/glyph_tables.cpp")
add_custom_command(
  OUTPUT "${MEDREF_GLYPH_TABLES}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/generated"
  COMMAND ${MEDREF_FONTGEN} "${MEDREF_FONT_8X14}" "${MEDREF_FONT_8X8}" "${MEDREF_GLYPH_TABLES}"
  DEPENDS ${MEDREF_FONTGEN_DEPENDS} "${MEDREF_FONT_8X14}" "${MEDREF_FONT_8X8}"
  COMMENT "Generating code page 437 glyph tables from the console fonts"
  VERBATIM)


# Built where the command that makes it is known; src/screen links it in.
add_library(medref_glyph_tables OBJECT "${MEDREF_GLYPH_TABLES}")
target_include_directories(medref_glyph_tables PRIVATE "${PROJECT_SOURCE_DIR}/src")
