# The web build (preset web, emscripten): the program as WebAssembly on a
# web page, written to MEDREF_WEB_OUT as a folder any static server can
# serve, and the portable part of the test suite run under Node.js.
#
# Emscripten comes from Debian with its system libraries prebuilt in a frozen
# cache; EM_FROZEN_CACHE keeps anything from ever being built into it or
# downloaded (its SDL and zlib ports are never used).

# The emscripten environment is set once, in the web configure preset
# (NODE_PATH: a Node.js from elsewhere than Debian does not look in
# /usr/share/nodejs, where emscripten's JavaScript optimiser finds the parser
# it needs at link time; EM_FROZEN_CACHE). The build and test presets inherit
# it, and the links keep what the configuration saw when the build is run
# without a preset.
foreach(variable NODE_PATH EM_FROZEN_CACHE)
  if(NOT DEFINED ENV{${variable}})
    message(FATAL_ERROR "${variable} is not set: configure with `cmake --preset web`")
  endif()
endforeach()
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env
  NODE_PATH=$ENV{NODE_PATH} EM_FROZEN_CACHE=$ENV{EM_FROZEN_CACHE})

set(MEDREF_WEB_OUT "${PROJECT_SOURCE_DIR}/build/web" CACHE PATH "Where the web page is written")
find_program(MEDREF_NODE node REQUIRED)

add_subdirectory(${PROJECT_SOURCE_DIR}/tools ${PROJECT_BINARY_DIR}/tools)
add_subdirectory(${PROJECT_SOURCE_DIR}/apps/medref-web ${PROJECT_BINARY_DIR}/apps/medref-web)

enable_testing()

# The page alone (make web) needs none of the tests' sources, which come
# with the tests' packages (scripts/install-deps tests).
if(NOT EXISTS /usr/src/googletest/CMakeLists.txt)
  message(STATUS "GoogleTest's sources not found: the web page's tests are left out (scripts/install-deps tests)")
  return()
endif()

# The system's own tests that need neither files nor a display, built as one
# WebAssembly program and run under Node.js: the same number rules, tables
# and pixels as in the native build. (The glyph test reads the console fonts
# through zlib and stays native.)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
file(GLOB MEDREF_WEB_TEST_SOURCES CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/tests/screen/*_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/screen/backends/browser/*_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/content/*_test.cpp
  ${PROJECT_SOURCE_DIR}/tests/navigation/*_test.cpp)
list(FILTER MEDREF_WEB_TEST_SOURCES EXCLUDE REGEX "/glyphs_test\\.cpp$")
# Tests that read the project's own files (documents, sources) stay native.
foreach(src IN LISTS MEDREF_WEB_TEST_SOURCES)
  file(STRINGS ${src} reads_files REGEX "support/source_files\\.h")
  if(reads_files)
    list(REMOVE_ITEM MEDREF_WEB_TEST_SOURCES ${src})
  endif()
endforeach()
add_executable(medref_web_tests ${MEDREF_WEB_TEST_SOURCES})
target_include_directories(medref_web_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_compile_options(medref_web_tests PRIVATE
  "SHELL:-include ${PROJECT_SOURCE_DIR}/tests/web/bit_cast_compat.h")
target_link_libraries(medref_web_tests PRIVATE medref_program medref_offscreen
  medref_browser_events gtest_main gmock)
# One file, so that Node.js needs no fetch of a separate .wasm.
target_link_options(medref_web_tests PRIVATE -sSINGLE_FILE -sENVIRONMENT=node -sEXIT_RUNTIME
  -sALLOW_MEMORY_GROWTH)
add_test(NAME web.unit COMMAND ${MEDREF_NODE} $<TARGET_FILE:medref_web_tests>)
set_tests_properties(web.unit PROPERTIES LABELS web TIMEOUT 300)

include(${PROJECT_SOURCE_DIR}/tests/web/web_tests.cmake OPTIONAL)
