#include "Network/StompFrame.h"

#include "Foundation/TextCopy.h"

#include <charconv>

namespace stomp {

std::optional<std::string> Frame::header(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k == name) return v;
  return std::nullopt;
}

const std::string* Frame::find(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (k == name) return &v;
  return nullptr;
}

std::string Frame::headerOr(std::string_view name, std::string_view fallback) const {
  auto v = header(name);
  return v ? *v : std::string(fallback);
}

Frame& Frame::set(std::string name, std::string value) {
  for (auto& [k, v] : headers) {
    if (k == name) {
      v = std::move(value);
      return *this;
    }
  }
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

Frame& Frame::add(std::string name, std::string value) {
  headers.emplace_back(std::move(name), std::move(value));
  return *this;
}

bool commandEscapesHeaders(std::string_view command) {
  return command != "CONNECT" && command != "CONNECTED";
}

std::string escapeHeader(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case ':': out += "\\c"; break;
      case '\\': out += "\\\\"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {
// Unescapes into `out`, reusing its storage; false for an escape the protocol does not define.
bool unescapeInto(std::string_view text, std::string& out) {
  const std::size_t firstEscape = text.find('\\');
  if (firstEscape == std::string_view::npos) {
    foundation::copyText(out, text);
    return true;
  }
  out.assign(text.substr(0, firstEscape));
  for (std::size_t i = firstEscape; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    switch (text[i]) {
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 'c': out += ':'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}
}  // namespace

std::optional<std::string> unescapeHeader(std::string_view text) {
  std::string out;
  if (!unescapeInto(text, out)) return std::nullopt;
  return out;
}

std::string encode(const Frame& frame) {
  const bool escape = commandEscapesHeaders(frame.command);
  std::string out;
  out.reserve(frame.command.size() + frame.body.size() + 64);
  out += frame.command;
  out += '\n';
  for (const auto& [k, v] : frame.headers) {
    out += escape ? escapeHeader(k) : k;
    out += ':';
    out += escape ? escapeHeader(v) : v;
    out += '\n';
  }
  if (!frame.body.empty() && !frame.header("content-length")) {
    out += "content-length:";
    out += std::to_string(frame.body.size());
    out += '\n';
  }
  out += '\n';
  out += frame.body;
  out += '\0';
  return out;
}

Decoder::Decoder(Limits limits) : limits_(limits) {}

void Decoder::feed(std::string_view bytes) {
  if (failed_) return;
  // Drop consumed bytes before growing, so a long-lived connection keeps a small buffer.
  if (pos_ > 0 && (pos_ == buffer_.size() || pos_ > 4096)) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  buffer_.append(bytes);
}

bool Decoder::midFrame() const { return !failed_ && (haveHead_ || pos_ < buffer_.size()); }

Decoder::Event Decoder::fail(std::string message) {
  failed_ = true;
  error_ = std::move(message);
  buffer_.clear();
  pos_ = 0;
  return Event::Error;
}

namespace {
bool validCommand(std::string_view c) {
  if (c.empty()) return false;
  for (char ch : c)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}
}  // namespace

Decoder::Event Decoder::next() {
  if (failed_) return Event::Error;
  const std::string_view avail = std::string_view(buffer_).substr(pos_);
  if (!haveHead_) {
    if (avail.empty()) return Event::NeedMore;
    // End-of-line bytes between frames are heart-beats.
    if (avail[0] == '\n') {
      ++pos_;
      return Event::HeartBeat;
    }
    if (avail[0] == '\r') {
      if (avail.size() < 2) return Event::NeedMore;
      if (avail[1] != '\n') return fail("stray carriage return between frames");
      pos_ += 2;
      return Event::HeartBeat;
    }
    // Look for the blank line that ends the headers, resuming where the last search stopped.
    std::size_t lineStart = headScanFrom_;
    while (true) {
      const std::size_t nl = avail.find('\n', lineStart);
      if (nl == std::string_view::npos) break;
      const std::size_t len = nl - lineStart;
      if (len == 0 || (len == 1 && avail[lineStart] == '\r')) {
        if (nl + 1 > limits_.maxCommandAndHeaderBytes) return fail("frame header too large");
        return parseHead(lineStart, nl + 1);
      }
      lineStart = nl + 1;
    }
    headScanFrom_ = lineStart;
    if (avail.size() > limits_.maxCommandAndHeaderBytes) return fail("frame header too large");
    return Event::NeedMore;
  }
  if (contentLength_) {
    const std::size_t need = *contentLength_ + 1;
    if (avail.size() < need) return Event::NeedMore;
    if (avail[*contentLength_] != '\0') return fail("frame body does not end with NUL after content-length");
    foundation::copyText(frame_.body, avail.substr(0, *contentLength_));
    pos_ += need;
  } else {
    const std::size_t nul = avail.find('\0', bodyScanFrom_);
    if (nul == std::string_view::npos) {
      bodyScanFrom_ = avail.size();
      if (avail.size() > limits_.maxBodyBytes) return fail("frame body too large");
      return Event::NeedMore;
    }
    if (nul > limits_.maxBodyBytes) return fail("frame body too large");
    foundation::copyText(frame_.body, avail.substr(0, nul));
    pos_ += nul + 1;
  }
  haveHead_ = false;
  contentLength_.reset();
  headScanFrom_ = bodyScanFrom_ = 0;
  return Event::FrameReady;
}

std::pair<std::string, std::string>& Decoder::headerSlot(std::size_t index) {
  if (index == frame_.headers.size()) frame_.headers.emplace_back();
  return frame_.headers[index];
}

Decoder::Event Decoder::parseHead(std::size_t headEnd, std::size_t headBytes) {
  const std::string_view head = std::string_view(buffer_).substr(pos_, headEnd);
  std::size_t lineStart = 0;
  std::size_t count = 0;
  bool first = true;
  bool escaped = true;
  std::optional<std::size_t> contentLengthAt;  // an index: slots may move as the list grows
  while (lineStart < head.size()) {
    std::size_t nl = head.find('\n', lineStart);
    std::string_view line = head.substr(lineStart, nl - lineStart);
    lineStart = nl + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (first) {
      if (!validCommand(line)) return fail("malformed frame command");
      foundation::copyText(frame_.command, line);
      // Most heads hold no escape at all: then every header is copied as it stands.
      escaped = commandEscapesHeaders(line) && head.find('\\', lineStart) != std::string_view::npos;
      first = false;
      continue;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return fail("malformed frame header line");
    if (count == limits_.maxHeaders) return fail("too many frame headers");
    auto& [name, value] = headerSlot(count++);
    if (escaped) {
      if (!unescapeInto(line.substr(0, colon), name) || !unescapeInto(line.substr(colon + 1), value))
        return fail("undefined escape in frame header");
    } else {
      // A steady stream repeats its names and most values at their lengths: copied over in place.
      foundation::copyText(name, line.substr(0, colon));
      foundation::copyText(value, line.substr(colon + 1));
    }
    if (!contentLengthAt && name == "content-length") contentLengthAt = count - 1;
  }
  if (first) return fail("malformed frame command");
  // Slots of a longer recycled frame go; the ones kept still hold their storage.
  frame_.headers.resize(count);
  if (contentLengthAt) {
    const std::string* contentLength = &frame_.headers[*contentLengthAt].second;
    std::size_t n = 0;
    const char* b = contentLength->data();
    const char* e = b + contentLength->size();
    auto [ptr, ec] = std::from_chars(b, e, n);
    if (contentLength->empty() || ec != std::errc() || ptr != e) return fail("bad content-length");
    if (n > limits_.maxBodyBytes) return fail("frame body too large");
    contentLength_ = n;
  }
  pos_ += headBytes;
  haveHead_ = true;
  bodyScanFrom_ = 0;
  return next();
}

}  // namespace stomp
