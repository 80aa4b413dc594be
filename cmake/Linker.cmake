# A faster linker than GNU ld where Debian has one: mold, else lld. The test executables are large
# and each relinks after any change below them, so this is most of an incremental build's wait.
include(CheckLinkerFlag)
option(VUVUZ_FAST_LINKER "Link with mold or lld when the compiler can" ON)
set(vuvuz_linker "")
foreach(linker mold lld)
  if(NOT VUVUZ_FAST_LINKER)
    break()
  endif()
  check_linker_flag(CXX -fuse-ld=${linker} VUVUZ_LINKER_${linker})
  if(VUVUZ_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    message(STATUS "linking with ${linker}")
    set(vuvuz_linker -fuse-ld=${linker})
    break()
  endif()
endforeach()

# Start-up code and cold paths each kept in one run of pages: static initialisers spread over the
# whole text otherwise fault in most of the binary before main, and unlikely paths beside hot code
# fill the pages hot code needs.
set(CMAKE_REQUIRED_LINK_OPTIONS ${vuvuz_linker})
check_linker_flag(CXX -Wl,-z,keep-text-section-prefix VUVUZ_LINKER_TEXT_PREFIX)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(VUVUZ_LINKER_TEXT_PREFIX)
  add_link_options(-Wl,-z,keep-text-section-prefix)
endif()

# Optimised builds put each function in a section of its own, so the application can be linked
# with the code its start-up and first screens run laid out together (see cmake/CodeOrder.cmake).
add_compile_options($<$<CONFIG:Release>:-ffunction-sections>)
