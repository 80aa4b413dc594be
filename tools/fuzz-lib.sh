# Shared by the tools/fuzz-*.sh scripts (sourced, not run): the checks and flags every libFuzzer
# build needs. The main build stays g++; only these targets use clang.
# After sourcing: $seconds (the first argument, default 60), $out (VUVUZ_FUZZ_DIR, default
# build-fuzz, made) and the array fuzz_flags; the working folder is the repository's root.
cd "$(dirname "${BASH_SOURCE[0]}")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian package clang; ./tools/bootstrap.sh installs it)" >&2; exit 2; }
out=${VUVUZ_FUZZ_DIR:-build-fuzz}
mkdir -p "$out"
fuzz_flags=(-std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
