#!/usr/bin/env bash
# Peak resident memory of two headless runs against the simulated back end, each on a fresh data
# folder: the five-tab run (launch, one picture of each tab, exit) and the whole demo tour. Prints
# each peak in MiB beside its goal. Usage: bench/memory-peaks.sh BUILD_DIR [SCRIPT].
# MEMORY_PEAKS_RUNS=N plays each run N times and prints the lowest and highest peak;
# MEMORY_PEAKS_ONLY=five-tabs (or tour) plays that run alone. /usr/bin/time reads the peak of the
# application itself: it starts no other program.
set -euo pipefail
build_dir=$(cd "${1:?usage: memory-peaks.sh BUILD_DIR [SCRIPT]}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
script=$(realpath "${2:-$here/tools/demo-script.txt}")

work=$(mktemp -d)
sim_pid=""
trap '[ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null; rm -rf "$work"' EXIT
. "$here/tools/backend-sim-start.sh"
export VUVUZ_RESOURCES="$here/RESOURCES"

# Every run meets a fresh simulated back end with the tour test's demo world
# (tools/demo-tour-test.sh): a run's sends and trades would change what the next one sees.
fresh_backend() {
  if [ -n "$sim_pid" ]; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  start_backend_sim "$build_dir" "$work/backend-sim.log" --demo-trades --demo-chat || exit 1
  export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
  export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"
}

# The binary's pages are dropped from the page cache first, so its code is read back as from an
# installed copy: a binary the linker has just written sits in the cache in large pieces, and one
# call into a piece maps all of it (up to 2 MiB more code at the peak). Drops nothing but that file.
sync "$build_dir/vuvuz"
dd if="$build_dir/vuvuz" iflag=nocache count=0 status=none

# peak NAME GOAL_MIB ARGS...: runs the application MEMORY_PEAKS_RUNS times and prints its peaks.
peak() {
  local name=$1 goal=$2
  shift 2
  [ -n "${MEMORY_PEAKS_ONLY:-}" ] && [ "$MEMORY_PEAKS_ONLY" != "$name" ] && return 0
  local runs=${MEMORY_PEAKS_RUNS:-1} run kibs=""
  for run in $(seq 1 "$runs"); do
    local status=0
    rm -rf "$work/$name-data" "$work/$name-shots"
    fresh_backend
    /usr/bin/time -f %M -o "$work/$name.rss" "$build_dir/vuvuz" --headless --data-root "$work/$name-data" \
      --screenshots "$work/$name-shots" "$@" >"$work/$name.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
      echo "$name: run $run failed (status $status)" >&2
      tail -n 20 "$work/$name.log" >&2
      return 1
    fi
    kibs="$kibs $(tail -n 1 "$work/$name.rss")"
  done
  echo "$kibs" | awk -v n="$name" -v g="$goal" -v r="$runs" '{
    lo = hi = $1
    for (i = 2; i <= NF; i++) { if ($i < lo) lo = $i; if ($i > hi) hi = $i }
    lo /= 1024; hi /= 1024
    if (r == 1) printf "%-10s peak %6.1f MiB  goal %3d MiB  %s\n", n, hi, g, (hi <= g ? "met" : "not met")
    else printf "%-10s peak %6.1f..%.1f MiB over %d runs  goal %3d MiB  %s\n", n, lo, hi, r, g, (hi <= g ? "met" : "not met")
  }'
}

peak five-tabs 45
peak tour 90 --script "$script"
