# The desktop host: the application in a GTK window, with WebKitGTK as the web engine, desktop
# notifications and a file chooser for photos. Sources live in the Desktop folders under PLATFORM;
# built only when cmake/Dependencies.cmake found the packages.
if(NOT VUVUZ_HAVE_DESKTOP)
  return()
endif()

file(GLOB_RECURSE DESKTOP_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/PLATFORM/*/Desktop/*.cpp
                                                    ${CMAKE_SOURCE_DIR}/PLATFORM/*/*/Desktop/*.cpp)
list(FILTER DESKTOP_SOURCES EXCLUDE REGEX "_test\\.cpp$")
vuvuz_unity_library_sources(DESKTOP_SOURCES desktop ${DESKTOP_SOURCES})
add_library(vuvuz_desktop ${VUVUZ_LIBRARY_KIND} ${DESKTOP_SOURCES})
# The web engine is compiled against but not linked: it is opened with the first web view
# (PLATFORM/WebKit/Desktop/WebKitLibrary.h), so the window starts without it.
vuvuz_lazy_functions(vuvuz_desktop vuvuz_webkit ${CMAKE_SOURCE_DIR}/PLATFORM/WebKit/Desktop/webkit-functions.txt)
target_include_directories(vuvuz_desktop SYSTEM PRIVATE $<TARGET_PROPERTY:PkgConfig::WEBKITGTK,INTERFACE_INCLUDE_DIRECTORIES>)
target_compile_options(vuvuz_desktop PRIVATE $<TARGET_PROPERTY:PkgConfig::WEBKITGTK,INTERFACE_COMPILE_OPTIONS>)
target_link_libraries(vuvuz_desktop PUBLIC vuvuz_platform PkgConfig::GTK3 PkgConfig::LIBNOTIFY ${CMAKE_DL_LIBS})
target_compile_definitions(vuvuz_desktop PUBLIC VUVUZ_HAVE_DESKTOP=1)
vuvuz_warnings(vuvuz_desktop)

# The same program with the window; the headless one links none of it, and the launcher (vuvuz)
# starts this one for a run that wants a window.
add_executable(vuvuz-desktop ${CMAKE_SOURCE_DIR}/APP/main.cpp)
target_link_libraries(vuvuz-desktop PRIVATE vuvuz_core vuvuz_desktop)
vuvuz_warnings(vuvuz-desktop)
vuvuz_leak_suppressions(vuvuz-desktop)
vuvuz_code_order(vuvuz-desktop)
if(VUVUZ_SANITIZE AND VUVUZ_SANITIZER STREQUAL "address")
  # The web engine's JavaScript machine, on its way out, releases its shared pointers through the
  # program's own copy of the standard library's release routine, which the program exports; the
  # engine's objects carry no type information the undefined-behaviour check knows, so its dynamic
  # type test took them for bad casts and stopped the window's smoke test. Only this program's own
  # code (main.cpp) goes without that one test; the libraries keep it.
  target_compile_options(vuvuz-desktop PRIVATE -fno-sanitize=vptr)
endif()
add_dependencies(vuvuz vuvuz-desktop)

if(VUVUZ_TESTS)
  # A test executable over the desktop parts (and `libs`), with the shared test support and the
  # simulated back end at hand.
  function(vuvuz_desktop_test_executable name glob)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${glob})
    vuvuz_unity_test_sources(sources ${name} ${sources})
    vuvuz_test_support()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE vuvuz_test_support ${ARGN} vuvuz_desktop GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    vuvuz_warnings(${name})
    if(TARGET backend-sim)
      add_dependencies(${name} backend-sim)
    endif()
  endfunction()
  vuvuz_desktop_test_executable(desktop_tests ${CMAKE_SOURCE_DIR}/PLATFORM/*/Desktop/*_test.cpp)
  # The application's own screens on the desktop parts.
  vuvuz_desktop_test_executable(desktop_app_tests ${CMAKE_SOURCE_DIR}/tests/desktop/*_test.cpp vuvuz_core)
  # Needs a display: each run gets a private X server (skipped where Xvfb is missing).
  add_test(NAME desktop_tests COMMAND ${CMAKE_SOURCE_DIR}/tools/desktop/with-xvfb.sh $<TARGET_FILE:desktop_tests>)
  add_test(NAME desktop_app_tests COMMAND ${CMAKE_SOURCE_DIR}/tools/desktop/with-xvfb.sh $<TARGET_FILE:desktop_app_tests>)
  add_test(NAME desktop_smoke COMMAND ${CMAKE_SOURCE_DIR}/tools/desktop/smoke-test.sh ${CMAKE_BINARY_DIR})
  # The wrappers' own clean-up: what a test leaves running ends, the status stays the test's.
  add_test(NAME desktop_wrapper_cleanup COMMAND ${CMAKE_SOURCE_DIR}/tools/desktop/wrapper-cleanup-test.sh)
  set_tests_properties(desktop_wrapper_cleanup PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120)
  set_tests_properties(desktop_tests desktop_app_tests desktop_smoke PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 300 ENVIRONMENT "VUVUZ_RESOURCES=${CMAKE_SOURCE_DIR}/RESOURCES")
  # Long (a window, a web engine, the application twice): started among the first, longest first.
  set_tests_properties(desktop_smoke PROPERTIES COST 36)
  set_tests_properties(desktop_tests PROPERTIES COST 15)
endif()
