// One live quote body read member by member, against Boost.JSON parsing the same body into a tree,
// the two timed in alternating slices of one run; "x_parse" is the first over the second.
// Rows: the flat reader alone (each member only looked at), and the push reader that fills the
// quote record from it (texts copied, prices read as doubles).

#include "Interleaved.h"
#include "QuoteFeed.h"

#include "Foundation/JsonFlatObjectReader.h"
#include "UTIL/SOCKET/OVMarketsPushBodyReader.h"

#include <benchmark/benchmark.h>
#include <boost/json.hpp>

#include <string>
#include <vector>

namespace {

template <class ReadBody>
void againstParse(benchmark::State& state, ReadBody readBody) {
  const auto& texts = bench::quoteBodies();
  std::size_t nextRead = 0, nextParse = 0;
  bool allRead = true;
  bench::runInterleaved(
      state,
      [&] {
        allRead &= readBody(texts[nextRead]);
        if (++nextRead == texts.size()) nextRead = 0;
      },
      [&] {
        benchmark::DoNotOptimize(boost::json::parse(texts[nextParse]));
        if (++nextParse == texts.size()) nextParse = 0;
      },
      {"ns_per_body", "parse_ns", "x_parse"});
  if (!allRead) state.SkipWithError("a body was refused");
}

void BM_FlatReader_QuoteBody(benchmark::State& state) {
  againstParse(state, [](const std::string& body) {
    std::size_t seen = 0;
    auto onMember = [&](std::string_view key, const foundation::JsonScalar& value) {
      seen += key.size() + value.text.size() + static_cast<std::size_t>(value.kind);
    };
    const bool ok = foundation::flatObjectReader().read(body, onMember);
    benchmark::DoNotOptimize(seen);
    return ok;
  });
}

void BM_PushBodyReader_QuoteBody(benchmark::State& state) {
  OVLatestMarketModel quote;
  againstParse(state, [&](const std::string& body) {
    const bool ok = readLatestMarketModel(body, quote);
    benchmark::DoNotOptimize(quote.a);
    return ok;
  });
}

BENCHMARK(BM_FlatReader_QuoteBody);
BENCHMARK(BM_PushBodyReader_QuoteBody);

}  // namespace

BENCHMARK_MAIN();
