# A short run of one fuzzer over its seed corpus, as ctest runs it:
#   cmake -DFUZZER=exe -DCORPUS=dir -DWORK=dir -DSECONDS=n -DRUNS=n
#         "-DOPTIONS=-timeout=10;..." -P run_smoke.cmake
# The seed corpus is only read: new inputs and any crash go to WORK, which
# starts empty on every run.

foreach(var IN ITEMS FUZZER CORPUS WORK SECONDS RUNS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_smoke.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/new" "${WORK}/artifacts")

set(corpora "${WORK}/new")
if(IS_DIRECTORY "${CORPUS}")
  list(APPEND corpora "${CORPUS}")
endif()

execute_process(
  COMMAND "${FUZZER}" ${OPTIONS}
    -max_total_time=${SECONDS} -runs=${RUNS}
    -artifact_prefix=${WORK}/artifacts/ -print_final_stats=1
    ${corpora}
  RESULT_VARIABLE status)

if(NOT status EQUAL 0)
  file(GLOB found "${WORK}/artifacts/*")
  message(FATAL_ERROR "the fuzzer failed (status ${status}); inputs: ${found}")
endif()
