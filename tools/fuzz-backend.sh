#!/usr/bin/env bash
# Builds the simulated back end's fuzz targets with clang's libFuzzer (plus ASan and UBSan) and runs
# each for a while. Usage: tools/fuzz-backend.sh [seconds per target, default 60]
# Crashes land in $VUVUZ_FUZZ_DIR (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
# Everything of the server but its sockets and entry point, so new endpoint files need no edit here.
mapfile -t common < <(ls tools/backend-sim/src/*.cpp | grep -vE '_test\.cpp$|/(main|Server|TlsListener)\.cpp$')
common+=(PLATFORM/Network/StompFrame.cpp)
# The file endpoints draw pictures with cairo.
flags=("${fuzz_flags[@]}" -DBOOST_BEAST_USE_STD_STRING_VIEW -IPLATFORM -Itools/backend-sim/src -Itools/backend-sim
       $(pkg-config --cflags cairo))
for target in StompFrameFuzz BodyDecoderFuzz; do
  echo "== building $target"
  clang++ "${flags[@]}" "tools/backend-sim/fuzz/$target.cpp" "${common[@]}" -lboost_json -lcrypto $(pkg-config --libs cairo) \
    -o "$out/$target"
  mkdir -p "$out/corpus-$target"
  cp "tools/backend-sim/fuzz/corpus/$target/"* "$out/corpus-$target/"
  echo "== running $target for ${seconds}s"
  "$out/$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -print_final_stats=1 \
    "$out/corpus-$target" 2>&1 | tail -n 12
done
