# Fuzz targets build in the normal build as plain programs that replay a checked-in corpus
# (fuzz/FuzzReplayMain.cpp), run as tests; libFuzzer runs stay in tools/fuzz-*.sh.
function(vuvuz_fuzz_replay name source corpus)
  add_executable(${name} ${source} ${CMAKE_SOURCE_DIR}/fuzz/FuzzReplayMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
  vuvuz_warnings(${name})
  vuvuz_leak_suppressions(${name})
  add_test(NAME ${name} COMMAND ${name} ${corpus})
endfunction()
