#!/usr/bin/env bash
# Sets up, builds and runs the application against the simulated back end. Without a display it
# runs headless and writes a PNG of each tab to $VUVUZ_SCREENSHOTS (default: ./screenshots), and of
# the launch advertisement from the second start on; "--script FILE" plays a script of steps after.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
build_dir=${VUVUZ_BUILD_DIR:-build}

sim_log=$(mktemp)
"$build_dir/tools/backend-sim/backend-sim" 0 >"$sim_log" 2>&1 &
sim_pid=$!
trap 'kill "$sim_pid" 2>/dev/null || true; rm -f "$sim_log"' EXIT
port=""
for _ in $(seq 1 100); do
  port=$(sed -n 's/.*listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$sim_log" | head -n1)
  [ -n "$port" ] && break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "the simulated back end did not start:" >&2
  cat "$sim_log" >&2
  exit 1
fi
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$port"
echo "simulated back end on $VUVUZ_FRONT_DOMAIN"

screenshots=${VUVUZ_SCREENSHOTS:-$PWD/screenshots}
"$build_dir/vuvuz" --screenshots "$screenshots" "$@"
echo "screenshots of the five tabs in $screenshots"
