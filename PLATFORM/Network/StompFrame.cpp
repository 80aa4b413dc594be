#include "Network/StompFrame.h"

#include "Foundation/ShortText.h"
#include "Network/StompByteSearch.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace stomp {

using foundation::copyText;
using foundation::sameText;

std::optional<std::string> Frame::header(std::string_view name) const {
  if (const std::string* value = find(name)) return *value;
  return std::nullopt;
}

const std::string* Frame::find(std::string_view name) const {
  for (const auto& [k, v] : headers)
    if (sameText(k, name)) return &v;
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
  return !sameText(command, "CONNECT") && !sameText(command, "CONNECTED");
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
    copyText(out, text);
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
  keepRest();
  // Drop consumed bytes before growing, so a long-lived connection keeps a small buffer.
  if (pos_ > 0 && pos_ == buffer_.size()) {
    buffer_.clear();
    pos_ = 0;
  } else if (pos_ > 4096) {
    buffer_.erase(0, pos_);
    pos_ = 0;
  }
  buffer_.append(bytes);
}

void Decoder::takeInto(Frame& out) {
  // A command is a short word, copied in place; a swap of two short strings copies them both ways.
  copyText(out.command, frame_.command);
  out.headers.swap(frame_.headers);
  out.body.swap(frame_.body);
}

void Decoder::feedBorrowed(std::string_view bytes) {
  if (failed_) return;
  keepRest();
  // Bytes of an unfinished frame wait in the buffer: the new ones join them there.
  if (pos_ < buffer_.size()) return feed(bytes);
  buffer_.clear();
  pos_ = 0;
  borrowed_ = bytes;
  borrowing_ = true;
}

void Decoder::keepRest() {
  if (!borrowing_) return;
  // A burst of whole frames, the usual case, leaves nothing to keep.
  if (pos_ == borrowed_.size()) buffer_.clear();
  else buffer_.assign(borrowed_.substr(pos_));
  pos_ = 0;
  borrowed_ = {};
  borrowing_ = false;
}

bool Decoder::midFrame() const { return !failed_ && (haveHead_ || pos_ < input().size()); }

Decoder::Event Decoder::fail(std::string message) {
  failed_ = true;
  error_ = std::move(message);
  buffer_.clear();
  pos_ = 0;
  borrowed_ = {};
  borrowing_ = false;
  return Event::Error;
}

namespace {
bool validCommand(std::string_view c) {
  if (c.empty()) return false;
  for (char ch : c)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

bool isContentLength(std::string_view name) { return sameText(name, "content-length"); }

// What std::from_chars reads whole: at least one digit, nothing else, and a number that fits. A
// length of a few digits cannot overflow and is read without the call.
bool readLength(const std::string& text, std::size_t& out) {
  if (text.empty() || text.size() > std::numeric_limits<std::size_t>::digits10) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
  }
  std::size_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  out = n;
  return true;
}

constexpr std::size_t kNotFound = std::string_view::npos;
}  // namespace

Decoder::Event Decoder::next() {
  const Event event = nextEvent();
  // Borrowed bytes are the caller's only until now: the rest of a frame is kept.
  if (event == Event::NeedMore && borrowing_) keepRest();
  return event;
}

Decoder::Event Decoder::nextEvent() {
  if (failed_) return Event::Error;
  std::string_view avail = input().substr(pos_);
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
    const std::size_t before = pos_;
    if (!readHead(avail)) return failed_ ? Event::Error : Event::NeedMore;
    avail.remove_prefix(pos_ - before);
  }
  return readBody(avail);
}

// A line that ends past the size limit fails the head whatever else it holds, so lines are looked
// for only within the limit, and a head not complete within it fails while it is waited for.
const char* Decoder::headSearchEnd(std::string_view avail) const {
  return avail.data() + std::min(avail.size(), limits_.maxCommandAndHeaderBytes);
}

bool Decoder::readHead(std::string_view avail) {
  const char* first = avail.data();
  std::size_t at = headScanFrom_;
  if (at == 0) {
    const char* nl = findFirstOf<'\n'>(first, headSearchEnd(avail));
    if (nl == headSearchEnd(avail)) return waitForHead(0, avail.size());
    // A frame never starts with a line break (that is a heart-beat), so the command line is not empty.
    const std::string_view command(first, static_cast<std::size_t>((nl[-1] == '\r' ? nl - 1 : nl) - first));
    at = static_cast<std::size_t>(nl + 1 - first);
    if (!validCommand(command)) return skipHead(avail, at, "malformed frame command");
    copyText(frame_.command, command);
    escapedHead_ = commandEscapesHeaders(command);
  } else if (headFault_) {
    return skipHead(avail, at, headFault_);
  }
  return escapedHead_ ? readHeaderLines<true>(avail, at) : readHeaderLines<false>(avail, at);
}

