#!/usr/bin/env bash
# Starts the application in its desktop window on a private X server against the simulated back
# end, checks it draws a first frame with no keyring prompt, screenshots the window once
# the Home tab shows, clicks the Markets tab item and checks the window changed, the web engine's
# library not yet loaded; opens the in-app browser, which loads it, and goes back with its Back
# button, opens the log-in screen and leaves it with its Back button; opens a live room, whose
# player must show the simulated back end's test stream with its sound reaching a sink (the
# desktop's, or a silent one where no sound server runs); closes the window and expects a clean
# exit; then starts again with a script that logs in and plays a chat's voice message, whose sound
# must reach a sink. Usage: smoke-test.sh BUILD_DIR.
# Screenshots stay in BUILD_DIR/desktop-smoke. Exits 77 when Xvfb or the tools are missing.
set -euo pipefail
build_dir=$(cd "${1:?usage: smoke-test.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/require-tools.sh"
require_tools Xvfb xdotool import identify
if [ -z "${VUVUZ_SMOKE_INNER:-}" ]; then
  VUVUZ_SMOKE_INNER=1 exec "$here/with-xvfb.sh" "$0" "$build_dir"
fi

out="$build_dir/desktop-smoke"
rm -rf "$out"
mkdir -p "$out"
. "$here/../owned-processes.sh"
sim_pid=""
app_pid=""
cleanup() {
  local status=$?
  set +e
  end_owned_processes
  exit "$status"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- application log" >&2
  tail -n 40 "${app_log:-$out/vuvuz.log}" >&2 || true
  exit 1
}

. "$here/../backend-sim-start.sh"
start_backend_sim "$build_dir" "$out/backend-sim.log" --demo-chat || fail "the simulated back end did not start"
port=$sim_port

VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$port" "$build_dir/vuvuz" --data-root "$out/data" >"$out/vuvuz.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^vuvuz$' | head -n1) || fail "no window within 20 s"

shot() { import -window "$window" "$1" 2>/dev/null; }
colours() { identify -format '%k' "$1"; }
# A first frame comes whatever the keyring does (the window logs when). How fast is the start-up
# benchmark's business: a shared machine's load must not fail a smoke test.
for _ in $(seq 1 400); do
  grep -q 'first frame after' "$out/vuvuz.log" && break
  sleep 0.05
done
first_ms=$(sed -n 's/.*first frame after \([0-9]*\) ms.*/\1/p' "$out/vuvuz.log" | head -n1)
[ -n "$first_ms" ] || fail "nothing drawn within 20 s"
echo "first frame after $first_ms ms"
# A keyring prompt would be a window of its own.
others=$(xdotool search --onlyvisible --name '.' 2>/dev/null | grep -vx "$window" | while read -r w; do
  xdotool getwindowname "$w" 2>/dev/null; done | grep -v '^$' || true)
[ -z "$others" ] || fail "another window showed: $others"
previous=""
home=""
for i in $(seq 1 40); do
  shot "$out/home-$i.png" || fail "cannot take a screenshot"
  if [ -n "$previous" ] && cmp -s "$previous" "$out/home-$i.png" && [ "$(colours "$out/home-$i.png")" -gt 16 ]; then
    home="$out/home-$i.png"
    break
  fi
  previous="$out/home-$i.png"
  sleep 0.25
done
[ -n "$home" ] || fail "the window never settled on a drawn screen"
cp "$home" "$out/home.png"
echo "home tab: $out/home.png ($(colours "$home") colours)"

# Shoots OUT until it differs from BASE (TRIES quarter seconds, 10 s unless told); fails when it never does.
changed_from() {
  for _ in $(seq 1 "${3:-40}"); do
    sleep 0.25
    shot "$2" || fail "cannot take a screenshot"
    cmp -s "$1" "$2" || return 0
  done
  return 1
}
# Shoots OUT until two shots in a row agree (10 s at most), so what follows sees a finished screen.
settle() {
  local last="$1.last"
  for _ in $(seq 1 40); do
    cp "$1" "$last"
    sleep 0.25
    shot "$1" || fail "cannot take a screenshot"
    cmp -s "$1" "$last" && break
  done
  rm -f "$last"
}

# The Markets item is the second of five in the tab bar above the bottom inset.
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
x=$((width * 3 / 10))
y=$((height - 34 - 49 / 2))
xdotool mousemove --window "$window" "$x" "$y" click 1
# A sanitizer build on a loaded machine may take seconds to switch: wait for it, up to 20 s.
changed_from "$out/home.png" "$out/markets.png" 80 || fail "the window did not change after clicking Markets at $x,$y"
settle "$out/markets.png"
# Home's pictures arriving late also change the window: the tab bar shows whether the tab changed.
tab_bar() { convert "$1" -crop "${width}x49+0+$((height - 34 - 49))" +repage rgb:- | md5sum; }
for _ in $(seq 1 40); do
  [ "$(tab_bar "$out/home.png")" != "$(tab_bar "$out/markets.png")" ] && break
  sleep 0.25
  shot "$out/markets.png" || fail "cannot take a screenshot"
done
[ "$(tab_bar "$out/home.png")" != "$(tab_bar "$out/markets.png")" ] ||
  fail "the tab bar did not select Markets after a click at $x,$y"
echo "markets tab: $out/markets.png"
# The web engine's library comes with the first web view, not with the window.
engine_loaded() { grep -q '/libwebkit2gtk-' "/proc/$app_pid/maps"; }
! engine_loaded || fail "the web engine's library was loaded before any page was shown"

# Opens a link through the window's link dialog (Ctrl+L).
open_link() {
  xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+l
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Open a link$' | head -n1) || fail "no link dialog"
  sleep 0.3  # keys typed before the dialog holds the focus are lost
  xdotool windowfocus --sync "$dialog" type --delay 5 "$1"
  xdotool key --window "$dialog" Return
}
# Opens LINK until the window differs from BASE into OUT; a second try where a loaded machine lost
# the typed keys (the dialog then still shows, and is cancelled).
open_link_changing() {
  for _ in 1 2; do
    open_link "$3"
    changed_from "$1" "$2" && return 0
    for d in $(xdotool search --onlyvisible --name '^Open a link$' 2>/dev/null); do
      xdotool windowfocus --sync "$d" key Escape 2>/dev/null || true
    done
  done
  return 1
}

# The browser's page lies below its navigation bar: Back there returns to the tab.
open_link_changing "$out/markets.png" "$out/browser.png" \
  'vuvuz://orv/app/browser?title=Page&html=%3Cbody%20style%3D%22background%3Ared%22%3E%3C%2Fbody%3E' ||
  fail "the browser did not open"
settle "$out/browser.png"
engine_loaded || fail "the browser opened without the web engine's library (its stand-in page)"
# Turned with the page open, the window takes the landscape size, and back.
window_size() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^\(WIDTH\|HEIGHT\)=//p' | paste -sd x; }
# Waits up to 10 s for the window to take SIZE.
sized() {
  for _ in $(seq 1 40); do
    [ "$(window_size)" = "$1" ] && return 0
    sleep 0.25
  done
  return 1
}
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+r
sized "${height}x${width}" || fail "turned, the window is $(window_size), not ${height}x${width}"
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+r
sized "${width}x${height}" || fail "turned back, the window is $(window_size)"
shot "$out/browser.png" || fail "cannot take a screenshot"
settle "$out/browser.png"
xdotool mousemove --window "$window" 20 66 click 1
changed_from "$out/browser.png" "$out/browser-back.png" || fail "Back in the browser's bar did nothing"
settle "$out/browser-back.png"
echo "browser: $out/browser.png, after Back: $out/browser-back.png"

# The log-in screen is pushed on the tab's stack: the Back button of its bar returns.
open_link_changing "$out/browser-back.png" "$out/login.png" 'vuvuz://orv/app/login' ||
  fail "the log-in screen did not open"
settle "$out/login.png"
xdotool mousemove --window "$window" 20 66 click 1
changed_from "$out/login.png" "$out/login-back.png" || fail "Back on the log-in screen did nothing"
echo "log-in: $out/login.png, after Back: $out/login-back.png"

# A live room plays the test stream: pictures arrive and its sound reaches a sink.
open_link_changing "$out/login-back.png" "$out/live-room.png" 'vuvuz://orv/app/living?recordId=7' ||
  fail "the live room did not open"
for _ in $(seq 1 200); do
  grep -q 'stream player: first picture' "$out/vuvuz.log" && grep -q 'stream player: sound reached' "$out/vuvuz.log" && break
  sleep 0.1
done
grep -q 'stream player: first picture' "$out/vuvuz.log" || fail "no picture of the live stream within 20 s"
grep -q 'stream player: sound reached' "$out/vuvuz.log" || fail "the live stream's sound reached no sink"
sleep 1
shot "$out/live-room.png" || fail "cannot take a screenshot"
# The test stream's colour bars fill the player at the top of the room.
crop_colours=$(convert "$out/live-room.png" -crop "${width}x$((width / 2))+0+100" +repage -format '%k' info:)
[ "$crop_colours" -gt 6 ] || fail "the live player shows no stream picture ($crop_colours colours)"
echo "live room: $out/live-room.png (player: $crop_colours colours)"

# Waits up to SECONDS for the application to end with status 0; WHAT names the wait in a failure.
ends_cleanly() {
  local seconds=$1 what=$2 status=0
  for _ in $(seq 1 $((seconds * 10))); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$app_pid" 2>/dev/null; then fail "the application did not end within $seconds s of $what"; fi
  wait "$app_pid" || status=$?
  app_pid=""
  [ "$status" -eq 0 ] || fail "the application ended with status $status after $what"
}

# Closing ends the process cleanly.
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
ends_cleanly 10 "closing"
echo "closed cleanly"

# A voice message plays aloud: a second start, in the window, plays a script that logs in as the
# demo user and taps a voice row of the seeded chat; the player logs when its sound reached the
# sink. The script's pictures go to the folder it runs in.
app_log="$out/vuvuz-voice.log"
mkdir -p "$out/voice"
(cd "$out/voice" && VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$port" VUVUZ_SOCKET_URL="ws://127.0.0.1:$port" \
  exec "$build_dir/vuvuz" --data-root "$out/voice-data" --script "$here/voice-message-script.txt") >"$app_log" 2>&1 &
app_pid=$!
heard() { grep -Eq 'sound playback: [0-9]+ sound buffers reached the sink' "$app_log"; }
for _ in $(seq 1 900); do
  heard && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
heard || fail "the voice message's sound reached no sink within 90 s"
ends_cleanly 60 "the voice script's sound"
echo "voice message: $(grep -Eo '[0-9]+ sound buffers reached the sink' "$app_log" | head -n1), chat: $out/voice/screenshots/voice-chat.png"
