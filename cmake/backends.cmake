# The real displays: the SDL2 window and the ncursesw terminal, and the
# medref program that chooses between them. Each backend is a library of its
# own that depends on the screen library only.

# The benchmark executable globs every bench/*.cpp; the backends' benchmark
# needs these libraries, so it is linked to them (or left out) once the bench
# target exists, at the end of the top-level configuration.
function(medref_link_backends_bench)
  if(NOT TARGET medref_bench)
    return()
  endif()
  if(TARGET medref_sdl AND TARGET medref_terminal)
    target_link_libraries(medref_bench PRIVATE medref_sdl medref_terminal)
  else()
    get_target_property(sources medref_bench SOURCES)
    list(FILTER sources EXCLUDE REGEX "backends_bench\\.cpp$")
    set_property(TARGET medref_bench PROPERTY SOURCES ${sources})
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL medref_link_backends_bench)

if(NOT MEDREF_BACKENDS)
  return()
endif()

pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)
# Xlib is what SDL's X11 driver runs on; its handlers let the window notice a
# lost X server instead of letting Xlib end the process.
pkg_check_modules(X11 IMPORTED_TARGET x11)

set(MEDREF_BACKENDS_DIR ${CMAKE_SOURCE_DIR}/src/screen/backends)

# The signal pipe both displays watch, and the program takes at its start.
add_library(medref_signals STATIC ${MEDREF_BACKENDS_DIR}/signal_pipe.cpp)
target_link_libraries(medref_signals PUBLIC medref_screen)

# SDL (and Xlib under it) are loaded when a window is opened, not linked, so
# a run in the terminal never pays for them: only their headers are used.
add_library(medref_sdl STATIC
  ${MEDREF_BACKENDS_DIR}/sdl_display.cpp
  ${MEDREF_BACKENDS_DIR}/sdl_keyboard.cpp
  ${MEDREF_BACKENDS_DIR}/sdl_library.cpp
  ${MEDREF_BACKENDS_DIR}/sdl_x11_watch.cpp
  ${MEDREF_BACKENDS_DIR}/window_geometry.cpp
  ${MEDREF_BACKENDS_DIR}/window_scaler.cpp
  ${MEDREF_BACKENDS_DIR}/window_signals.cpp)
target_link_libraries(medref_sdl PUBLIC medref_screen medref_signals ${CMAKE_DL_LIBS})
target_include_directories(medref_sdl SYSTEM PUBLIC ${SDL2_INCLUDE_DIRS})
target_compile_options(medref_sdl PUBLIC ${SDL2_CFLAGS_OTHER})
if(X11_FOUND)
  target_include_directories(medref_sdl SYSTEM PRIVATE ${X11_INCLUDE_DIRS})
  target_compile_definitions(medref_sdl PRIVATE MEDREF_HAVE_X11=1)
endif()

add_library(medref_terminal STATIC
  ${MEDREF_BACKENDS_DIR}/terminal_cells.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_charset.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_display.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_keyboard.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_lines.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_notice.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_palette.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_restore.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_rows.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_signals.cpp
  ${MEDREF_BACKENDS_DIR}/terminal_type.cpp)
target_link_libraries(medref_terminal PUBLIC medref_screen medref_signals PkgConfig::NCURSESW)

# Runs the program on a real backend and reports when the first frame was
# shown, the peak memory, the CPU used and how long each hold lasted
# (tools/measure-backends drives it).
add_executable(medref_probe ${CMAKE_SOURCE_DIR}/tools/backend_probe.cpp
  ${CMAKE_SOURCE_DIR}/apps/medref/leak_suppressions.cpp)
target_link_libraries(medref_probe PRIVATE medref_core medref_sdl medref_terminal)
