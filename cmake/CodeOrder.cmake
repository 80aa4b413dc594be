# The Release application is linked lean:
# - the code a start and the first screens run comes first in the text, in the order
#   tools/code-order/record.sh recorded (tools/code-order/vuvuz.order), so a run maps a few
#   megabytes of it instead of most of the binary through the kernel's fault-around;
# - relative relocations are packed (DT_RELR), so the loader reads kilobytes, not over a megabyte.
# GNU ld does both (the only linker here that marks packed relocations for the C library), with its
# own default script, read at configure time, and the recorded functions' sections listed first in
# its .text. A stale list costs only layout: names it no longer finds match no section.
option(VUVUZ_CODE_ORDER "Link the Release application with its code in the recorded order" ON)
set(VUVUZ_CODE_ORDER_FILE ${CMAKE_SOURCE_DIR}/tools/code-order/vuvuz.order)

function(vuvuz_code_order target)
  if(NOT VUVUZ_CODE_ORDER OR NOT CMAKE_BUILD_TYPE STREQUAL "Release" OR NOT EXISTS ${VUVUZ_CODE_ORDER_FILE})
    return()
  endif()
  set(flags -fuse-ld=bfd -Wl,-z,pack-relative-relocs)
  # The linker prints its default script for these flags even though this link has no main.
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} ${flags} -Wl,--verbose -x c++ /dev/null -o /dev/null
                  OUTPUT_VARIABLE verbose ERROR_QUIET)
  string(REGEX MATCH "\n=+\n(.*)\n=+\n" found "${verbose}")
  set(default_script "${CMAKE_MATCH_1}")
  set(first_text_line "    *(.text.unlikely .text.*_unlikely .text.unlikely.*)")
  string(FIND "${default_script}" "${first_text_line}" at)
  if(NOT found OR at LESS 0)
    message(STATUS "code order not applied: GNU ld with -z pack-relative-relocs and its default script needed")
    return()
  endif()

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${VUVUZ_CODE_ORDER_FILE})
  # Each function is in a section of its own (cmake/Linker.cmake): .text.NAME.
  file(STRINGS ${VUVUZ_CODE_ORDER_FILE} names REGEX "^[A-Za-z_][A-Za-z0-9_.$]*$")
  list(TRANSFORM names REPLACE "(.+)" "    *(.text.\\1)")
  list(JOIN names "\n" placed)
  string(REPLACE "${first_text_line}" "${placed}\n${first_text_line}" script_text "${default_script}")
  set(script ${CMAKE_BINARY_DIR}/${target}-code-order.ld)
  file(WRITE ${script}.new "${script_text}\n")
  file(COPY_FILE ${script}.new ${script} ONLY_IF_DIFFERENT)
  file(REMOVE ${script}.new)

  # GNU ld keeps start-up and cold code apart by itself and warns about the flag that asks for it.
  get_target_property(options ${target} LINK_OPTIONS)
  if(options)
    list(REMOVE_ITEM options -Wl,-z,keep-text-section-prefix)
    set_property(TARGET ${target} PROPERTY LINK_OPTIONS ${options})
  endif()
  target_link_options(${target} PRIVATE ${flags} -Wl,-T,${script})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${script})
endfunction()