template <bool kEscaped>
bool Decoder::readHeaderLines(std::string_view avail, std::size_t at) {
  const char* const first = avail.data();
  const char* const last = headSearchEnd(avail);
  const std::size_t maxHeaders = limits_.maxHeaders;
  // Kept in locals: every copy writes through a char pointer, after which members would be read
  // again from memory.
  std::size_t count = headerCount_, contentLengthAt = contentLengthAt_;
  auto& headers = frame_.headers;
  const char* line = first + at;
  // The head's colons, line ends and escapes, marked a block at a time.
  MarkerBlocks<':', '\n', '\\'> marks(first, last);
  constexpr unsigned kColon = 1, kLineEnd = 2, kEscape = kEscaped ? 4 : 0;
  while (true) {
    // A line's colon and then its end; an escape in either half is read apart.
    const char* stop = marks.template next<kColon | kLineEnd | kEscape>(line);
    const char* colon = nullptr;
    const char* nl = stop;
    if (stop != last && *stop == ':') {
      colon = stop;
      nl = marks.template next<kLineEnd | kEscape>(stop + 1);
    }
    bool plain = true;
    if (kEscaped && nl != last && *nl == '\\') {
      plain = false;
      nl = marks.template next<kLineEnd>(nl);
    }
    if (nl == last) {
      headerCount_ = count;
      contentLengthAt_ = contentLengthAt;
      return waitForHead(static_cast<std::size_t>(line - first), avail.size());
    }
    const char* end = nl != line && nl[-1] == '\r' ? nl - 1 : nl;
    const std::size_t next = static_cast<std::size_t>(nl + 1 - first);
    if (end == line) return finishHead(next, count, contentLengthAt);
    if (!plain && !colon) {
      colon = findFirstOf<':'>(line, end);
      if (colon == end) colon = nullptr;
    }
    if (!colon || colon == line) return skipHead(avail, next, "malformed frame header line");
    if (count == maxHeaders) return skipHead(avail, next, "too many frame headers");
    // Slots a recycled frame brings keep their storage.
    if (count == headers.size()) headers.emplace_back();
    auto& [name, value] = headers[count++];
    const std::string_view rawName(line, static_cast<std::size_t>(colon - line));
    const std::string_view rawValue(colon + 1, static_cast<std::size_t>(end - colon - 1));
    if (plain) {
      // A steady stream repeats its names and most values at their lengths: copied over in place.
      copyText(name, rawName);
      copyText(value, rawValue);
    } else if (!unescapeInto(rawName, name) || !unescapeInto(rawValue, value)) {
      return skipHead(avail, next, "undefined escape in frame header");
    }
    if (contentLengthAt == kNoHeader && isContentLength(name)) contentLengthAt = count - 1;
    line = nl + 1;
  }
}

bool Decoder::skipHead(std::string_view avail, std::size_t at, const char* fault) {
  // The first bad line decides the error, reported once the head is complete.
  const char* first = avail.data();
  const char* last = headSearchEnd(avail);
  const char* line = first + at;
  while (true) {
    const char* nl = findFirstOf<'\n'>(line, last);
    if (nl == last) {
      headFault_ = fault;
      return waitForHead(static_cast<std::size_t>(line - first), avail.size());
    }
    if (nl == line || (nl == line + 1 && *line == '\r')) return failHead(fault);
    line = nl + 1;
  }
}

bool Decoder::waitForHead(std::size_t firstUnreadLine, std::size_t available) {
  headScanFrom_ = firstUnreadLine;
  if (available > limits_.maxCommandAndHeaderBytes) return failHead("frame header too large");
  return false;
}

bool Decoder::failHead(const char* message) {
  fail(message);
  return false;
}

bool Decoder::finishHead(std::size_t headBytes, std::size_t count, std::size_t contentLengthAt) {
  headScanFrom_ = headerCount_ = 0;
  contentLengthAt_ = kNoHeader;
  // Slots of a longer recycled frame go; the ones kept still hold their storage.
  frame_.headers.resize(count);
  if (contentLengthAt != kNoHeader) {
    std::size_t n = 0;
    if (!readLength(frame_.headers[contentLengthAt].second, n)) return failHead("bad content-length");
    if (n > limits_.maxBodyBytes) return failHead("frame body too large");
    contentLength_ = n;
  }
  pos_ += headBytes;
  haveHead_ = true;
  bodyScanFrom_ = 0;
  return true;
}

Decoder::Event Decoder::readBody(std::string_view avail) {
  std::size_t bodyBytes = 0;
  if (contentLength_) {
    bodyBytes = *contentLength_;
    if (avail.size() <= bodyBytes) return Event::NeedMore;
    if (avail[bodyBytes] != '\0') return fail("frame body does not end with NUL after content-length");
  } else {
    bodyBytes = avail.find('\0', bodyScanFrom_);
    if (bodyBytes == kNotFound) {
      bodyScanFrom_ = avail.size();
      if (avail.size() > limits_.maxBodyBytes) return fail("frame body too large");
      return Event::NeedMore;
    }
    if (bodyBytes > limits_.maxBodyBytes) return fail("frame body too large");
  }
  copyText(frame_.body, std::string_view(avail.data(), bodyBytes));
  pos_ += bodyBytes + 1;
  haveHead_ = false;
  contentLength_.reset();
  bodyScanFrom_ = 0;
  return Event::FrameReady;
}

}  // namespace stomp
