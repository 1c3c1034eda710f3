# The backend tests link the window and terminal libraries; those that run
# the medref program get its path and the code that drives Xvfb and tmux.
file(GLOB MEDREF_BACKEND_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/backends/*_test.cpp)
file(GLOB MEDREF_BACKEND_TEST_SUPPORT CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/backends/support/*.cpp)

if(TARGET medref_sdl AND TARGET medref_terminal AND TARGET medref AND TARGET PkgConfig::X11)
  add_library(medref_backend_test_support STATIC ${MEDREF_BACKEND_TEST_SUPPORT})
  target_include_directories(medref_backend_test_support PUBLIC
    ${CMAKE_CURRENT_SOURCE_DIR}/backends/support)
  target_link_libraries(medref_backend_test_support PUBLIC
    medref_core medref_sdl medref_terminal PkgConfig::X11)
  # The tour key script and the screen names, for the tests that walk it.
  target_link_libraries(medref_backend_test_support PUBLIC medref_shots_lib)
endif()

foreach(src ${MEDREF_BACKEND_TESTS})
  get_filename_component(name ${src} NAME_WE)
  set(target backends_${name})
  if(TARGET medref_backend_test_support)
    target_link_libraries(${target} PRIVATE medref_backend_test_support)
    # The same leak check exceptions as the program: the system's display
    # and terminal libraries keep blocks for the life of the process.
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/apps/medref/leak_suppressions.cpp)
    target_compile_definitions(${target} PRIVATE MEDREF_PROGRAM="$<TARGET_FILE:medref>"
      MEDREF_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(${target} medref)
  else()
    # Built without the backends (MEDREF_BACKENDS=OFF), these programs hold
    # no tests at all.
    set_property(TARGET ${target} PROPERTY SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/support/empty.cpp)
  endif()
endforeach()

# The stress test of the window's ends also has a label of its own, so that
# it can be run alone many times (ctest -L stress). Its test names are known
# only once the test program has been built and asked, so the label is given
# by a script CTest reads after the discovered tests.
if(TARGET backends_window_stress_test)
  set(stress_labels ${CMAKE_CURRENT_BINARY_DIR}/backends_window_stress_labels.cmake)
  file(WRITE ${stress_labels}
    "if(backends_window_stress_test_TESTS)\n"
    "  set_tests_properties(\${backends_window_stress_test_TESTS} PROPERTIES\n"
    "    LABELS \"backends;stress\" PROCESSORS 2)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${stress_labels})
endif()
