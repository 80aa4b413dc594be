// Decimal arithmetic on number texts against the same operations in Python's decimal module:
// text in, exact arithmetic, text out. Python is timed right before and right after our loop in
// the same run, and its mean is the baseline; both sides count CPU time, which a loaded machine
// inflates less than wall time. "speedup_vs_python" is Python's time per operation divided by ours.

#include "Interleaved.h"

#include "CATEGORY/NSString+Decimal.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// Python reads the same texts, computes with 38 digits and writes text again. `statement` uses
// D (Decimal), Q (four places) and UP (rounding toward +infinity, as our mode 2).
std::optional<double> pythonSecondsPerOperation(const std::string& statement) {
  const std::string script = R"py(python3 -c '
import decimal, time, timeit
D = decimal.Decimal
decimal.getcontext().prec = 38
decimal.getcontext().rounding = decimal.ROUND_HALF_UP
env = {"D": D, "Q": D("0.0001"), "UP": decimal.ROUND_CEILING}
n = 100000
print(min(timeit.repeat(r""")py" + statement + R"py(""", globals=env, number=n, repeat=3, timer=time.process_time)) / n)
' 2>/dev/null)py";
  FILE* pipe = popen(script.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  double seconds = 0;
  const int read = std::fscanf(pipe, "%lf", &seconds);
  const int status = pclose(pipe);
  if (read != 1 || status != 0 || seconds <= 0) return std::nullopt;
  return seconds;
}

// Runs `operation` in the benchmark loop and reports our time per operation beside Python's.
template <class Operation>
void runAgainstPython(benchmark::State& state, const std::string& pythonStatement, Operation operation) {
  const std::optional<double> before = pythonSecondsPerOperation(pythonStatement);
  const double start = bench::threadCpuNs();
  for (auto _ : state) {
    auto result = operation();
    benchmark::DoNotOptimize(result);
  }
  const double elapsedSeconds = (bench::threadCpuNs() - start) / 1e9;
  const std::optional<double> after = pythonSecondsPerOperation(pythonStatement);
  if (!before || !after) {
    state.SetLabel("python3 with its decimal module not found: no ratio");
    return;
  }
  const double python = (*before + *after) / 2;
  const double ours = elapsedSeconds / static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["python_ns"] = python * 1e9;
  state.counters["speedup_vs_python"] = python / ours;
}

void BM_DecimalAdd(benchmark::State& state) {
  runAgainstPython(state, R"(str(D("1234.5678") + D("0.00012")))",
                   [] { return mx_decimalWithType(0, "1234.5678", "0.00012"); });
}
BENCHMARK(BM_DecimalAdd);

// 1234.5678 / 7 has no end, so the quotient is rounded (up, to four places: 176.3669).
void BM_DecimalRoundedDivide(benchmark::State& state) {
  if (mx_decimalWithType(3, "1234.5678", "7", 4, 2, "") != "176.3669") {
    state.SkipWithError("the divide did not round up to four places");
    return;
  }
  runAgainstPython(state, R"(str((D("1234.5678") / D("7")).quantize(Q, rounding=UP)))",
                   [] { return mx_decimalWithType(3, "1234.5678", "7", 4, 2, ""); });
}
BENCHMARK(BM_DecimalRoundedDivide);

}  // namespace

BENCHMARK_MAIN();
