#!/usr/bin/env bash
# Installs the packages (once), configures and builds into build/ (or $VUVUZ_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
phase packages ./tools/bootstrap.sh
build_dir=${VUVUZ_BUILD_DIR:-build}
phase configure cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${VUVUZ_BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
phase build cmake --build "$build_dir" --parallel "${VUVUZ_JOBS:-$(nproc)}"
