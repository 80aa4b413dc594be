# Shared by the tools/fuzz-*.sh scripts (sourced, not run). The main build stays g++; only the
# libFuzzer programs use clang, and what they compile comes from the build itself
# (tools/fuzz-build.py: the fuzz source's own flags, and the objects of the project's libraries its
# symbols need, as the linker would take them), so a new or moved source needs no edit here.
# After sourcing: $seconds (the first argument, default 60), $out (VUVUZ_FUZZ_DIR, default
# build-fuzz, made), $build_dir (VUVUZ_BUILD_DIR, default build) and the functions below; the
# working folder is the repository's root.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian package clang; ./tools/bootstrap.sh installs it)" >&2; exit 2; }
out=${VUVUZ_FUZZ_DIR:-build-fuzz}
build_dir=${VUVUZ_BUILD_DIR:-build}
mkdir -p "$out"
rm -rf "$out/obj"

# fuzz_build TARGET: the libFuzzer program $out/TARGET of the normal build's replay program TARGET
# (cmake/FuzzReplay.cmake), whose build it brings up to date first.
fuzz_build() {
  [ -f "$build_dir/build.ninja" ] || ./tools/build.sh
  echo "== building $1"
  cmake --build "$build_dir" --target "$1" >/dev/null
  python3 tools/fuzz-build.py "$build_dir" "$out" "$1" "${VUVUZ_JOBS:-$(nproc)}"
}

# fuzz_run TARGET SEEDS [libFuzzer options]: runs $out/TARGET for $seconds on a corpus seeded from
# SEEDS (the checked-in corpus the normal build replays as a test); fails on a crash or a report.
fuzz_run() {
  local target=$1 seeds=$2 corpus="$out/corpus-$1"
  shift 2
  mkdir -p "$corpus"
  cp "$seeds"/* "$corpus/"
  echo "== running $target for ${seconds}s"
  local status=0
  (cd "$out" && "./$target" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 "$@" \
    "corpus-$target") >"$out/$target.log" 2>&1 || status=$?
  tail -n 12 "$out/$target.log"
  return "$status"
}
