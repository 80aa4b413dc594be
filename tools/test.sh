#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
build_dir=${VUVUZ_BUILD_DIR:-build}
# Most tests wait on a socket or the clock rather than compute: a test took 0.54 s on average of
# which 0.1 s of processor time. At four jobs a core the 2-core run was still bound by the waiting
# (2,030 s of tests' time in all, at eight at once), so eight jobs a core run: on 2 cores the same
# tests took 264 s instead of 332 s, with 360-380 s of processor time either way. At most 32 at
# once, since each holds a server and sometimes the application too (VUVUZ_TEST_JOBS to choose).
jobs=${VUVUZ_TEST_JOBS:-$(($(nproc) * 8 < 32 ? $(nproc) * 8 : 32))}
ctest_args=(--test-dir "$build_dir" --output-on-failure --timeout 600)
if [ $# -gt 0 ]; then
  ./tools/build.sh
  phase tests ctest "${ctest_args[@]}" --parallel "$jobs" "$@"
  exit
fi

# The demo tours need only the application and the simulated back end, and the whole tour is the
# longest test by far (seven minutes on 2 cores, of which about one minute of processor time; the
# rest it waits): they run while the rest builds, beside the layout sweep, and the other tests after the build.
VUVUZ_BUILD_TARGETS="vuvuz backend-sim" ./tools/build.sh
tour_log=$(mktemp)
phase tours ctest "${ctest_args[@]}" --parallel 3 -R '^(demo_tour|layout_sweep$)' >"$tour_log" 2>&1 &
tours=$!
status=0
./tools/build.sh || status=$?
if [ "$status" -eq 0 ]; then
  phase tests ctest "${ctest_args[@]}" --parallel "$jobs" -E '^(demo_tour|layout_sweep$)' || status=$?
fi
wait "$tours" || status=$?
echo "== the demo tours and the layout sweep:"
cat "$tour_log"
rm -f "$tour_log"
exit "$status"
