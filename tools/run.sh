#!/usr/bin/env bash
# Sets up, builds and runs the application against the simulated back end: in its desktop window
# when a display is present (and the build has the desktop host), else headless, writing a PNG of
# each tab to $VUVUZ_SCREENSHOTS (default: ./screenshots), and of the launch advertisement from the
# second start on. "--headless" asks for the latter; "--script FILE" plays a script of steps after.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
build_dir=${VUVUZ_BUILD_DIR:-build}

. tools/backend-sim-start.sh
. tools/owned-processes.sh
sim_log=$(mktemp)
sim_pid=""
cleanup() {
  local status=$?
  set +e
  end_owned_processes
  rm -f "$sim_log"
  exit "$status"
}
trap cleanup EXIT
start_backend_sim "$build_dir" "$sim_log" --demo-trades --demo-chat --demo-receivers
port=$sim_port
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$port"
echo "simulated back end on $VUVUZ_FRONT_DOMAIN"

headless=1
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && [[ " $* " != *" --headless "* ]] &&
  grep -q '^VUVUZ_HAVE_DESKTOP:INTERNAL=ON' "$build_dir/CMakeCache.txt" 2>/dev/null; then
  headless=""
fi
# The data folder the application will choose (as it does: --data-root, VUVUZ_DATA_ROOT, XDG).
data_root=${VUVUZ_DATA_ROOT:-}
[ -z "$data_root" ] && case "${XDG_DATA_HOME:-}" in /*) data_root="$XDG_DATA_HOME/vuvuz" ;; esac
[ -z "$data_root" ] && data_root="$HOME/.local/share/vuvuz"
args=("$@")
for ((i = 0; i < ${#args[@]}; i++)); do
  case "${args[i]}" in
    --data-root) [ $((i + 1)) -lt ${#args[@]} ] && data_root=${args[i + 1]} ;;
    --data-root=*) data_root=${args[i]#--data-root=} ;;
  esac
done
if [ -z "$headless" ]; then
  # A private keyring, as the tests use: no prompt from (and no item in) the user's own. It is kept
  # beside the data folder, so the signed-in user of the last run is still signed in.
  VUVUZ_KEYRING_DIR="${data_root%/}.keyring" tools/desktop/with-private-keyring.sh "$build_dir/vuvuz" "$@"
else
  screenshots=${VUVUZ_SCREENSHOTS:-$PWD/screenshots}
  "$build_dir/vuvuz" --screenshots "$screenshots" "$@"
  echo "screenshots of the five tabs in $screenshots"
fi
