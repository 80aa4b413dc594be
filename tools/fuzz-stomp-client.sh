#!/usr/bin/env bash
# Fuzzes the client's reading of STOMP servers (frame decoder and client session) with libFuzzer
# (clang, ASan, UBSan). Usage: tools/fuzz-stomp-client.sh [seconds, default 60]. Crashes land in
# $VUVUZ_FUZZ_DIR (build-fuzz/). The server side has its own targets in tools/fuzz-backend.sh.
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
fuzz_build stomp_client_fuzz
fuzz_run stomp_client_fuzz fuzz/corpus/stomp_client -timeout=10
