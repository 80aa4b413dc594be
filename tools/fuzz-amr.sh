#!/usr/bin/env bash
# Fuzzes the AMR and WAV readers of the voice converter with libFuzzer (clang, ASan, UBSan).
# Usage: tools/fuzz-amr.sh [seconds, default 60]. Crashes land in $VUVUZ_FUZZ_DIR (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
mkdir -p "$out/corpus-amr"
src=CLASS/CHAT/TOOL/CONVERT
clang++ "${fuzz_flags[@]}" -I. $(pkg-config --cflags opencore-amrnb) \
  fuzz/amr_reader_fuzz.cpp "$src/AmrWavConversion.cpp" "$src/AmrFile.cpp" "$src/WaveFile.cpp" \
  $(pkg-config --libs opencore-amrnb) -o "$out/amr_reader_fuzz"
# Seeds: the checked-in corpus (valid frames, a small WAV and broken files), which the normal
# build also replays as a test.
cp fuzz/corpus/amr_reader/* "$out/corpus-amr/"
"$out/amr_reader_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  "$out/corpus-amr" 2>&1 | tail -n 12
