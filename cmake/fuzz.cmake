# libFuzzer targets. The medref libraries get the coverage instrumentation
# without libFuzzer's main (fuzzer-no-link), so the fuzzers steer by the
# branches of the code under test; each fuzzer links libFuzzer itself.
# Undefined behaviour aborts instead of printing and going on, so the fuzzer
# counts it as a crash.

if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "MEDREF_FUZZ needs clang (use the fuzz preset)")
endif()

set(MEDREF_FUZZ_SANITIZERS address,undefined)
set(MEDREF_FUZZ_COMPILE_FLAGS
  -fsanitize=fuzzer-no-link,${MEDREF_FUZZ_SANITIZERS}
  -fno-sanitize-recover=all -fno-omit-frame-pointer)

# A change to the ignore list reconfigures, and its digest on the command line
# then recompiles everything it applies to.
set(MEDREF_FUZZ_COVERAGE_IGNORE ${PROJECT_SOURCE_DIR}/fuzz/coverage_ignore.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${MEDREF_FUZZ_COVERAGE_IGNORE})
file(MD5 ${MEDREF_FUZZ_COVERAGE_IGNORE} coverage_ignore_digest)
list(APPEND MEDREF_FUZZ_COMPILE_FLAGS -DMEDREF_COVERAGE_IGNORE_DIGEST=${coverage_ignore_digest})
foreach(lib IN ITEMS medref_screen medref_offscreen medref_browser_events medref_content
    medref_navigation medref_lookup)
  target_compile_options(${lib} PRIVATE ${MEDREF_FUZZ_COMPILE_FLAGS}
    -fsanitize-coverage-ignorelist=${MEDREF_FUZZ_COVERAGE_IGNORE})
  # Anything that links the libraries needs the sanitizer runtimes.
  target_link_options(${lib} INTERFACE -fsanitize=${MEDREF_FUZZ_SANITIZERS})
endforeach()
# The fill and the strokes compare pixel against pixel and coordinate against
# edge on every step: no comparison there is one an input must be made to
# match, so tracing them (trace-cmp) only slows every fuzzer that draws. Their
# branches stay counted.
# The same goes for the character output (screen.cpp): its comparisons are
# of the cursor against the grid, run for every character of every screen.
# The line editor's key comparisons (screen_input.cpp) stay traced.
set_source_files_properties(
  ${PROJECT_SOURCE_DIR}/src/screen/fill.cpp ${PROJECT_SOURCE_DIR}/src/screen/strokes.cpp
  ${PROJECT_SOURCE_DIR}/src/screen/screen.cpp
  TARGET_DIRECTORY medref_screen
  PROPERTIES COMPILE_OPTIONS -fno-sanitize-coverage=trace-cmp)

# Seconds each fuzzer runs in the short run of the test suite, and the most
# inputs it tries there (whichever comes first).
set(MEDREF_FUZZ_SMOKE_SECONDS 12 CACHE STRING "Seconds per fuzzer in the test suite's short run")
set(MEDREF_FUZZ_SMOKE_RUNS 5000000 CACHE STRING "Most inputs per fuzzer in the short run")

add_custom_target(medref_fuzzers)

# medref_add_fuzzer(NAME SOURCE [MAX_LEN n]): builds fuzz_NAME from SOURCE,
# with its seed corpus in fuzz/corpus/NAME (when there is one), and a short
# run of it as a test labelled fuzz.
function(medref_add_fuzzer name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "MAX_LEN" "")
  set(target fuzz_${name})
  add_executable(${target} ${source})
  target_compile_options(${target} PRIVATE ${MEDREF_FUZZ_COMPILE_FLAGS}
    -fsanitize-coverage-ignorelist=${MEDREF_FUZZ_COVERAGE_IGNORE})
  target_link_options(${target} PRIVATE -fsanitize=fuzzer,${MEDREF_FUZZ_SANITIZERS})
  target_link_libraries(${target} PRIVATE medref_core)
  add_dependencies(medref_fuzzers ${target})

  set(options -timeout=10)
  if(arg_MAX_LEN)
    list(APPEND options -max_len=${arg_MAX_LEN})
  endif()
  # The same options for longer sessions (fuzz/run-session).
  string(JOIN " " options_line ${options})
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${target}.options "${options_line}\n")

  add_test(NAME fuzz.${name}
    COMMAND ${CMAKE_COMMAND}
      -DFUZZER=$<TARGET_FILE:${target}>
      -DCORPUS=${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}
      -DWORK=${CMAKE_CURRENT_BINARY_DIR}/smoke/${name}
      -DSECONDS=${MEDREF_FUZZ_SMOKE_SECONDS}
      -DRUNS=${MEDREF_FUZZ_SMOKE_RUNS}
      "-DOPTIONS=${options}"
      -P ${PROJECT_SOURCE_DIR}/fuzz/run_smoke.cmake)
  set_tests_properties(fuzz.${name} PROPERTIES LABELS fuzz TIMEOUT 120)
endfunction()
