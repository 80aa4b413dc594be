# Every library comes from Debian packages (tools/bootstrap.sh installs them).
# CMake 3.25's FindBoost predates Boost 1.81 and warns about it; the json component needs nothing it lacks.
set(Boost_NO_WARN_NEW_VERSIONS ON)
find_package(Boost 1.81 EXACT REQUIRED COMPONENTS json)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n)
find_package(spdlog REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.3)
pkg_check_modules(AMRNB REQUIRED IMPORTED_TARGET opencore-amrnb)
pkg_check_modules(QRENCODE REQUIRED IMPORTED_TARGET libqrencode)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2)
pkg_check_modules(GDKPIXBUF REQUIRED IMPORTED_TARGET gdk-pixbuf-2.0)
# Bundle PNGs are decoded a strip of rows at a time.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# Bundle JPEGs are decoded straight into their surfaces.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
# Media: every video, voice and stream goes through GStreamer, in the window and headless alike.
pkg_check_modules(GSTREAMER REQUIRED IMPORTED_TARGET gstreamer-1.0 gstreamer-app-1.0 gstreamer-video-1.0
                  gstreamer-audio-1.0 gstreamer-pbutils-1.0)
# The desktop host (a GTK window, WebKitGTK, desktop notifications) is optional: built when all of
# its packages are found, headless only otherwise.
set(VUVUZ_HAVE_DESKTOP OFF CACHE INTERNAL "whether the desktop host is built")
if(VUVUZ_DESKTOP)
  pkg_check_modules(GTK3 IMPORTED_TARGET gtk+-3.0)
  pkg_check_modules(WEBKITGTK IMPORTED_TARGET webkit2gtk-4.1)
  pkg_check_modules(LIBNOTIFY IMPORTED_TARGET libnotify)
  if(GTK3_FOUND AND WEBKITGTK_FOUND AND LIBNOTIFY_FOUND)
    set(VUVUZ_HAVE_DESKTOP ON CACHE INTERNAL "whether the desktop host is built")
  else()
    message(STATUS "desktop host not built: needs gtk+-3.0, webkit2gtk-4.1 and libnotify (tools/bootstrap.sh)")
  endif()
endif()
if(VUVUZ_TESTS)
  find_package(GTest REQUIRED)
  # Reads back the QR codes the posters draw; the tests alone link it.
  pkg_check_modules(ZBAR REQUIRED IMPORTED_TARGET zbar)
endif()
if(VUVUZ_BENCH)
  find_package(benchmark REQUIRED)
endif()

add_library(vuvuz_deps INTERFACE)
add_library(vuvuz::deps ALIAS vuvuz_deps)
target_compile_definitions(vuvuz_deps INTERFACE BOOST_ASIO_NO_DEPRECATED)
target_link_libraries(vuvuz_deps INTERFACE
  Boost::headers Boost::json CURL::libcurl OpenSSL::SSL OpenSSL::Crypto SQLite::SQLite3
  ICU::uc ICU::i18n spdlog::spdlog fmt::fmt Threads::Threads
  PkgConfig::LUA PkgConfig::AMRNB PkgConfig::QRENCODE PkgConfig::CAIRO PkgConfig::PANGO
  PkgConfig::GDKPIXBUF PkgConfig::PNG PkgConfig::JPEG PkgConfig::LIBSECRET)
