// One keystroke of the bank picker's search: the typed text cut into words and every one of
// 2,000 bank names (folded once, as the picker keeps them) checked for all words, against a plain
// substring scan of the same names for the same text. The text grows a letter at a time up to
// two words, as a person types it.

#include "Interleaved.h"

#include "UTIL/SEARCH/OVWordSearch.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> bankNames() {
  const std::vector<std::string> first = {"Banco", "Caixa", "Cooperativa", "Crédito", "Banca", "Bank", "Unibanco", "Itaú"};
  const std::vector<std::string> second = {"do Brasil", "Econômica", "Santander", "Safra", "Mercantil", "Rural",
                                           "Regional", "Nacional", "Popular", "Industrial"};
  std::vector<std::string> names;
  for (int i = 0; names.size() < 2000; ++i)
    names.push_back(first[i % first.size()] + " " + second[(i / 8) % second.size()] + " " + std::to_string(i));
  return names;
}

void BM_BankSearchKeystroke(benchmark::State& state) {
  const std::vector<std::string> names = bankNames();
  std::vector<std::string> folded;
  for (const auto& n : names) folded.push_back(ov_foldedForSearch(n));
  const std::string typed = "brasil banco";
  std::vector<std::string> keystrokes;
  for (size_t i = 1; i <= typed.size(); ++i) keystrokes.push_back(typed.substr(0, i));

  size_t k = 0, matches = 0;
  bench::runInterleaved(
      state,
      [&] {
        const auto found = ov_positionsMatchingEveryWord(folded, keystrokes[k++ % keystrokes.size()]);
        matches += found.size();
        benchmark::DoNotOptimize(found.data());
      },
      [&] {
        const std::string& text = keystrokes[k++ % keystrokes.size()];
        std::vector<size_t> found;
        for (size_t i = 0; i < names.size(); ++i)
          if (names[i].find(text) != std::string::npos) found.push_back(i);
        benchmark::DoNotOptimize(found.data());
      },
      {}, 8);
  benchmark::DoNotOptimize(matches);
}
BENCHMARK(BM_BankSearchKeystroke);

}  // namespace

BENCHMARK_MAIN();
