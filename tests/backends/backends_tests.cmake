# The tests of the real displays. They link the window and terminal
# libraries, run the medref program, and start Xvfb and tmux through the
# support code here. Built without the backends (MEDREF_BACKENDS=OFF, the
# fuzz preset), there are none.
if(NOT (TARGET medref_sdl AND TARGET medref_terminal AND TARGET medref AND TARGET PkgConfig::X11))
  file(GLOB left_out RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/backends/*_test.cpp)
  list(APPEND MEDREF_TESTS_LEFT_OUT ${left_out})
  return()
endif()

file(GLOB MEDREF_BACKEND_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/backends/support/*.cpp)
add_library(medref_backend_test_support STATIC ${MEDREF_BACKEND_TEST_SUPPORT})
if(NOT MEDREF_UNIT_TESTS_IN_ALL)
  set_target_properties(medref_backend_test_support PROPERTIES EXCLUDE_FROM_ALL ON)
endif()
target_include_directories(medref_backend_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/backends/support)
# The tour key script and medref-shots' recording, for the tests that walk it.
target_link_libraries(medref_backend_test_support PUBLIC
  medref_test_support medref_core medref_sdl medref_terminal PkgConfig::X11 medref_shots_lib)

file(GLOB MEDREF_BACKEND_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/backends/*_test.cpp)
foreach(src IN LISTS MEDREF_BACKEND_TESTS)
  set(extra)
  if(src MATCHES "/window_stress_test\\.cpp$")
    # A label of its own, so that it can be run alone many times
    # (ctest -L stress); its lanes keep two processors busy.
    set(extra LABELS stress PROPERTIES PROCESSORS 2)
  endif()
  medref_add_test(${src}
    LIBRARIES medref_backend_test_support
    # The same leak check exceptions as the program: the system's display and
    # terminal libraries keep blocks for the life of the process.
    SOURCES ${PROJECT_SOURCE_DIR}/apps/medref/leak_suppressions.cpp
    DEFINITIONS MEDREF_PROGRAM="$<TARGET_FILE:medref>"
    DEPENDS medref
    ${extra})
endforeach()
