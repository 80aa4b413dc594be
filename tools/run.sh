#!/usr/bin/env bash
# Sets up, builds and runs the application.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/build.sh
build_dir=${VUVUZ_BUILD_DIR:-build}
exec "$build_dir/vuvuz" "$@"
