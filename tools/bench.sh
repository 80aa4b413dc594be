#!/usr/bin/env bash
# Builds every benchmark into build/ (or $VUVUZ_BUILD_DIR), also where the default build leaves them
# out (a machine of fewer than 8 cores, tools/build.sh). With a name, runs that benchmark too; the
# arguments after it go to the benchmark: tools/bench.sh kline_chart_bench --benchmark_filter=Tick.
# VUVUZ_BUILD_TYPE=Release for figures worth comparing.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/phase.sh
trap phase_summary EXIT
build_dir=${VUVUZ_BUILD_DIR:-build}
./tools/build.sh
phase benchmarks cmake --build "$build_dir" --target benchmarks --parallel "${VUVUZ_JOBS:-$(nproc)}"
if [ $# -gt 0 ]; then
  name=$1
  shift
  "$build_dir/$name" "$@"
fi
