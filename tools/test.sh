#!/usr/bin/env bash
# Sets up, builds and runs every test. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
./tools/build.sh
build_dir=${VUVUZ_BUILD_DIR:-build}
phase tests ctest --test-dir "$build_dir" --output-on-failure --parallel "${VUVUZ_JOBS:-$(nproc)}" --timeout 600 "$@"
