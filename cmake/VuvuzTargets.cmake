# Helpers that keep the top-level list short: sources are collected by folder,
# tests sit beside the code as *_test.cpp and go to one executable per area.

function(vuvuz_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# Non-test sources (*.cpp, *.c) below the given folders.
function(vuvuz_collect_sources out)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.c)
    # Desktop folders build apart, only where their packages are found (cmake/Desktop.cmake).
    list(FILTER found EXCLUDE REGEX "_test\\.cpp$|/fuzz/|/Desktop/")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# The one source that knows this build's folders (tests/support/BuildPaths.h); the folders never
# reach the compile flags, so a second checkout finds the other objects in the compiler cache.
function(vuvuz_build_paths_source out)
  set(file ${CMAKE_BINARY_DIR}/generated/BuildPaths.cpp)
  configure_file(${CMAKE_SOURCE_DIR}/tests/support/BuildPaths.cpp.in ${file} @ONLY)
  set(${out} ${file} PARENT_SCOPE)
endfunction()

# The shared test support (tests/support), compiled once for every test executable. An object
# library, so that pieces nothing calls by name (the leak suppressions) still reach each program.
function(vuvuz_test_support)
  if(TARGET vuvuz_test_support)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
  vuvuz_unity_sources(support test_support ${support})
  vuvuz_build_paths_source(paths)
  add_library(vuvuz_test_support OBJECT ${support} ${paths})
  target_link_libraries(vuvuz_test_support PUBLIC vuvuz_platform GTest::gtest GTest::gmock)
  target_include_directories(vuvuz_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  vuvuz_warnings(vuvuz_test_support)
  target_precompile_headers(vuvuz_test_support PRIVATE <gtest/gtest.h> <boost/json.hpp> <string> <vector> <memory>)
endfunction()

# One gtest executable for the *_test.cpp files below `dir`, with the shared test support.
function(vuvuz_test_executable name lib dir)
  file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  list(FILTER tests EXCLUDE REGEX "/Desktop/")
  if(NOT tests)
    return()
  endif()
  vuvuz_test_support()
  vuvuz_unity_test_sources(sources ${name} ${tests})
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE vuvuz_test_support ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  vuvuz_warnings(${name})
  # The same headers as the support's, built once for every test program.
  target_precompile_headers(${name} REUSE_FROM vuvuz_test_support)
  if(TARGET backend-sim)
    add_dependencies(${name} backend-sim)
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "VUVUZ_RESOURCES=${CMAKE_SOURCE_DIR}/RESOURCES")
endfunction()

# Resources ship next to the executable; the application finds them relative to itself.
function(vuvuz_copy_resources target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/RESOURCES $<TARGET_FILE_DIR:${target}>/RESOURCES)
endfunction()

# Sanitizer builds: a program is not failed at exit for the system libraries' own leaks either
# (tests/support/LeakSuppressions.cpp, which the test executables compile with their support code).
function(vuvuz_leak_suppressions target)
  if(VUVUZ_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/LeakSuppressions.cpp)
  endif()
endfunction()
