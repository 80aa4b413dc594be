#!/usr/bin/env bash
# Fuzzes the client's reading of STOMP servers (frame decoder and client session) with libFuzzer
# (clang, ASan, UBSan). Usage: tools/fuzz-stomp-client.sh [seconds, default 60]. Crashes land in
# $VUVUZ_FUZZ_DIR (build-fuzz/). The server side has its own targets in tools/fuzz-backend.sh.
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
mkdir -p "$out/corpus-stomp-client"
clang++ "${fuzz_flags[@]}" -IPLATFORM \
  fuzz/stomp_client_fuzz.cpp PLATFORM/Network/StompClientSession.cpp PLATFORM/Network/StompFrame.cpp \
  -o "$out/stomp_client_fuzz"
# Seeds: the checked-in corpus (a session, an ERROR and broken frames), which the normal build also
# replays as a test.
cp fuzz/corpus/stomp_client/* "$out/corpus-stomp-client/"
"$out/stomp_client_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=10 -print_final_stats=1 \
  "$out/corpus-stomp-client" 2>&1 | tail -n 12
