#!/usr/bin/env bash
# Builds the sanitizer build (AddressSanitizer with its leak check, and UndefinedBehaviorSanitizer)
# into build-asan/ (or $VUVUZ_SANITIZE_DIR) and runs the whole suite in it; any report fails its
# test. Extra arguments go to ctest. VUVUZ_JOBS caps the build's jobs, VUVUZ_TEST_JOBS the tests'.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
build_dir=${VUVUZ_SANITIZE_DIR:-build-asan}
VUVUZ_BUILD_DIR=$build_dir ./tools/build.sh -DVUVUZ_SANITIZE=ON
echo "== sanitizer build: $(du -sh "$build_dir" | cut -f1)"
# Instrumented tests compute more than the normal build's and hold more memory: one per core.
phase sanitized ctest --test-dir "$build_dir" --output-on-failure --parallel "${VUVUZ_TEST_JOBS:-$(nproc)}" \
  --timeout 1200 "$@"
