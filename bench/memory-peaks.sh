#!/usr/bin/env bash
# Peak memory of two headless runs against the simulated back end, each on a fresh data folder: the
# five-tab run (launch, one picture of each tab, exit) and the whole demo tour. A phone's memory limit
# counts the pages only the app holds dirty, not code and files it can read back, so the goal is on the
# private dirty peak; the anonymous and resident peaks are printed beside it. The figures are sampled
# from /proc/PID/smaps_rollup every 100 ms (the resident peak is the kernel's own high-water mark).
# Usage: bench/memory-peaks.sh BUILD_DIR [SCRIPT].
# MEMORY_PEAKS_RUNS=N plays each run N times and prints the lowest and highest peaks;
# MEMORY_PEAKS_ONLY=five-tabs (or tour) plays that run alone.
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
  start_backend_sim "$build_dir" "$work/backend-sim.log" --demo-trades --demo-chat --demo-receivers || exit 1
  export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
  export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"
}

# The binary's pages are dropped from the page cache first, so its code is read back as from an
# installed copy: a binary the linker has just written sits in the cache in large pieces, and one
# call into a piece maps all of it (up to 2 MiB more code at the peak). Drops nothing but the launcher and
# the headless program it becomes.
for program in vuvuz vuvuz-headless; do
  sync "$build_dir/$program"
  dd if="$build_dir/$program" iflag=nocache count=0 status=none
done

# sample PID OUT: the highest Private_Dirty and Anonymous (KiB) the process showed while it ran, and its
# resident high-water mark, written as "dirty anon rss" when it ends.
sample() {
  local pid=$1 out=$2 dirty=0 anon=0 rss=0 d a r
  while [ -r "/proc/$pid/smaps_rollup" ]; do
    read -r d a < <(awk '/^Private_Dirty:/ {d = $2} /^Anonymous:/ {a = $2} END {print d + 0, a + 0}' \
      "/proc/$pid/smaps_rollup" 2>/dev/null) || break
    r=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status" 2>/dev/null) || break
    [ "${d:-0}" -gt "$dirty" ] && dirty=$d
    [ "${a:-0}" -gt "$anon" ] && anon=$a
    [ -n "$r" ] && [ "$r" -gt "$rss" ] && rss=$r
    sleep 0.1
  done
  echo "$dirty $anon $rss" >"$out"
}

# peak NAME DIRTY_GOAL_MIB ARGS...: runs the application MEMORY_PEAKS_RUNS times and prints its peaks.
peak() {
  local name=$1 goal=$2
  shift 2
  [ -n "${MEMORY_PEAKS_ONLY:-}" ] && [ "$MEMORY_PEAKS_ONLY" != "$name" ] && return 0
  local runs=${MEMORY_PEAKS_RUNS:-1} run
  : >"$work/$name.peaks"
  for run in $(seq 1 "$runs"); do
    local status=0 pid
    rm -rf "$work/$name-data" "$work/$name-shots"
    fresh_backend
    "$build_dir/vuvuz" --headless --data-root "$work/$name-data" --screenshots "$work/$name-shots" "$@" \
      >"$work/$name.log" 2>&1 &
    pid=$!
    sample "$pid" "$work/$name.sample" &
    local sampler=$!
    wait "$pid" || status=$?
    wait "$sampler" || true
    if [ "$status" -ne 0 ]; then
      echo "$name: run $run failed (status $status)" >&2
      tail -n 20 "$work/$name.log" >&2
      return 1
    fi
    cat "$work/$name.sample" >>"$work/$name.peaks"
  done
  awk -v n="$name" -v g="$goal" '
    function range(lo, hi) { return lo == hi ? sprintf("%.1f", lo / 1024) : sprintf("%.1f..%.1f", lo / 1024, hi / 1024) }
    NR == 1 { dl = dh = $1; al = ah = $2; rl = rh = $3; next }
    { if ($1 < dl) dl = $1; if ($1 > dh) dh = $1; if ($2 < al) al = $2; if ($2 > ah) ah = $2
      if ($3 < rl) rl = $3; if ($3 > rh) rh = $3 }
    END {
      printf "%-10s dirty peak %s MiB  goal %d MiB  %s   (anonymous %s, resident %s MiB; %d run%s)\n", n,
        range(dl, dh), g, (dh / 1024 <= g ? "met" : "not met"), range(al, ah), range(rl, rh), NR, (NR == 1 ? "" : "s")
    }' "$work/$name.peaks"
}

peak five-tabs 16
peak tour 40 --script "$script"
