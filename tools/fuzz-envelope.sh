#!/usr/bin/env bash
# Fuzzes the REST answer decoder (envelope, paging, model mapping) with libFuzzer (clang, ASan,
# UBSan). Usage: tools/fuzz-envelope.sh [seconds, default 60]. Crashes land in build-fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "clang++ is needed (Debian package clang)"; exit 2; }
out=${VUVUZ_FUZZ_DIR:-build-fuzz}
corpus="$out/corpus-envelope"
mkdir -p "$corpus"
sources=(OTHERS/NETWORK/NETWORK/OVResponse.cpp OTHERS/NETWORK/OVApplicationBaseModel.cpp
         OTHERS/UTIL/LOCALIZED/OVLocalizedString.cpp CLASS/USER/ML/OVCustomerModel.cpp
         PLATFORM/Foundation/{JsonLiteralParser,JsonDocument,JsonCoercion,Assert,Clock,UTF8}.cpp)
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I. -IPLATFORM -IOTHERS -ICLASS fuzz/envelope_decoder_fuzz.cpp "${sources[@]}" -lboost_json -o "$out/envelope_decoder_fuzz"
# Seeds: the shapes the back end answers with, so the fuzzer starts inside the envelope.
printf '{"code":200,"msg":"ok","data":{"haveNext":true,"list":[{"id":"1","nickname":"a"}]}}' > "$corpus/page.json"
printf '{"code":"540","msg":"x","data":{"id":10001,"imUserInfo":{"imUserId":5,"permissions":[{"code":"SEARCH"}]},"vip":true}}' > "$corpus/user.json"
printf '{"code":200,"data":[{"code":"JP","desc":"Japan","phoneCode":81},null,5]}' > "$corpus/list.json"
"$out/envelope_decoder_fuzz" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -print_final_stats=1 \
  "$corpus" 2>&1 | tail -n 12
