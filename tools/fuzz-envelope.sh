#!/usr/bin/env bash
# Fuzzes the REST answer decoder (envelope, paging, model mapping) with libFuzzer (clang, ASan,
# UBSan). Usage: tools/fuzz-envelope.sh [seconds, default 60]. Crashes land in $VUVUZ_FUZZ_DIR
# (build-fuzz/).
set -euo pipefail
. "$(dirname "$0")/fuzz-lib.sh"
corpus="$out/corpus-envelope"
mkdir -p "$corpus"
sources=(OTHERS/NETWORK/NETWORK/OVResponse.cpp OTHERS/NETWORK/OVApplicationBaseModel.cpp
         OTHERS/UTIL/LOCALIZED/{OVLocalizedString,NSBundle+Language}.cpp CLASS/USER/ML/OVCustomerModel.cpp
         PLATFORM/Foundation/{JsonLiteralParser,JsonDocument,JsonCoercion,DoubleFromLiteral,Assert,Clock,UTF8,Bundle,Log,Redact}.cpp)
clang++ "${fuzz_flags[@]}" -I. -IPLATFORM -IOTHERS -ICLASS $(pkg-config --cflags spdlog) fuzz/envelope_decoder_fuzz.cpp "${sources[@]}" \
  -lboost_json $(pkg-config --libs spdlog) -o "$out/envelope_decoder_fuzz"
# Seeds: the checked-in corpus (the shapes the back end answers with, and broken ones), which the
# normal build also replays as a test.
cp fuzz/corpus/envelope_decoder/* "$corpus/"
"$out/envelope_decoder_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 12
