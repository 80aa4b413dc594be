// JSON to model mapping of one live quote, against Boost.JSON parsing the same text alone.
// The "x_parse" counter is the row's time over the time of the plain parse, the two timed in
// alternating slices of one run (the aim for the mapping: at most 2); below 1 would mean the
// mapping costs less than parsing the text with the library.

#include "Interleaved.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/ModelMapping.h"

#include <benchmark/benchmark.h>
#include <boost/describe/class.hpp>
#include <boost/json.hpp>

#include <string_view>

namespace {

struct QuoteRecord {
  std::string s;
  std::int64_t t = 0;
  std::string a;
  std::string b;
};
BOOST_DESCRIBE_STRUCT(QuoteRecord, (), (s, t, a, b))

constexpr std::string_view kQuote = R"({"s":"XAUUSD","t":1700000000123,"a":2034.1250,"b":2033.8750})";
static_assert(kQuote.size() == 60);

void parseAlone() { benchmark::DoNotOptimize(boost::json::parse(kQuote)); }

void parseKeepingLiterals() { benchmark::DoNotOptimize(foundation::parseJson(kQuote)); }

void mapQuote() {
  auto quote = foundation::modelFromJsonText<QuoteRecord>(kQuote);
  benchmark::DoNotOptimize(quote);
}

// Times `F` as the row and reports it beside a plain parse timed in alternating slices.
template <void (*F)()>
void againstParse(benchmark::State& state) {
  bench::runInterleaved(state, F, parseAlone, {"ns", "parse_ns", "x_parse"});
}

void BM_BoostJsonParse(benchmark::State& state) { againstParse<parseAlone>(state); }
void BM_ParseKeepingLiterals(benchmark::State& state) { againstParse<parseKeepingLiterals>(state); }
void BM_MapQuoteToModel(benchmark::State& state) {
  // The mapping must actually read the quote, or the figure means nothing.
  auto check = foundation::modelFromJsonText<QuoteRecord>(kQuote);
  if (!check || check->a != "2034.1250" || check->t != 1700000000123) {
    state.SkipWithError("the quote did not map");
    return;
  }
  againstParse<mapQuote>(state);
}

BENCHMARK(BM_BoostJsonParse);
BENCHMARK(BM_ParseKeepingLiterals);
BENCHMARK(BM_MapQuoteToModel);

}  // namespace

BENCHMARK_MAIN();
