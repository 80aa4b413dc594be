#!/usr/bin/env bash
# What a user of the desktop window meets, on a private X server (tools/desktop/with-xvfb.sh) against
# the simulated back end ticking every 20 ms (50 quotes a second for each symbol it trades):
# - first frame: from the moment the program is started to its first painted frame, exec and the
#   loading of its libraries included, on a fresh data folder (the first start a user has). The
#   program's own "first frame after" figure, which counts from its static set-up, is printed beside it.
#   GTK asks the X server's GL for its visuals once per server and leaves the answer on the root
#   window for every later program; a user's session has long had it (its panel, its greeter), a
#   private server has not. So one start on the new server comes first, printed apart, and the runs
#   after it are the ones a user meets.
# - ticks: the processor time the program takes per second of wall time while its window shows the
#   Markets tab's watchlist with its quotes moving (the list-style tip the tab shows at first closed),
#   measured over TICK_SECONDS once the screen has settled. The baseline in the same run is the same
#   program on the same tab against the same back end without a window (--headless): the quotes, the
#   socket and the models cost the same in both, so the ratio is what drawing the window adds.
# - tab switch: the main thread's processor time per click on a tab item, from the click to the
#   switched tab painted, read from the scheduler's count for that thread
#   (/proc/PID/task/PID/schedstat) before the click and once the window has settled; the same
#   span with the pointer moved there and no click, taken between the clicks, is the floor
#   subtracted from each. The tabs are
#   visited once first (their first requests and pictures are not a switch), then clicked in turn
#   SWITCH_ROUNDS times with the quotes ticking once a second on their own back end, as a user
#   going through the tabs meets them. Median and p90 beside the 16.7 ms of a 60 Hz frame.
# Usage: bench/desktop-window.sh BUILD_DIR (a Release build for figures). DESKTOP_RUNS=N (default 5)
# runs each N times and prints min..max. DESKTOP_PARTS picks what runs (default "start ticks
# switch"; "first" alone takes N first frames with no ticks, for many starts on a shared machine).
# Exits 77 when Xvfb or xdotool is missing.
set -euo pipefail
build_dir=$(cd "${1:?usage: desktop-window.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/tools/desktop/require-tools.sh"
require_tools Xvfb xdotool
if [ -z "${DESKTOP_WINDOW_INNER:-}" ]; then
  DESKTOP_WINDOW_INNER=1 exec "$here/tools/desktop/with-xvfb.sh" "$0" "$build_dir"
fi
runs=${DESKTOP_RUNS:-5}
tick_seconds=${TICK_SECONDS:-10}

work=$(mktemp -d)
. "$here/tools/owned-processes.sh"
trap 'end_owned_processes; rm -rf "$work"' EXIT
. "$here/tools/backend-sim-start.sh"
export VUVUZ_RESOURCES="$here/RESOURCES"

start_backend_sim "$build_dir" "$work/backend-sim.log" --tick-ms 20 || exit 1
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"

now_ms() { date +%s%3N; }
# cpu_ticks PID: user plus system time so far, in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
clock_ticks=$(getconf CLK_TCK)
# busy PID: percent of one core the process uses over tick_seconds.
busy() {
  local t0 t1 w0 w1
  t0=$(cpu_ticks "$1")
  w0=$(now_ms)
  sleep "$tick_seconds"
  t1=$(cpu_ticks "$1")
  w1=$(now_ms)
  awk -v t="$((t1 - t0))" -v hz="$clock_ticks" -v ms="$((w1 - w0))" 'BEGIN { printf "%.1f", 100 * t / hz / (ms / 1000) }'
}
# log_ms LOG PATTERN: the wall time (ms since the epoch) of the first log line with PATTERN.
log_ms() {
  local stamp
  stamp=$(grep -m1 "$2" "$1" | cut -d' ' -f1,2) || return 1
  echo "$(date -d "${stamp% *} ${stamp#* }" +%s%3N)"
}
stop() {
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# start_window NAME: starts the program on a fresh data folder and waits for its first frame; sets
# pid, and appends "first START_TO_PAINT OWN" to $work/NAME.
start_window() {
  local data="$work/data-$1" log="$work/window-$1.log" start first own
  rm -rf "$data"
  start=$(now_ms)
  "$build_dir/vuvuz" --data-root "$data" >"$log" 2>&1 &
  pid=$!
  for _ in $(seq 1 400); do
    grep -q 'first frame after' "$log" && break
    sleep 0.05
  done
  first=$(log_ms "$log" 'first frame after') || { echo "no first frame" >&2; tail "$log" >&2; exit 1; }
  own=$(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$log" | head -n1)
  echo "first $((first - start)) $own" >>"$work/${2:-first}"
}

window_run() {
  local pid window
  start_window "w$1"
  window=$(xdotool search --onlyvisible --name '^vuvuz$' | head -n1)
  sleep 3  # the Home tab's requests and pictures land
  xdotool mousemove --window "$window" 112 760 click 1  # the Markets tab item
  sleep 2
  xdotool mousemove --window "$window" 344 309 click 1  # the list-style tip's close button
  sleep 2
  echo "$(busy "$pid")" >>"$work/window-busy"
  stop "$pid"
}

headless_run() {
  local data="$work/data-h$1" shots="$work/shots-h$1" pid
  rm -rf "$data" "$shots"
  mkdir -p "$shots"
  cat >"$work/headless.txt" <<EOF
tab 1
wait 2 real
tap 344 309
wait 2 real
shot markets.png
wait $((tick_seconds + 5)) real
EOF
  "$build_dir/vuvuz" --headless --data-root "$data" --screenshots "$shots" --script "$work/headless.txt" \
    >"$work/headless-$1.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 600); do
    [ -s "$shots/markets.png" ] && break
    sleep 0.05
  done
  [ -s "$shots/markets.png" ] || { echo "the headless run never showed Markets" >&2; tail "$work/headless-$1.log" >&2; exit 1; }
  echo "$(busy "$pid")" >>"$work/headless-busy"
  stop "$pid"
}

print_first_frames() {
  echo "first frame on a new X server (ms):   $(awk '{print $2 " (own " $3 ")"}' "$work/first-new-server")"
  echo "first frame, start to paint (ms):     $(awk '{print $2}' "$work/first" | span)"
  echo "first frame, as the program logs (ms): $(awk '{print $3}' "$work/first" | span)"
}

span() { sort -n | awk '{ v[NR] = $1 } END { printf "%s..%s (median %s)", v[1], v[NR], v[int((NR + 1) / 2)] }'; }

# main_ns PID: the processor time of the process's main thread so far, in ns.
main_ns() { cut -d' ' -f1 "/proc/$1/task/$1/schedstat"; }
# settled_ms PID COMMAND...: the main thread's processor time, in ms, from just before COMMAND
# until switch_settle seconds after it.
switch_settle=${SWITCH_SETTLE:-0.6}
settled_ms() {
  local pid=$1 t0 t1
  shift
  t0=$(main_ns "$pid")
  "$@"
  sleep "$switch_settle"
  t1=$(main_ns "$pid")
  awk -v d="$((t1 - t0))" 'BEGIN { printf "%.2f\n", d / 1e6 }'
}
tab_x=(37 112 187 262 337)  # the five tab items' centres on the 375-point bar, at y 760
click_tab() { xdotool mousemove --window "$window" "${tab_x[$1]}" 760 click 1; }
# The floor's span runs xdotool as long, moving the pointer there with no button (the canvas
# takes no motion without one).
point_at_tab() { xdotool mousemove --window "$window" "${tab_x[$1]}" 760; }
# median_of FILE, p90_of FILE: over one value a line.
median_of() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
p90_of() { sort -n "$1" | awk '{ v[NR] = $1 } END { print v[int(NR * 0.9 + 0.5)] }'; }

# switch_run N: one window on a fresh data folder against the slow back end; appends the run's
# median, p90 and floor (ms) to $work/switch.
switch_run() {
  local pid window costs="$work/switch-costs-$1" idle="$work/switch-idle-$1" floor
  VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$slow_port" VUVUZ_SOCKET_URL="ws://127.0.0.1:$slow_port" start_window "s$1" first-slow
  window=$(xdotool search --onlyvisible --name '^vuvuz$' | head -n1)
  sleep 3
  for tab in 1 2 3 4 0; do
    click_tab "$tab"
    sleep 2
    if [ "$tab" = 1 ]; then  # the list-style tip's close button
      xdotool mousemove --window "$window" 344 309 click 1
      sleep 1
    fi
  done
  : >"$costs"
  : >"$idle"
  for _ in $(seq 1 "${SWITCH_ROUNDS:-20}"); do
    for tab in 1 2 3 4 0; do
      settled_ms "$pid" click_tab "$tab" >>"$costs"
      settled_ms "$pid" point_at_tab "$tab" >>"$idle"
    done
  done
  floor=$(median_of "$idle")
  awk -v f="$floor" '{ printf "%.2f\n", $1 - f }' "$costs" >"$costs.net"
  echo "$(median_of "$costs.net") $(p90_of "$costs.net") $floor" >>"$work/switch"
  stop "$pid"
}

parts=" ${DESKTOP_PARTS:-start ticks switch} "
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
wants() { [[ $parts == *" $1 "* ]]; }
if wants first || wants start || wants ticks; then
  # The first start on a new X server pays GTK's visual probe once: it is printed apart.
  start_window new-server first-new-server
  stop "$pid"
fi
if wants first; then
  for i in $(seq 1 "$runs"); do
    start_window "f$i"
    stop "$pid"
  done
fi
if wants start || wants ticks; then
  for i in $(seq 1 "$runs"); do
    window_run "$i"
    headless_run "$i"
  done
  paste -d' ' "$work/window-busy" "$work/headless-busy" |
    awk '{ printf "%.2f\n", ($2 > 0 ? $1 / $2 : 0) }' >"$work/ratio"
fi
if wants first || wants start || wants ticks; then print_first_frames; fi
if wants start || wants ticks; then
  echo "50 ticks/s, window (% of a core):     $(span <"$work/window-busy")"
  echo "50 ticks/s, headless (% of a core):   $(span <"$work/headless-busy")"
  echo "window / headless:                    $(span <"$work/ratio")"
fi
if wants switch; then
  start_backend_sim "$build_dir" "$work/backend-sim-slow.log" --tick-ms 1000 || exit 1
  slow_port=$sim_port
  for i in $(seq 1 "$runs"); do switch_run "$i"; done
  echo "tab switch, median (ms of main thread): $(awk '{print $1}' "$work/switch" | span)"
  echo "tab switch, p90 (ms; a frame is 16.7):  $(awk '{print $2}' "$work/switch" | span)"
  echo "tab switch, floor without a click (ms): $(awk '{print $3}' "$work/switch" | span)"
fi
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
