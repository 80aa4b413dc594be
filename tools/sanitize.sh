#!/usr/bin/env bash
# Usage: sanitize.sh [address|thread] [ctest arguments...]
# address (the default): builds the sanitizer build (AddressSanitizer with its leak check, and
# UndefinedBehaviorSanitizer) into build-asan/ (or $VUVUZ_SANITIZE_DIR) and runs the whole suite in
# it. thread: builds the ThreadSanitizer build into build-tsan/ (or $VUVUZ_SANITIZE_DIR), only the
# programs its tests need, and runs the tests of the code that hands work between threads (below)
# and the window's smoke test. Any report fails its test. Extra arguments go to ctest. VUVUZ_JOBS
# caps the build's jobs, VUVUZ_TEST_JOBS the tests'.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
kind=address
# The thread sanitizer's tests: every suite of these files (the network, media, run loop and queue
# code of the platform, the HTTP layer and its transfer engine, the STOMP client on real sockets).
thread_test_files=(PLATFORM/Network/*_test.cpp PLATFORM/Media/*_test.cpp
  PLATFORM/Foundation/{RunLoop,Timer,BackgroundQueue,OperationQueue}_test.cpp
  OTHERS/NETWORK/*_test.cpp OTHERS/NETWORK/NETWORK/*_test.cpp OTHERS/UTIL/QDLNetWorkManager/*_test.cpp
  tests/integration/{StompClient,StompClientTls,WebSocketClient,OVBaseNetwork}_test.cpp)
thread_tests() {
  local suites
  suites=$(sed -n 's/^ *TEST\(_F\|_P\)\? *( *\([A-Za-z0-9_]*\).*/\2/p' "${thread_test_files[@]}" | sort -u | paste -sd'|')
  echo "^(desktop_smoke\$|(.*/)?($suites)\.)"
}
case "${1:-}" in
  address|thread) kind=$1; shift ;;
esac
if [ "$kind" = thread ]; then
  build_dir=${VUVUZ_SANITIZE_DIR:-build-tsan}
  targets="platform_tests others_tests integration_tests vuvuz vuvuz-desktop backend-sim"
  VUVUZ_BUILD_DIR=$build_dir VUVUZ_BUILD_TARGETS="${VUVUZ_BUILD_TARGETS:-$targets}" \
    ./tools/build.sh -DVUVUZ_SANITIZE=ON -DVUVUZ_SANITIZER=thread
  echo "== thread sanitizer build: $(du -sh "$build_dir" | cut -f1)"
  phase thread-sanitized ctest --test-dir "$build_dir" --output-on-failure --parallel "${VUVUZ_TEST_JOBS:-$(nproc)}" \
    --timeout 1200 -R "$(thread_tests)" "$@"
  exit
fi
build_dir=${VUVUZ_SANITIZE_DIR:-build-asan}
VUVUZ_BUILD_DIR=$build_dir ./tools/build.sh -DVUVUZ_SANITIZE=ON -DVUVUZ_SANITIZER=address
echo "== sanitizer build: $(du -sh "$build_dir" | cut -f1)"
# Instrumented tests compute more than the normal build's and hold more memory: one per core.
phase sanitized ctest --test-dir "$build_dir" --output-on-failure --parallel "${VUVUZ_TEST_JOBS:-$(nproc)}" \
  --timeout 1200 "$@"
