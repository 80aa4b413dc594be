#pragma once
// The main of a benchmark whose subject writes app data: the run gets a data folder of its own,
// gone afterwards, so a bench never touches the user's.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

inline int runBenchmarksInScratchDataRoot(int argc, char** argv) {
  char root[] = "/tmp/vuvuz-bench-XXXXXX";
  if (!::mkdtemp(root)) return 1;
  ::setenv("VUVUZ_DATA_ROOT", root, 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  return 0;
}
