#!/usr/bin/env bash
# Plays the demo tour (tools/demo-script.txt, or SCRIPT) headless against the simulated back end on a
# fresh data folder, as a user's first start would be, and fails with the failed step's line.
# Usage: demo-tour-test.sh BUILD_DIR [SCRIPT]. VUVUZ_TOUR_SHOTS keeps the pictures in that folder;
# VUVUZ_TOUR_LOG keeps the application's log there; VUVUZ_TOUR_FAILS_AT=N turns the check around: it passes only when the script stops at line N.
# Every shot is audited (tools/screen-audit-report.sh): the counts per kind print, the findings are kept in
# BUILD_DIR/demo-tour-audit.tsv, and a finding of an enforced kind outside the allow-list fails the tour.
set -euo pipefail
build_dir=$(cd "${1:?usage: demo-tour-test.sh BUILD_DIR [SCRIPT]}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
script=$(realpath "${2:-$here/demo-script.txt}")

. "$here/owned-processes.sh"
make_owned_work_folder
sim_pid=""
run_log=${VUVUZ_TOUR_LOG:-$work/run.log}
shots=${VUVUZ_TOUR_SHOTS:-$work/shots}

. "$here/backend-sim-start.sh"
start_backend_sim "$build_dir" "$work/backend-sim.log" --demo-trades --demo-chat --demo-receivers || { echo "FAIL: the simulated back end did not start" >&2; exit 1; }
export VUVUZ_FRONT_DOMAIN="http://127.0.0.1:$sim_port"
export VUVUZ_SOCKET_URL="ws://127.0.0.1:$sim_port"

start=$(date +%s)
status=0
export VUVUZ_SCREEN_AUDIT="$work/audit.tsv"
"$build_dir/vuvuz" --headless --data-root "$work/data" --screenshots "$shots" --script "$script" \
  >"$run_log" 2>&1 || status=$?
if [ -n "${VUVUZ_TOUR_FAILS_AT:-}" ]; then
  [ "$status" -ne 0 ] && grep -Eq "script .*: line $VUVUZ_TOUR_FAILS_AT:" "$run_log" && { echo "ok: stopped at line $VUVUZ_TOUR_FAILS_AT"; exit 0; }
  echo "FAIL: expected the script to stop at line $VUVUZ_TOUR_FAILS_AT (status $status)" >&2
  tail -n 30 "$run_log" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "FAIL: the tour stopped (status $status):" >&2
  grep -E 'script .*: line [0-9]+:' "$run_log" >&2 || tail -n 30 "$run_log" >&2
  exit 1
fi
result="ok: $(grep -c '\] wrote ' "$run_log" || true) pictures in $(($(date +%s) - start)) s"
cp "$VUVUZ_SCREEN_AUDIT" "$build_dir/demo-tour-audit.tsv" 2>/dev/null || : >"$build_dir/demo-tour-audit.tsv"
audit_status=0
"$here/screen-audit-report.sh" "$build_dir/demo-tour-audit.tsv" >"$work/audit-counts.txt" || audit_status=$?
cat "$work/audit-counts.txt"
cp "$work/audit-counts.txt" "$build_dir/demo-tour-audit.txt"
[ "$audit_status" -eq 0 ] || { echo "FAIL: the screen audit found faults (in $build_dir/demo-tour-audit.tsv)" >&2; exit 1; }
echo "$result"
# The test's output shows only when it fails: the time of a passed tour is kept for CI to print.
echo "$result" >"$build_dir/demo-tour-time.txt"
