#!/usr/bin/env bash
# Plays a script whose log-in the simulated back end refuses, headless, and checks the run fails
# with the refusal's reason in the log (an answer's code, never an empty reason), and that a script
# with the right password passes. Usage: script-login-test.sh BUILD_DIR.
set -euo pipefail
build_dir=$(cd "${1:?usage: script-login-test.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

. "$here/owned-processes.sh"
make_owned_work_folder
sim_pid=""
fail() {
  echo "FAIL: $*" >&2
  tail -n 30 "$work/run.log" >&2 || true
  exit 1
}

. "$here/backend-sim-start.sh"
start_backend_sim "$build_dir" "$work/backend-sim.log" || fail "the simulated back end did not start"
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"

play() {  # play PASSWORD: runs a one-line log-in script on a fresh data folder, returns its status
  printf 'login 81-13800000001 %s\n' "$1" >"$work/script.txt"
  rm -rf "$work/data" "$work/shots"
  "$build_dir/vuvuz" --data-root "$work/data" --screenshots "$work/shots" --script "$work/script.txt" \
    >"$work/run.log" 2>&1
}

if play wrong-password; then fail "a refused log-in passed the script"; fi
grep -q 'log-in refused: code [0-9]' "$work/run.log" || fail "the refusal names no reason"
play demo1234 || fail "the demo user's log-in failed"
echo "ok"
