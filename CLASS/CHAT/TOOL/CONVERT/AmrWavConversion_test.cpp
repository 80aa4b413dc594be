#include "AmrWavConversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>

#include "AmrFile.h"
#include "VoiceConverter.h"
#include "WaveFile.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

void putLe(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void putText(Bytes& b, const char* text) { b.insert(b.end(), text, text + std::strlen(text)); }

Bytes chunk(const char* id, const Bytes& body, std::uint32_t declaredLength) {
  Bytes b;
  putText(b, id);
  putLe(b, declaredLength, 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}
Bytes chunk(const char* id, const Bytes& body) {
  return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

Bytes formatBody(int channels = 1, int rate = 8000, int bits = 16) {
  Bytes b;
  putLe(b, 1, 2);
  putLe(b, channels, 2);
  putLe(b, rate, 4);
  putLe(b, rate * channels * bits / 8, 4);
  putLe(b, channels * bits / 8, 2);
  putLe(b, bits, 2);
  return b;
}

Bytes samplesBytes(const std::vector<std::int16_t>& samples) {
  Bytes b;
  for (auto s : samples) putLe(b, static_cast<std::uint16_t>(s), 2);
  return b;
}

Bytes riff(const std::vector<Bytes>& chunks) {
  Bytes body;
  putText(body, "WAVE");
  for (const auto& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b;
  putText(b, "RIFF");
  putLe(b, static_cast<std::uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

std::vector<std::int16_t> tone(double hz, std::size_t count) {
  std::vector<std::int16_t> s(count);
  for (std::size_t i = 0; i < count; ++i)
    s[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * hz * double(i) / 8000));
  return s;
}

Bytes wav(const std::vector<std::int16_t>& samples) {
  return riff({chunk("fmt ", formatBody()), chunk("data", samplesBytes(samples))});
}

Bytes amrFrame(std::uint8_t header) {
  Bytes f(static_cast<std::size_t>(caclAMRFrameSize(header)), 0x55);
  f[0] = header;
  return f;
}

Bytes amr(const std::vector<Bytes>& frames) {
  Bytes b;
  putText(b, kAmrMagic);
  for (const auto& f : frames) b.insert(b.end(), f.begin(), f.end());
  return b;
}

std::uint32_t le32(const Bytes& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}
std::uint16_t le16(const Bytes& b, std::size_t at) { return std::uint16_t(b[at] | b[at + 1] << 8); }

// The frequency in [100, 2000] Hz (5 Hz steps) with the most energy.
double dominantFrequency(const std::vector<double>& s) {
  double best = 0, bestPower = -1;
  for (double f = 100; f <= 2000; f += 5) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const double w = 2 * std::numbers::pi * f * double(i) / 8000;
      re += s[i] * std::cos(w);
      im += s[i] * std::sin(w);
    }
    if (re * re + im * im > bestPower) bestPower = re * re + im * im, best = f;
  }
  return best;
}

class ConversionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("vuvuz-convert-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string write(const std::string& name, const Bytes& bytes) {
    const auto path = (dir_ / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  static Bytes read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  std::size_t fileCount() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }

  fs::path dir_;
};

TEST_F(ConversionTest, ToneRoundTripKeepsFramingHeaderAndPitch) {
  const auto in = write("tone.wav", wav(tone(440, 16000)));  // 2 s
  const auto encoded = EncodeWAVEFileToAMRFile(in, path("tone.amr"), 1, 16);
  ASSERT_TRUE(encoded.ok()) << encoded.error;
  EXPECT_EQ(encoded.frames, 100);

  const Bytes amrBytes = read(path("tone.amr"));
  ASSERT_EQ(amrBytes.size(), 6u + 100 * 32);
  EXPECT_EQ(0, std::memcmp(amrBytes.data(), kAmrMagic, kAmrMagicSize));
  for (std::size_t f = 0; f < 100; ++f) {
    const std::uint8_t header = amrBytes[6 + f * 32];
    ASSERT_EQ((header & 0x78) >> 3, 7) << "frame " << f << " is not 12.2 kbit/s";
  }

  const auto decoded = DecodeAMRFileToWAVEFile(path("tone.amr"), path("back.wav"));
  ASSERT_TRUE(decoded.ok()) << decoded.error;
  EXPECT_EQ(decoded.frames, 100);
  const Bytes w = read(path("back.wav"));
  ASSERT_EQ(w.size(), 48u + 320 * 100);
  EXPECT_EQ(0, std::memcmp(w.data(), "RIFF", 4));
  EXPECT_EQ(le32(w, 4), 40u + 32000);
  EXPECT_EQ(0, std::memcmp(w.data() + 8, "WAVEfmt ", 8));
  EXPECT_EQ(le32(w, 16), 20u);
  EXPECT_EQ(le16(w, 20), 1);
  EXPECT_EQ(le16(w, 22), 1);
  EXPECT_EQ(le32(w, 24), 8000u);
  EXPECT_EQ(le32(w, 28), 16000u);
  EXPECT_EQ(le16(w, 32), 2);
  EXPECT_EQ(le16(w, 34), 16);
  EXPECT_EQ(le32(w, 36), 0u);
  EXPECT_EQ(0, std::memcmp(w.data() + 40, "data", 4));
  EXPECT_EQ(le32(w, 44), 32000u);

  // Skip the codec's first frames while it settles.
  std::vector<double> samples;
  for (std::size_t i = 48 + 320 * 10; i + 1 < w.size(); i += 2)
    samples.push_back(static_cast<std::int16_t>(le16(w, i)));
  EXPECT_NEAR(dominantFrequency(samples), 440, 5);

  // A decoded file is a valid recording again.
  EXPECT_EQ(VoiceConverter::ConvertWavToAmr(path("back.wav"), path("again.amr")), 1);
  EXPECT_EQ(VoiceConverter::ConvertAmrToWav(path("again.amr"), path("again.wav")), 1);
}

TEST_F(ConversionTest, EncodesOnlyWholeFramesOfTheDataChunk) {
  struct Case {
    const char* name;
    Bytes file;
    int frames;
  };
  const auto samples = samplesBytes(tone(300, 12000));  // 1.5 s
  Bytes trailing = chunk("data", samples);
  trailing.insert(trailing.end(), 640, 0x7f);  // bytes after the chunk are not samples
  const Case cases[] = {
      {"plain", wav(tone(300, 12000)), 75},
      {"part frame dropped", wav(tone(300, 12000 + 159)), 75},
      {"odd chunk before data is padded",
       riff({chunk("fmt ", formatBody()), chunk("LIST", Bytes(3, 'x')), Bytes{0}, chunk("data", samples)}),
       75},
      {"longer fmt chunk", riff({chunk("fmt ", [] { auto b = formatBody(); b.insert(b.end(), {0, 0, 0, 0}); return b; }()),
                                 chunk("data", samples)}),
       75},
      {"bytes after the data chunk", riff({chunk("fmt ", formatBody()), trailing}), 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto out = path("out.amr");
    const auto r = EncodeWAVEFileToAMRFile(write("in.wav", c.file), out, 1, 16);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.frames, c.frames);
    EXPECT_EQ(fs::file_size(out), 6u + 32u * static_cast<unsigned>(c.frames));
  }
}

TEST_F(ConversionTest, MalformedWavFailsWithoutOutput) {
  const auto samples = samplesBytes(tone(300, 1600));
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"empty", {}},
      {"not riff", [] { Bytes b(64, 0); return b; }()},
      {"riff header only", riff({})},
      {"no data chunk", riff({chunk("fmt ", formatBody()), chunk("LIST", Bytes(8, 'x'))})},
      {"negative chunk length", riff({chunk("fmt ", formatBody()), chunk("JUNK", Bytes(8, 'x'), 0xFFFFFFF0u),
                                      chunk("data", samples)})},
      {"chunk past the end", riff({chunk("fmt ", formatBody()), chunk("JUNK", Bytes(8, 'x'), 100000)})},
      {"data past the end", riff({chunk("fmt ", formatBody()), chunk("data", samples, 1000000)})},
      {"negative data length", riff({chunk("fmt ", formatBody()), chunk("data", samples, 0x80000000u)})},
      {"data before fmt", riff({chunk("data", samples), chunk("fmt ", formatBody())})},
      {"short fmt", riff({chunk("fmt ", Bytes(8, 0)), chunk("data", samples)})},
      {"stereo", riff({chunk("fmt ", formatBody(2)), chunk("data", samples)})},
      {"wrong rate", riff({chunk("fmt ", formatBody(1, 44100)), chunk("data", samples)})},
      {"8-bit", riff({chunk("fmt ", formatBody(1, 8000, 8)), chunk("data", samples)})},
      {"159 samples", wav(tone(300, 159))},
      {"empty data", wav({})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const auto r = EncodeWAVEFileToAMRFile(write("in.wav", c.file), path("out.amr"), 1, 16);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.frames, 0);
    EXPECT_FALSE(fs::exists(path("out.amr")));
    EXPECT_EQ(fileCount(), 1u) << "a temporary file was left behind";
  }
  EXPECT_EQ(VoiceConverter::ConvertWavToAmr(path("missing.wav"), path("out.amr")), 0);
  EXPECT_FALSE(fs::exists(path("out.amr")));
}

TEST_F(ConversionTest, AmrFramesDecodeToTheEndOfTheFile) {
  struct Case {
    const char* name;
    Bytes file;
    int frames;
  };
  const Case cases[] = {
      {"one frame ending at the end of the file", amr({amrFrame(0x3c)}), 1},
      {"mixed rates are each read by their own size", amr({amrFrame(0x3c), amrFrame(0x04), amrFrame(0x34)}), 3},
      {"bad-quality flag still a frame", amr({amrFrame(0x3c), amrFrame(0x38)}), 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = DecodeAMRFileToWAVEFile(write("in.amr", c.file), path("out.wav"));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.frames, c.frames);
    EXPECT_EQ(fs::file_size(path("out.wav")), 48u + 320u * static_cast<unsigned>(c.frames));
  }
}

TEST_F(ConversionTest, MalformedAmrFailsWithoutOutput) {
  Bytes truncatedLast = amr({amrFrame(0x3c), amrFrame(0x3c)});
  truncatedLast.pop_back();
  Bytes badMagic = amr({amrFrame(0x3c)});
  badMagic[4] = 'X';
  struct Case {
    const char* name;
    Bytes file;
  };
  std::vector<Case> cases = {
      {"empty", {}},
      {"short magic", Bytes{'#', '!', 'A'}},
      {"wrong magic", badMagic},
      {"magic only", amr({})},
      {"truncated last frame", truncatedLast},
      {"truncated first frame", amr({Bytes{0x3c, 1, 2, 3}})},
      {"type 15 after a good frame", amr({amrFrame(0x3c), Bytes(32, 0x7c)})},
  };
  for (std::uint8_t type = 8; type <= 15; ++type)
    cases.push_back({"first frame of type 8 to 15", amr({Bytes(40, std::uint8_t(type << 3 | 4))})});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    const auto r = DecodeAMRFileToWAVEFile(write("in.amr", c.file), path("out.wav"));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.frames, 0);
    EXPECT_FALSE(fs::exists(path("out.wav")));
    EXPECT_EQ(fileCount(), 1u) << "a temporary file was left behind";
  }
  EXPECT_EQ(VoiceConverter::ConvertAmrToWav(path("missing.amr"), path("out.wav")), 0);
  EXPECT_EQ(VoiceConverter::ConvertAmrToWav(path("in.amr"), path("no/such/dir/out.wav")), 0);
}

TEST(AmrFrameSize, FollowsTheRateTableAndRejectsTypesWithoutARate) {
  const int sizes[] = {13, 14, 16, 18, 20, 21, 27, 32};
  for (int type = 0; type < 16; ++type) {
    for (std::uint8_t low : {0x00, 0x04, 0x83}) {  // quality and other bits do not matter
      const auto header = static_cast<std::uint8_t>(type << 3 | low);
      EXPECT_EQ(caclAMRFrameSize(header), type < 8 ? sizes[type] : 0) << "type " << type;
    }
  }
}

}  // namespace
