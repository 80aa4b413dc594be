#!/usr/bin/env bash
# Fuzzes the AMR and WAV readers of the voice converter with libFuzzer (clang, ASan, UBSan).
# Usage: tools/fuzz-amr.sh [seconds, default 60]. Crashes land in $VUVUZ_FUZZ_DIR (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
fuzz_build amr_reader_fuzz
fuzz_run amr_reader_fuzz fuzz/corpus/amr_reader -timeout=10
