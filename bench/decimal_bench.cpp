// Decimal arithmetic on number texts against the same operations in Python's decimal
// module, measured in the same run: text in, exact arithmetic, text out.
// "speedup_vs_python" is Python's time per operation divided by ours.

#include "CATEGORY/NSString+Decimal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

namespace {

struct PythonTimes {
  double addSeconds = 0;
  double roundedDivideSeconds = 0;
};

// Python reads the same texts, computes with 38 digits and writes text again; the rounded
// divide rounds up to 4 places like ours.
constexpr const char* kPythonScript = R"py(python3 -c '
import decimal, timeit
D = decimal.Decimal
decimal.getcontext().prec = 38
decimal.getcontext().rounding = decimal.ROUND_HALF_UP
env = {"D": D, "Q": D("0.0001"), "UP": decimal.ROUND_CEILING}
def per_op(stmt):
    n = 200000
    return min(timeit.repeat(stmt, globals=env, number=n, repeat=5)) / n
print(per_op("str(D(\"1234.5678\") + D(\"0.00012\"))"))
print(per_op("str((D(\"1234.5678\") / D(\"3\")).quantize(Q, rounding=UP))"))
' 2>/dev/null)py";

const std::optional<PythonTimes>& pythonTimes() {
  static const std::optional<PythonTimes> times = []() -> std::optional<PythonTimes> {
    FILE* pipe = popen(kPythonScript, "r");
    if (pipe == nullptr) return std::nullopt;
    PythonTimes t;
    int read = std::fscanf(pipe, "%lf %lf", &t.addSeconds, &t.roundedDivideSeconds);
    int status = pclose(pipe);
    if (read != 2 || status != 0 || t.addSeconds <= 0 || t.roundedDivideSeconds <= 0) return std::nullopt;
    return t;
  }();
  return times;
}

// Runs `operation` in the benchmark loop and reports our time per operation beside Python's.
template <class Operation>
void runAgainstPython(benchmark::State& state, double PythonTimes::*python, Operation operation) {
  const std::optional<PythonTimes>& times = pythonTimes();  // measured before our loop starts
  auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    auto result = operation();
    benchmark::DoNotOptimize(result);
  }
  std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  if (!times) {
    state.SetLabel("python3 with its decimal module not found: no ratio");
    return;
  }
  double ours = elapsed.count() / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["python_ns"] = (*times).*python * 1e9;
  state.counters["speedup_vs_python"] = (*times).*python / ours;
}

void BM_DecimalAdd(benchmark::State& state) {
  runAgainstPython(state, &PythonTimes::addSeconds, [] { return mx_decimalWithType(0, "1234.5678", "0.00012"); });
}
BENCHMARK(BM_DecimalAdd);

void BM_DecimalRoundedDivide(benchmark::State& state) {
  runAgainstPython(state, &PythonTimes::roundedDivideSeconds,
                   [] { return mx_decimalWithType(3, "1234.5678", "3", 4, 2, ""); });
}
BENCHMARK(BM_DecimalRoundedDivide);

}  // namespace

BENCHMARK_MAIN();
