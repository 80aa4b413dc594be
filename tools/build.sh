#!/usr/bin/env bash
# Installs the packages (once), configures and builds into build/ (or $VUVUZ_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
phase packages ./tools/bootstrap.sh
build_dir=${VUVUZ_BUILD_DIR:-build}
# Unity batches parse the heavy headers once per batch: about half the processor time of a cold
# build. VUVUZ_UNITY=OFF builds file by file (quicker when one file is edited again and again).
# The Check build (-O1, line tables) is what the tests and the demo run on; VUVUZ_BUILD_TYPE=Release
# for benchmark figures, RelWithDebInfo for a debugger.
phase configure cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${VUVUZ_BUILD_TYPE:-Check} \
  -DVUVUZ_UNITY=${VUVUZ_UNITY:-ON} "$@" >/dev/null
phase build cmake --build "$build_dir" --parallel "${VUVUZ_JOBS:-$(nproc)}"
