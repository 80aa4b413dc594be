#include "AmrWavConversion.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
#include <unistd.h>

#include "AmrFile.h"
#include "WaveFile.h"

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

struct EncoderState {
  void* state = Encoder_Interface_init(0);  // discontinuous transmission off
  ~EncoderState() {
    if (state) Encoder_Interface_exit(state);
  }
};
struct DecoderState {
  void* state = Decoder_Interface_init();
  ~DecoderState() {
    if (state) Decoder_Interface_exit(state);
  }
};

ConversionResult failure(std::string error) { return {0, std::move(error)}; }

// The most frames whose sizes still fit the WAV header's 32-bit lengths (about 74 hours).
constexpr std::int32_t kMaxWaveFrames = static_cast<std::int32_t>((0xFFFFFFFFu - 40) / kPcmFrameBytes);

// A temporary file beside the destination, removed unless commit() renames it into place.
class PendingOutput {
 public:
  explicit PendingOutput(const std::string& destination) : destination_(destination) {
    std::string pattern = destination + ".XXXXXX";
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return;
    temp_ = pattern;
    file_.reset(::fdopen(fd, "w+b"));
    if (!file_) ::close(fd);
  }
  PendingOutput(const PendingOutput&) = delete;
  PendingOutput& operator=(const PendingOutput&) = delete;
  ~PendingOutput() {
    file_.reset();
    if (!temp_.empty()) std::remove(temp_.c_str());
  }

  std::FILE* file() const { return file_.get(); }

  bool commit() {
    std::FILE* f = file_.release();
    const bool written = std::fflush(f) == 0 && !std::ferror(f);
    if (std::fclose(f) != 0 || !written) return false;
    std::error_code ec;
    std::filesystem::rename(temp_, destination_, ec);
    if (ec) return false;
    temp_.clear();
    return true;
  }

 private:
  std::string destination_;
  std::string temp_;
  FilePtr file_;
};

template <class Convert>
ConversionResult convertFile(const std::string& inPath, const std::string& outPath, Convert convert) {
  FilePtr in(std::fopen(inPath.c_str(), "rb"));
  if (!in) return failure("cannot open " + inPath);
  PendingOutput out(outPath);
  if (!out.file()) return failure("cannot create " + outPath);
  ConversionResult result = convert(in.get(), out.file());
  if (!result.ok()) return result;
  if (!out.commit()) return failure("cannot write " + outPath);
  return result;
}

}  // namespace

ConversionResult encodeWaveStream(std::FILE* in, std::FILE* out, int channels, int bitsPerSample) {
  if (channels != 1 || bitsPerSample != 16) return failure("only 16-bit mono WAV is supported");
  std::string error;
  const auto dataBytes = SkipToPCMAudioData(in, channels, bitsPerSample, error);
  if (!dataBytes) return failure(error);
  if (std::fwrite(kAmrMagic, 1, kAmrMagicSize, out) != kAmrMagicSize) return failure("write failed");
  EncoderState encoder;
  if (!encoder.state) return failure("cannot create the AMR encoder");
  // Only the "data" chunk is encoded; a trailing part shorter than one frame is dropped.
  const std::uint32_t wholeFrames = *dataBytes / kPcmFrameBytes;
  PcmFrame pcm{};
  std::uint8_t amr[64];
  std::int32_t frames = 0;
  for (std::uint32_t i = 0; i < wholeFrames; ++i) {
    if (ReadPCMFrame(pcm, in, channels, bitsPerSample) == 0) return failure("WAV data ends early");
    const int bytes = Encoder_Interface_Encode(encoder.state, MR122, pcm.data(), amr, 0);
    if (bytes <= 0 || bytes > static_cast<int>(kAmrMaxFrameSize)) return failure("AMR encoder failed");
    if (std::fwrite(amr, 1, static_cast<std::size_t>(bytes), out) != static_cast<std::size_t>(bytes))
      return failure("write failed");
    ++frames;
  }
  if (frames == 0) return failure("no whole frame of samples");
  return {frames, {}};
}

ConversionResult decodeAmrStream(std::FILE* in, std::FILE* out) {
  char magic[kAmrMagicSize];
  if (std::fread(magic, 1, sizeof magic, in) != sizeof magic ||
      std::memcmp(magic, kAmrMagic, kAmrMagicSize) != 0)
    return failure("not an AMR file (no \"#!AMR\\n\" magic)");
  if (!WriteWAVEFileHeader(out, 0)) return failure("write failed");
  DecoderState decoder;
  if (!decoder.state) return failure("cannot create the AMR decoder");
  AmrFrame frame{};
  PcmFrame pcm{};
  std::int32_t frames = 0;
  for (;;) {
    std::int32_t frameSize = 0;
    const AmrFrameRead read = ReadAMRFrame(in, frame, frameSize);
    if (read == AmrFrameRead::End) break;
    if (read == AmrFrameRead::Truncated) return failure("truncated AMR frame");
    if (read == AmrFrameRead::UnknownType) return failure("AMR frame of an unsupported type");
    if (frames == kMaxWaveFrames) return failure("AMR file too long for a WAV file");
    pcm.fill(0);
    Decoder_Interface_Decode(decoder.state, frame.data(), pcm.data(), 0);
    std::uint8_t bytes[kPcmFrameBytes];
    for (std::size_t i = 0; i < kPcmFrameSamples; ++i) {
      const auto s = static_cast<std::uint16_t>(pcm[i]);
      bytes[2 * i] = std::uint8_t(s);
      bytes[2 * i + 1] = std::uint8_t(s >> 8);
    }
    if (std::fwrite(bytes, 1, sizeof bytes, out) != sizeof bytes) return failure("write failed");
    ++frames;
  }
  if (frames == 0) return failure("AMR file holds no frames");
  if (std::fseek(out, 0, SEEK_SET) != 0 || !WriteWAVEFileHeader(out, frames))
    return failure("write failed");
  return {frames, {}};
}

ConversionResult EncodeWAVEFileToAMRFile(const std::string& wavPath, const std::string& amrPath,
                                         int channels, int bitsPerSample) {
  return convertFile(wavPath, amrPath, [&](std::FILE* in, std::FILE* out) {
    return encodeWaveStream(in, out, channels, bitsPerSample);
  });
}

ConversionResult DecodeAMRFileToWAVEFile(const std::string& amrPath, const std::string& wavPath) {
  return convertFile(amrPath, wavPath, decodeAmrStream);
}
