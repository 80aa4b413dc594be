#!/usr/bin/env bash
# Runs a command on a private X server (Xvfb on a display it picks itself) and a private session
# bus; afterwards it ends the server, the bus and whatever the command left running, then removes
# its folder. Exits with the command's status, or 77 (ctest's "skipped") when Xvfb is not installed.
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "Xvfb is not installed (tools/bootstrap.sh): skipped"
  exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../owned-processes.sh"
make_owned_work_folder
# -displayfd: the server takes a free display and writes its number.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
for _ in $(seq 1 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(tr -d '\n' <"$work/display")"
unset WAYLAND_DISPLAY
# GTK and WebKit talk to the session bus; a private one keeps them off the caller's, and private
# folders keep whatever it starts (a keyring, caches) out of the caller's home.
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_CONFIG_HOME"
if command -v dbus-run-session >/dev/null; then
  dbus-run-session -- "$@"
else
  "$@"
fi
