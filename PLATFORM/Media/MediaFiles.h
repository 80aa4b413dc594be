#pragma once
// The two voice formats the audio layer reads and writes: a mono 16-bit linear-PCM WAV (what
// the recorder writes) and the single-channel AMR-NB storage format (what voice messages travel
// as). Readers take any bytes: lengths are checked against the file. Stateless; any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace media {

// Writes a canonical 44-byte-header WAV of the samples; false when the file cannot be written.
bool writeMonoPcm16Wave(const std::string& path, const std::vector<std::int16_t>& samples, int sampleRate);

// The length in seconds of a WAV (data bytes over the byte rate) or an AMR file (20 ms a frame,
// whole frames only); none for anything else or a damaged file.
std::optional<double> mediaDurationSeconds(const std::string& path);
// The same over a file's bytes.
std::optional<double> mediaDurationOfBytes(const std::string& bytes);

}  // namespace media
