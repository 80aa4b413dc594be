#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the application need.
# Idempotent and quiet; runs as root (or through sudo when available).
set -euo pipefail

packages=(
  # toolchain
  build-essential g++ cmake ninja-build ccache mold pkg-config
  # libraries
  libboost1.81-dev libboost-json1.81-dev
  libcurl4-openssl-dev libssl-dev
  libsqlite3-dev liblua5.3-dev libopencore-amrnb-dev libqrencode-dev
  libcairo2-dev libpango1.0-dev libgdk-pixbuf-2.0-dev libpng-dev libjpeg-dev libicu-dev
  libspdlog-dev libfmt-dev libsecret-1-dev
  # media: GStreamer and the plugins for MP4 (H.264/AAC), HLS and AMR, the sound servers' sinks
  # and sources, and gst-discoverer-1.0 for checking what the simulated back end serves
  libgstreamer1.0-dev libgstreamer-plugins-base1.0-dev gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  gstreamer1.0-plugins-bad gstreamer1.0-plugins-ugly gstreamer1.0-libav gstreamer1.0-pulseaudio
  gstreamer1.0-alsa gstreamer1.0-tools gstreamer1.0-plugins-base-apps
  # tests, benchmarks (the sqlite3 shell is a baseline) and fuzzing (python3 picks what a fuzz
  # program compiles, tools/fuzz-build.py)
  googletest libgtest-dev libgmock-dev libbenchmark-dev sqlite3 clang libclang-rt-14-dev python3
  # reads back rendered QR codes in the tests
  libzbar-dev
  # a private session bus and keyring, for the secure store's Secret Service tests
  dbus-daemon gnome-keyring
  # the desktop host: a GTK window, WebKitGTK, desktop notifications; and for its smoke test a
  # private X server, a screenshot tool and a clicker
  libgtk-3-dev libwebkit2gtk-4.1-dev libnotify-dev xvfb xauth x11-apps imagemagick xdotool
  # fonts the renderer measures and draws with
  fonts-noto-core fonts-noto-cjk fonts-dejavu-core
  # emoji in colour in the chat, the live room and the input bars
  fonts-noto-color-emoji
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
