#pragma once
// Times a subject and its baseline in alternating slices inside one benchmark run, so both meet the
// same load on a shared machine: each iteration runs a slice of one, then a slice of the other, the
// order swapping every iteration. Time is the thread's CPU time, which a loaded machine inflates far
// less than wall time (time spent descheduled is not counted). Reports both times per item and the
// subject's over the baseline's.

#include <benchmark/benchmark.h>

#include <time.h>

#include <string>

namespace bench {

struct InterleavedNames {
  std::string subjectNs = "ns";           // the subject's time per item
  std::string baselineNs = "baseline_ns";  // the baseline's
  std::string ratio = "x_baseline";        // subject over baseline
};

// `subject()` and `baseline()` each handle one item; `slice` items of each per iteration.
inline double threadCpuNs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

template <class Subject, class Baseline>
void runInterleaved(benchmark::State& state, Subject&& subject, Baseline&& baseline, const InterleavedNames& names,
                    int slice = 64) {
  double mine = 0, theirs = 0;
  auto time = [slice](auto& work, double& total) {
    const double start = threadCpuNs();
    for (int i = 0; i < slice; ++i) work();
    total += threadCpuNs() - start;
  };
  bool subjectFirst = true;
  for (auto _ : state) {
    if (subjectFirst) {
      time(subject, mine);
      time(baseline, theirs);
    } else {
      time(baseline, theirs);
      time(subject, mine);
    }
    subjectFirst = !subjectFirst;
  }
  const double items = static_cast<double>(state.iterations()) * slice;
  const double mineNs = mine / items;
  const double theirsNs = theirs / items;
  state.counters[names.subjectNs] = mineNs;
  state.counters[names.baselineNs] = theirsNs;
  state.counters[names.ratio] = mineNs / theirsNs;
}

}  // namespace bench
