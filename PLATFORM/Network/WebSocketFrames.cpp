#include "Network/WebSocketFrames.h"

#include <openssl/rand.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <cstring>

namespace net {

namespace {
constexpr std::uint8_t kFin = 0x80, kReserved = 0x70, kOpcodeBits = 0x0f, kMasked = 0x80, kLengthBits = 0x7f;
constexpr std::size_t kMaxControlPayload = 125;
constexpr std::size_t kMinGrowth = 16 * 1024;

bool isControl(std::uint8_t opcode) { return opcode >= 8; }
}  // namespace

void appendClientFrame(std::string& out, WebSocketOpcode opcode, std::string_view payload) {
  std::array<unsigned char, 4> mask{};
  // The key only has to be unpredictable to what sits between us and the server.
  if (RAND_bytes(mask.data(), static_cast<int>(mask.size())) != 1) std::memset(mask.data(), 0x5a, mask.size());
  out.push_back(static_cast<char>(kFin | static_cast<std::uint8_t>(opcode)));
  const std::uint64_t size = payload.size();
  if (size < 126) {
    out.push_back(static_cast<char>(kMasked | size));
  } else if (size < 65536) {
    out.push_back(static_cast<char>(kMasked | 126));
    out.push_back(static_cast<char>(size >> 8));
    out.push_back(static_cast<char>(size & 0xff));
  } else {
    out.push_back(static_cast<char>(kMasked | 127));
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((size >> shift) & 0xff));
  }
  out.append(reinterpret_cast<const char*>(mask.data()), mask.size());
  const std::size_t at = out.size();
  out.append(payload);
  for (std::size_t i = 0; i < payload.size(); ++i) out[at + i] = static_cast<char>(out[at + i] ^ static_cast<char>(mask[i & 3]));
}

std::string closePayload(std::uint16_t code) {
  if (code == 0) return {};
  return {static_cast<char>(code >> 8), static_cast<char>(code & 0xff)};
}

bool isValidUtf8(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const auto* end = p + text.size();
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  while (p < end) {
    // Plain ASCII a block at a time: nearly every message is nothing else.
#if defined(__SSE2__)
    if (end - p >= 32) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16));
      if (_mm_movemask_epi8(_mm_or_si128(a, b)) == 0) {
        p += 32;
        continue;
      }
    }
#endif
    if (end - p >= 8) {
      std::uint64_t word;
      std::memcpy(&word, p, 8);
      if ((word & kHighBits) == 0) {
        p += 8;
        continue;
      }
    }
    const unsigned char c = *p;
    if (c < 0x80) {
      ++p;
      continue;
    }
    std::size_t extra;
    unsigned char lo = 0x80, hi = 0xbf;  // the second byte's range
    if (c >= 0xc2 && c <= 0xdf) {
      extra = 1;
    } else if (c >= 0xe0 && c <= 0xef) {
      extra = 2;
      if (c == 0xe0) lo = 0xa0;       // overlong
      else if (c == 0xed) hi = 0x9f;  // surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
      extra = 3;
      if (c == 0xf0) lo = 0x90;       // overlong
      else if (c == 0xf4) hi = 0x8f;  // past U+10FFFF
    } else {
      return false;
    }
    if (static_cast<std::size_t>(end - p) <= extra) return false;
    if (p[1] < lo || p[1] > hi) return false;
    for (std::size_t i = 2; i <= extra; ++i)
      if ((p[i] & 0xc0) != 0x80) return false;
    p += extra + 1;
  }
  return true;
}

char* WebSocketReader::space(std::size_t atLeast) {
  if (begin_ == end_) begin_ = end_ = 0;
  if (buffer_.size() - end_ < atLeast) {
    // Waiting bytes move to the front first; the buffer grows only when that is not enough.
    if (begin_ > 0) {
      std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
      end_ -= begin_;
      begin_ = 0;
    }
    if (buffer_.size() - end_ < atLeast) buffer_.resize(std::max({end_ + atLeast, buffer_.size() * 2, kMinGrowth}));
  }
  payload_ = {};
  return buffer_.data() + end_;
}

void WebSocketReader::append(std::string_view bytes) {
  // Nothing read (often what follows the upgrade answer): an empty buffer has no data() to copy into.
  if (bytes.empty()) return;
  std::memcpy(space(bytes.size()), bytes.data(), bytes.size());
  commit(bytes.size());
}

WebSocketReader::Event WebSocketReader::fail(std::string message) {
  failed_ = true;
  error_ = std::move(message);
  payload_ = {};
  fragments_.clear();
  return Event::Error;
}

WebSocketReader::Event WebSocketReader::next() {
  if (failed_) return Event::Error;
  for (;;) {
    const auto* head = reinterpret_cast<const unsigned char*>(buffer_.data() + begin_);
    const std::size_t avail = end_ - begin_;
    if (avail < 2) return Event::NeedMore;
    const std::uint8_t b0 = head[0], b1 = head[1];
    if (b0 & kReserved) return fail("reserved bits set in a frame from the server");
    if (b1 & kMasked) return fail("masked frame from the server");
    const std::uint8_t opcode = b0 & kOpcodeBits;
    const bool fin = (b0 & kFin) != 0;
    std::size_t headBytes = 2;
    std::uint64_t length = b1 & kLengthBits;
    if (length == 126) {
      if (avail < 4) return Event::NeedMore;
      length = (std::uint64_t{head[2]} << 8) | head[3];
      headBytes = 4;
    } else if (length == 127) {
      if (avail < 10) return Event::NeedMore;
      length = 0;
      for (int i = 2; i < 10; ++i) length = (length << 8) | head[i];
      headBytes = 10;
    }
    if (isControl(opcode)) {
      if (!fin) return fail("fragmented control frame from the server");
      if (length > kMaxControlPayload) return fail("control frame from the server too long");
      if (opcode != 8 && opcode != 9 && opcode != 10) return fail("unknown frame type from the server");
    } else {
      if (opcode > 2) return fail("unknown frame type from the server");
      if (opcode == 0 && !inFragments_) return fail("continuation frame with no message");
      if (opcode != 0 && inFragments_) return fail("new message inside a fragmented one");
      const std::uint64_t before = opcode == 0 ? fragments_.size() : 0;
      if (length > maxMessageBytes_ || before + length > maxMessageBytes_) return fail("message from the server too big");
    }
    if (avail - headBytes < length) return Event::NeedMore;
    const std::string_view data(buffer_.data() + begin_ + headBytes, static_cast<std::size_t>(length));
    begin_ += headBytes + static_cast<std::size_t>(length);

    if (isControl(opcode)) {
      if (opcode == 10) continue;  // a pong answers nothing we asked
      if (opcode == 8) {
        if (data.size() == 1) return fail("bad close frame from the server");
        if (data.size() > 2 && !isValidUtf8(data.substr(2))) return fail("close reason from the server is not UTF-8");
      }
      payload_ = data;
      return opcode == 8 ? Event::Close : Event::Ping;
    }
    if (opcode == 0) {
      fragments_.append(data);
      if (!fin) continue;
      inFragments_ = false;
      if (fragmentsText_ && !isValidUtf8(fragments_)) return fail("text message from the server is not UTF-8");
      payload_ = fragments_;
      return Event::Message;
    }
    if (!fin) {
      inFragments_ = true;
      fragmentsText_ = opcode == 1;
      fragments_.assign(data);
      continue;
    }
    if (opcode == 1 && !isValidUtf8(data)) return fail("text message from the server is not UTF-8");
    payload_ = data;
    return Event::Message;
  }
}

}  // namespace net
