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
# The benchmarks are in the default build on a machine of 8 cores or more; on a smaller one (a
# 2-core CI runner) they are left out, and tools/bench.sh builds them (VUVUZ_BENCH_IN_ALL to choose);
# the artwork tool, run by hand, goes with them.
bench_in_all=${VUVUZ_BENCH_IN_ALL:-$([ "$(nproc)" -ge 8 ] && echo ON || echo OFF)}
jobs=${VUVUZ_JOBS:-$(nproc)}
phase configure cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=${VUVUZ_BUILD_TYPE:-Check} \
  -DVUVUZ_UNITY=${VUVUZ_UNITY:-ON} -DVUVUZ_BENCH_IN_ALL="$bench_in_all" -DVUVUZ_BUILD_JOBS="$jobs" "$@" >/dev/null
# VUVUZ_BUILD_TARGETS builds only those targets (and what they need).
targets=(${VUVUZ_BUILD_TARGETS:-})
phase "build${targets[*]:+ (${targets[*]})}" cmake --build "$build_dir" --parallel "$jobs" \
  ${targets[@]:+--target "${targets[@]}"}
