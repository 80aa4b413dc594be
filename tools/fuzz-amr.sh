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
# Seeds: a few valid frames and a small WAV, so the fuzzer starts past the magic checks.
printf '#!AMR\n\x3c%031d\x04%012d' 0 0 > "$out/corpus/seed.amr"
{ printf 'RIFF\x34\x00\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00'
  printf 'data\x40\x01\x00\x00'; head -c 320 /dev/zero; } > "$out/corpus/seed.wav"
cd "$out"
./amr_reader_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=10 corpus
