#!/usr/bin/env bash
# Fuzzes the AMR and WAV readers of the voice converter with libFuzzer (clang, ASan, UBSan).
# Usage: tools/fuzz-amr.sh [seconds, default 60]. Crashes land in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
out=build-fuzz
mkdir -p "$out/corpus"
src=CLASS/CHAT/TOOL/CONVERT
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. $(pkg-config --cflags opencore-amrnb) \
  fuzz/amr_reader_fuzz.cpp "$src/AmrWavConversion.cpp" "$src/AmrFile.cpp" "$src/WaveFile.cpp" \
  $(pkg-config --libs opencore-amrnb) -o "$out/amr_reader_fuzz"
# Seeds: the checked-in corpus (valid frames, a small WAV and broken files), which the normal
# build also replays as a test.
cp fuzz/corpus/amr_reader/* "$out/corpus/"
cd "$out"
./amr_reader_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 corpus
