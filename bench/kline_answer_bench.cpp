// A "/market/kLine" answer of 200 bars (about 17 KB, the size a symbol page asks for) read into
// its bar models, against Boost.JSON parsing the same text alone, timed in alternating slices of
// one run. What a user meets on every chart open and period switch; the aim is a mapping near the
// speed of the parse, the bars' time texts written only when shown. Two rows: the answer's
// envelope decoded the way the REST pipeline does (its bars read straight from the text onto
// KLineData), and the general way for any model class (a parse that keeps the number literals,
// then the bar list mapped from the tree), which answers of other shapes still take.

#include "Interleaved.h"

#include "CHART/Model/KLineData.h"
#include "Foundation/JsonLiteralParser.h"
#include "NETWORK/NETWORK/OVResponse.h"
#include "NETWORK/OVModelClass.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <string>

namespace {

std::string barsAnswer(int count) {
  std::string text = "[";
  for (int i = 0; i < count; ++i) {
    const int cents = 108000 + (i * 37) % 400;
    auto price = [&](int off) { return "1." + std::to_string(cents + off); };
    if (i) text += ',';
    text += R"({"t":)" + std::to_string(1798675200000LL + 60000LL * i) + R"(,"o":)" + price(0) + R"(,"h":)" +
            price(9) + R"(,"l":)" + price(-7) + R"(,"c":)" + price(3) + R"(,"f":)" + std::to_string(100 + i % 50) +
            "}";
  }
  return text + "]";
}

void BM_KLineAnswerMappedAgainstParse(benchmark::State& state) {
  const std::string text = barsAnswer(200);
  const OVModelClass bars = OVModelClass::of<KLineData>();
  auto mapBars = [&] {
    auto parsed = foundation::parseJson(text);
    return OVModelClass::modelsOf<KLineData>(bars.map(parsed.document->root(), &parsed.document->literals()));
  };
  // The bars must come out whole, or the figure means nothing.
  const auto check = mapBars();
  if (check.size() != 200 || check.back()->closePrice.empty() || check.front()->date().secondsSince1970() <= 0) {
    state.SkipWithError("the bars did not map");
    return;
  }
  state.counters["bytes"] = double(text.size());
  bench::runInterleaved(
      state, [&] { benchmark::DoNotOptimize(mapBars()); },
      [&] { benchmark::DoNotOptimize(boost::json::parse(text)); }, {"ns", "parse_ns", "x_parse"}, 8);
}
BENCHMARK(BM_KLineAnswerMappedAgainstParse)->Unit(benchmark::kMicrosecond);

void BM_KLineAnswerDecodedAgainstParse(benchmark::State& state) {
  const auto text = std::make_shared<const std::string>(R"({"code":200,"msg":"success","data":)" + barsAnswer(200) + "}");
  const OVModelClass bars = OVModelClass::of<KLineData>();
  auto decode = [&] { return OVResponse::responseResultWithOCResponseObject(text, std::nullopt, bars); };
  const auto check = decode().models<KLineData>();
  if (check.size() != 200 || check.back()->closePrice.empty() || check.front()->date().secondsSince1970() <= 0) {
    state.SkipWithError("the bars did not decode");
    return;
  }
  state.counters["bytes"] = double(text->size());
  bench::runInterleaved(
      state, [&] { benchmark::DoNotOptimize(decode()); },
      [&] { benchmark::DoNotOptimize(boost::json::parse(*text)); }, {"ns", "parse_ns", "x_parse"}, 8);
}
BENCHMARK(BM_KLineAnswerDecodedAgainstParse)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
