#!/usr/bin/env bash
# Fuzzes the REST answer decoder (envelope, paging, model mapping) with libFuzzer (clang, ASan,
# UBSan). Usage: tools/fuzz-envelope.sh [seconds, default 60]. Crashes land in $VUVUZ_FUZZ_DIR
# (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
fuzz_build envelope_decoder_fuzz
fuzz_run envelope_decoder_fuzz fuzz/corpus/envelope_decoder -rss_limit_mb=1024
