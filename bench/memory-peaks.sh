#!/usr/bin/env bash
# Peak resident memory of two headless runs against the simulated back end, each on a fresh data
# folder: the five-tab run (launch, one picture of each tab, exit) and the whole demo tour. Prints
# each peak in MiB beside its goal. Usage: bench/memory-peaks.sh BUILD_DIR [SCRIPT].
set -euo pipefail
build_dir=$(cd "${1:?usage: memory-peaks.sh BUILD_DIR [SCRIPT]}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
script=$(realpath "${2:-$here/tools/demo-script.txt}")

work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
. "$here/tools/backend-sim-start.sh"
# The same demo world as the tour test (tools/demo-tour-test.sh): the tour visits its chats.
start_backend_sim "$build_dir" "$work/backend-sim.log" --demo-trades --demo-chat || exit 1
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"
export VUVUZ_RESOURCES="$here/RESOURCES"

# peak NAME GOAL_MIB ARGS...: runs the application once and prints its peak.
peak() {
  local name=$1 goal=$2
  shift 2
  local status=0
  /usr/bin/time -f %M -o "$work/$name.rss" "$build_dir/vuvuz" --headless --data-root "$work/$name-data" \
    --screenshots "$work/$name-shots" "$@" >"$work/$name.log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name: the run failed (status $status)" >&2
    tail -n 20 "$work/$name.log" >&2
    return 1
  fi
  local kib
  kib=$(tail -n 1 "$work/$name.rss")
  awk -v n="$name" -v k="$kib" -v g="$goal" 'BEGIN { printf "%-10s peak %6.1f MiB  goal %3d MiB  %s\n", n, k / 1024, g, (k / 1024 <= g ? "met" : "not met") }'
}

peak five-tabs 45
peak tour 90 --script "$script"
