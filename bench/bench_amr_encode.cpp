// Voice encoding speed: a 60-second recording converted WAV file to AMR file, as a multiple
// of real time, beside the raw codec encoding the same samples from memory (ratio above 1:
// the file path costs that much more than the codec alone).

#include <benchmark/benchmark.h>

#include <opencore-amrnb/interf_enc.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "CHAT/TOOL/CONVERT/AmrWavConversion.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSeconds = 60;
constexpr int kSamples = 8000 * kSeconds;

std::vector<std::int16_t> speechLikeSamples() {
  std::vector<std::int16_t> s(kSamples);
  for (int i = 0; i < kSamples; ++i) {
    const double t = i / 8000.0;
    s[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(
        6000 * std::sin(2 * std::numbers::pi * 220 * t) * (0.6 + 0.4 * std::sin(2 * std::numbers::pi * 3 * t)) +
        2000 * std::sin(2 * std::numbers::pi * 1300 * t));
  }
  return s;
}

void writeLe(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(v >> (8 * i)));
}

void writeWav(const fs::path& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  writeLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  writeLe(out, 16, 4);
  writeLe(out, 1, 2);
  writeLe(out, 1, 2);
  writeLe(out, 8000, 4);
  writeLe(out, 16000, 4);
  writeLe(out, 2, 2);
  writeLe(out, 16, 2);
  out.write("data", 4);
  writeLe(out, dataBytes, 4);
  for (auto s : samples) writeLe(out, static_cast<std::uint16_t>(s), 2);
}

double rawEncode(const std::vector<std::int16_t>& samples) {
  void* state = Encoder_Interface_init(0);
  unsigned char out[64];
  std::size_t bytes = 0;
  const auto start = Clock::now();
  for (std::size_t f = 0; f + 160 <= samples.size(); f += 160)
    bytes += static_cast<std::size_t>(Encoder_Interface_Encode(state, MR122, samples.data() + f, out, 0));
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  benchmark::DoNotOptimize(bytes);
  Encoder_Interface_exit(state);
  return elapsed;
}

void BM_AmrEncode_WavFileToAmrFile(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / ("vuvuz-bench-amr-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const auto samples = speechLikeSamples();
  writeWav(dir / "in.wav", samples);
  double ours = 0, raw = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    const ConversionResult r = EncodeWAVEFileToAMRFile((dir / "in.wav").string(), (dir / "out.amr").string(), 1, 16);
    ours += std::chrono::duration<double>(Clock::now() - start).count();
    if (r.frames != kSeconds * 50) state.SkipWithError("wrong frame count");
    raw += rawEncode(samples);
  }
  fs::remove_all(dir);
  const double n = static_cast<double>(state.iterations());
  state.counters["x_realtime"] = kSeconds * n / ours;
  state.counters["raw_codec_x_realtime"] = kSeconds * n / raw;
  state.counters["ratio_to_raw"] = ours / raw;
}
BENCHMARK(BM_AmrEncode_WavFileToAmrFile)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
