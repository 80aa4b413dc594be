# GCC collects its own garbage each time its heap grows past a threshold set from the machine's
# memory, at most 128 MiB; a unity batch of ours peaks near 1 GiB. Where every parallel job has
# 3 GiB of the machine's memory, the first collection waits for 1 GiB, which most batches never
# reach, for the same object code: twelve of the largest library and test batches, compiled one
# after another beside the same twelve without it, took 5 % less processor time (354 s instead of
# 375 s; a single batch alone a tenth to a sixth less), each holding up to a quarter more memory.
# VUVUZ_BUILD_JOBS is the build's parallel jobs (tools/build.sh passes them; else the cores).
set(VUVUZ_BUILD_JOBS "" CACHE STRING "Parallel compile jobs the build runs (sizes the compiler's heap)")
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  return()
endif()
cmake_host_system_information(RESULT vuvuz_memory_mib QUERY TOTAL_PHYSICAL_MEMORY)
set(vuvuz_jobs ${VUVUZ_BUILD_JOBS})
if(NOT vuvuz_jobs)
  cmake_host_system_information(RESULT vuvuz_jobs QUERY NUMBER_OF_LOGICAL_CORES)
endif()
math(EXPR vuvuz_memory_per_job "${vuvuz_memory_mib} / ${vuvuz_jobs}")
if(vuvuz_memory_per_job GREATER_EQUAL 3072)
  add_compile_options(--param=ggc-min-heapsize=1048576)
  message(STATUS "compiler heap: first collection at 1 GiB (${vuvuz_memory_per_job} MiB a job)")
endif()
