# The compiler cache with the project's own settings, whatever the user's configuration says:
# precompiled headers are cacheable (sloppiness), paths are relative to the source root (another
# clone of the same commit hits; the working folder is not hashed, so an object taken from another
# clone names that clone's folder in its debug information), and the cache holds a whole build.
find_program(CCACHE_PROGRAM ccache)
if(NOT CCACHE_PROGRAM)
  return()
endif()
set(VUVUZ_CCACHE_ENV
  CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
  CCACHE_NOHASHDIR=1
  CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
  CCACHE_MAXSIZE=8G)
set(CMAKE_C_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${VUVUZ_CCACHE_ENV} ${CCACHE_PROGRAM})
set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env ${VUVUZ_CCACHE_ENV} ${CCACHE_PROGRAM})
