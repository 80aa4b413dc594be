# Unity (jumbo) builds: sources compile in batches, one translation unit per batch, so the heavy
# headers (Boost.JSON, Asio, gtest, the view layer) are parsed once per batch, not once per file.
# A batch holds up to VUVUZ_UNITY_BATCH files of one folder (of one area for the core, whose folders
# are small), so adding a file reshuffles only its folder's (area's) batches; a test program's batch holds up to VUVUZ_UNITY_TEST_BATCH test files of one area
# (CLASS/CHAT and the folders below it), so a test file's file-level names must differ from those of
# every test file of its area. The batch files include their sources by relative path: another
# clone of the same commit compiles the same text and hits the compiler cache (CMake's own unity
# files name sources by absolute path). Off for a plain configure, where editing one file recompiles only that
# file; tools/build.sh turns it on (VUVUZ_UNITY=OFF there builds file by file).
option(VUVUZ_UNITY "Compile the libraries and tests in unity batches" OFF)
set(VUVUZ_UNITY_BATCH 8 CACHE STRING "Source files per unity batch")
# A library's batch parses the view layer's headers and compiles their inline and template code once
# for all its files: the same core sources took a fifth less processor time in batches of 16 than
# in batches of 8 (185 s instead of 229 s, compiled side by side from an empty cache).
set(VUVUZ_UNITY_LIBRARY_BATCH 16 CACHE STRING "Source files per unity batch of a library")
# A test file is short and much of its compile went to the headers it shares with its neighbours:
# batches of 24 per area compile the test programs in about a third less time than batches of 8 per
# folder did (from an empty cache on 2 cores, 968 s of compile steps instead of 1,451 s).
set(VUVUZ_UNITY_TEST_BATCH 24 CACHE STRING "Test source files per unity batch")
set(VUVUZ_UNITY_TEST_DEPTH 2 CACHE STRING "Folder depth below the source root that test batches group by")
# Sources that cannot share a translation unit (macros or file-level names that clash), by path regex.
set(VUVUZ_UNITY_ALONE "" CACHE STRING "Regex of sources compiled alone")

# vuvuz_unity_sources(OUT NAME SOURCES...): OUT gets the batch files for NAME's C++ sources, plus
# the sources that stay alone (C files, VUVUZ_UNITY_ALONE, single files of a folder).
# VUVUZ_UNITY_DEPTH (a variable of the caller), when set, groups by the folder that many levels below
# the source root instead of each file's own folder.
function(vuvuz_unity_sources out name)
  if(NOT VUVUZ_UNITY)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(batch_dir ${CMAKE_BINARY_DIR}/unity/${name})
  set(result)
  set(folders)
  foreach(src ${ARGN})
    get_filename_component(folder ${src} DIRECTORY)
    if(VUVUZ_UNITY_DEPTH)
      file(RELATIVE_PATH rel_folder ${CMAKE_SOURCE_DIR} ${folder})
      string(REPLACE "/" ";" parts "${rel_folder}")
      list(LENGTH parts depth)
      if(depth GREATER VUVUZ_UNITY_DEPTH)
        list(SUBLIST parts 0 ${VUVUZ_UNITY_DEPTH} parts)
        list(JOIN parts "/" rel_folder)
        set(folder ${CMAKE_SOURCE_DIR}/${rel_folder})
      endif()
    endif()
    if(NOT src MATCHES "\\.cpp$" OR (VUVUZ_UNITY_ALONE AND src MATCHES "${VUVUZ_UNITY_ALONE}"))
      list(APPEND result ${src})
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    if(NOT DEFINED files_${key})
      list(APPEND folders ${folder})
    endif()
    list(APPEND files_${key} ${src})
  endforeach()
  foreach(folder ${folders})
    string(MAKE_C_IDENTIFIER "${folder}" key)
    file(RELATIVE_PATH label ${CMAKE_SOURCE_DIR} ${folder})
    string(MAKE_C_IDENTIFIER "${label}" label)
    list(LENGTH files_${key} count)
    if(count EQUAL 1)
      list(APPEND result ${files_${key}})
      continue()
    endif()
    set(index 0)
    set(content "")
    set(in_batch 0)
    foreach(src ${files_${key}})
      file(RELATIVE_PATH rel ${batch_dir} ${src})
      string(APPEND content "#include \"${rel}\"\n")
      math(EXPR in_batch "${in_batch} + 1")
      if(in_batch EQUAL VUVUZ_UNITY_BATCH)
        file(CONFIGURE OUTPUT ${batch_dir}/${label}_${index}.cpp CONTENT "${content}" @ONLY)
        list(APPEND result ${batch_dir}/${label}_${index}.cpp)
        math(EXPR index "${index} + 1")
        set(content "")
        set(in_batch 0)
      endif()
    endforeach()
    if(in_batch GREATER 0)
      file(CONFIGURE OUTPUT ${batch_dir}/${label}_${index}.cpp CONTENT "${content}" @ONLY)
      list(APPEND result ${batch_dir}/${label}_${index}.cpp)
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# vuvuz_unity_library_sources(OUT NAME SOURCES...): the same for a library's sources, in the
# library batches.
function(vuvuz_unity_library_sources out name)
  set(VUVUZ_UNITY_BATCH ${VUVUZ_UNITY_LIBRARY_BATCH})
  vuvuz_unity_sources(result ${name} ${ARGN})
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# vuvuz_unity_test_sources(OUT NAME SOURCES...): the same for a test program's sources, in the test
# batches.
function(vuvuz_unity_test_sources out name)
  set(VUVUZ_UNITY_BATCH ${VUVUZ_UNITY_TEST_BATCH})
  set(VUVUZ_UNITY_DEPTH ${VUVUZ_UNITY_TEST_DEPTH})
  vuvuz_unity_sources(result ${name} ${ARGN})
  set(${out} ${result} PARENT_SCOPE)
endfunction()
