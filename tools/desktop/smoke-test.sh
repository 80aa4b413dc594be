#!/usr/bin/env bash
# Starts the application in its desktop window on a private X server against the simulated back
# end, screenshots the window once the Home tab shows, clicks the Markets tab item, and checks the
# window changed; then closes it and expects a clean exit. Usage: smoke-test.sh BUILD_DIR.
# Screenshots stay in BUILD_DIR/desktop-smoke. Exits 77 when Xvfb or the tools are missing.
set -euo pipefail
build_dir=$(cd "${1:?usage: smoke-test.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
for tool in Xvfb xdotool import identify; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed (tools/bootstrap.sh): skipped"
    exit 77
  fi
done
if [ -z "${VUVUZ_SMOKE_INNER:-}" ]; then
  VUVUZ_SMOKE_INNER=1 exec "$here/with-xvfb.sh" "$0" "$build_dir"
fi

out="$build_dir/desktop-smoke"
rm -rf "$out"
mkdir -p "$out"
sim_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$sim_pid" ] && kill "$sim_pid" 2>/dev/null || true
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  echo "--- application log" >&2
  tail -n 40 "$out/vuvuz.log" >&2 || true
  exit 1
}

. "$here/../backend-sim-start.sh"
start_backend_sim "$build_dir" "$out/backend-sim.log" || fail "the simulated back end did not start"
port=$sim_port

VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$port" "$build_dir/vuvuz" --data-root "$out/data" >"$out/vuvuz.log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^vuvuz$' | head -n1) || fail "no window within 20 s"

# The first frame: the window stops changing and shows more than a blank page.
shot() { import -window "$window" "$1" 2>/dev/null; }
colours() { identify -format '%k' "$1"; }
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

# The Markets item is the second of five in the tab bar above the bottom inset.
geometry=$(xdotool getwindowgeometry --shell "$window")
width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
x=$((width * 3 / 10))
y=$((height - 34 - 49 / 2))
xdotool mousemove --window "$window" "$x" "$y" click 1
sleep 1.5
shot "$out/markets.png" || fail "cannot take a screenshot"
cmp -s "$out/home.png" "$out/markets.png" && fail "the window did not change after clicking Markets at $x,$y"
echo "markets tab: $out/markets.png"

# Closing ends the process cleanly.
xdotool windowfocus --sync "$window" key --clearmodifiers ctrl+q
for _ in $(seq 1 100); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the application did not end within 10 s of closing"; fi
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "the application ended with status $status"
echo "closed cleanly"
