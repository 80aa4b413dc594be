#!/usr/bin/env bash
# Fuzzes the simulated back end's STOMP frame parser and request body decoder with clang's
# libFuzzer (plus ASan and UBSan), each for a while. Usage: tools/fuzz-backend.sh [seconds per
# target, default 60]. Crashes land in $VUVUZ_FUZZ_DIR (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
fuzz_build sim_stomp_frame_fuzz
fuzz_run sim_stomp_frame_fuzz tools/backend-sim/fuzz/corpus/StompFrameFuzz -rss_limit_mb=1024
fuzz_build sim_body_decoder_fuzz
fuzz_run sim_body_decoder_fuzz tools/backend-sim/fuzz/corpus/BodyDecoderFuzz -rss_limit_mb=1024
