#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
./tools/build.sh
build_dir=${VUVUZ_BUILD_DIR:-build}
# Most tests wait on a socket or the clock rather than compute, so twice as many run as there are
# cores (VUVUZ_TEST_JOBS to choose).
phase tests ctest --test-dir "$build_dir" --output-on-failure --parallel "${VUVUZ_TEST_JOBS:-$(($(nproc) * 2))}" \
  --timeout 600 "$@"
