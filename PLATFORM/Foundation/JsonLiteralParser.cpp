#include "Foundation/JsonLiteralParser.h"

#include "Foundation/DoubleFromLiteral.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/error.hpp>
#include <boost/json/value_stack.hpp>

#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace foundation {

namespace json = boost::json;

// The tree is built by the library's own value stack; a number's final address is only known once
// the whole tree stands, so each kept literal notes where it sits (its container and its place in
// it) and is pinned to its address when the document is finished.
class JsonLiteralHandler {
 public:
  static constexpr std::size_t max_object_size = json::object::max_size();
  static constexpr std::size_t max_array_size = json::array::max_size();
  static constexpr std::size_t max_key_size = json::string::max_size();
  static constexpr std::size_t max_string_size = json::string::max_size();

  void start() {
    stack_.reset();
    containers_.clear();
    open_.clear();
    keys_.clear();
    keyChars_.clear();
    slots_.clear();
    pending_.clear();
    pendingChars_.clear();
    number_.clear();
    keyStart_ = kNone;
  }

  // Moves the finished tree into `doc` and pins each kept literal to its number there.
  void finishInto(JsonDocument& doc) {
    doc.root_.reset();
    doc.root_.emplace(stack_.release());
    const json::value& root = *doc.root_;
    resolved_.resize(containers_.size());
    for (std::size_t i = 0; i < containers_.size(); ++i) {
      const Container& c = containers_[i];
      resolved_[i] = c.parent == kNone ? &root : child(c.parent, c.index);
    }
    for (const Pending& p : pending_) {
      if (p.container == kNone) {  // the document is this one number
        doc.rootLiteral_ = std::string(literalText(p));
      } else if (const json::value* where = child(p.container, p.index)) {
        doc.literals_.add(where, literalText(p));
      }
    }
    doc.literals_.seal();
  }

  bool on_document_begin(json::error_code&) { return true; }
  bool on_document_end(json::error_code&) { return true; }

  bool on_object_begin(json::error_code&) { return beginContainer(); }

  bool on_object_end(std::size_t n, json::error_code&) {
    stack_.push_object(n);
    const Open open = open_.back();
    open_.pop_back();
    if (keptForItsLiterals(open)) noteRepeatedKeys(open);
    if (n > 0) keyChars_.resize(keys_[open.keyStart].offset);
    keys_.resize(open.keyStart);
    return true;
  }

  bool on_array_begin(json::error_code&) { return beginContainer(); }

  bool on_array_end(std::size_t n, json::error_code&) {
    stack_.push_array(n);
    const Open open = open_.back();
    open_.pop_back();
    keptForItsLiterals(open);
    return true;
  }

  bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
    stack_.push_chars(s);
    if (keyStart_ == kNone) keyStart_ = keyChars_.size();
    keyChars_.append(s.data(), s.size());
    return true;
  }

  bool on_key(json::string_view s, std::size_t, json::error_code&) {
    stack_.push_key(s);
    const std::size_t offset = keyStart_ == kNone ? keyChars_.size() : keyStart_;
    keyChars_.append(s.data(), s.size());
    keys_.push_back({offset, keyChars_.size() - offset});
    keyStart_ = kNone;
    return true;
  }

  bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
    stack_.push_chars(s);
    return true;
  }

  bool on_string(json::string_view s, std::size_t, json::error_code&) {
    stack_.push_string(s);
    nextValue();
    return true;
  }

  bool on_number_part(json::string_view s, json::error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }

  bool on_int64(std::int64_t i, json::string_view s, json::error_code&) {
    stack_.push_int64(i);
    keepIfUnlike(s);
    return true;
  }

  bool on_uint64(std::uint64_t u, json::string_view s, json::error_code&) {
    stack_.push_uint64(u);
    keepIfUnlike(s);
    return true;
  }

  bool on_double(double d, json::string_view s, json::error_code&) {
    const std::string_view literal = joinNumber(s);
    // The library's own conversion can be an ulp off, though not for a short literal without an
    // exponent; otherwise the literal gives the correctly rounded value.
    if (!shortPlainFraction(literal)) {
      if (auto exact = doubleFromLiteral(literal)) d = *exact;
    }
    stack_.push_double(d);
    keep(literal);
    return true;
  }

  bool on_bool(bool b, json::error_code&) {
    stack_.push_bool(b);
    nextValue();
    return true;
  }

  bool on_null(json::error_code&) {
    stack_.push_null();
    nextValue();
    return true;
  }

  bool on_comment_part(json::string_view, json::error_code&) { return true; }
  bool on_comment(json::string_view, json::error_code&) { return true; }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  // A container that holds a kept literal somewhere inside, in document order (a parent before
  // its children). Containers without one are forgotten when they close.
  struct Container {
    std::size_t parent;  // kNone for the root
    std::size_t index;   // its place among the parent's values in the text
    std::size_t slots;   // into slots_ when repeated keys moved its values, else kNone
  };
  // A container still being read.
  struct Open {
    std::size_t container;
    std::size_t values;  // read so far
    std::size_t keyStart;
    std::size_t pendingStart;
  };
  struct Key {
    std::size_t offset;
    std::size_t size;
  };
  // A kept literal: the number's container and place in the text; its characters in pendingChars_.
  struct Pending {
    std::size_t container;
    std::size_t index;
    std::size_t offset;
    std::size_t size;
  };

  bool beginContainer() {
    const auto [parent, index] = nextValue();
    open_.push_back({containers_.size(), 0, keys_.size(), pending_.size()});
    containers_.push_back({parent, index, kNone});
    return true;
  }

  // The container and place of the value being read.
  std::pair<std::size_t, std::size_t> nextValue() {
    if (open_.empty()) return {kNone, 0};
    Open& open = open_.back();
    return {open.container, open.values++};
  }

  // A closing container whose values hold no kept literal is the last one recorded (any inside it
  // were dropped already) and is dropped too; true when it stays.
  bool keptForItsLiterals(const Open& open) {
    if (pending_.size() > open.pendingStart) return true;
    containers_.pop_back();
    return false;
  }

  std::string_view key(std::size_t i) const { return std::string_view(keyChars_).substr(keys_[i].offset, keys_[i].size); }

  // A repeated key keeps its last value in its first one's place; earlier values are gone. Notes
  // where each of the text's values ended up (kNone when dropped), only when some key repeats.
  void noteRepeatedKeys(const Open& open) {
    const std::size_t n = keys_.size() - open.keyStart;
    if (!repeats(open.keyStart, n)) return;
    struct Seen {
      std::size_t place;  // of its first occurrence
      std::size_t last;   // the value that stays
    };
    std::unordered_map<std::string_view, Seen> seen;
    for (std::size_t j = 0; j < n; ++j) {
      const std::size_t next = seen.size();
      auto [it, isNew] = seen.try_emplace(key(open.keyStart + j), Seen{next, j});
      if (!isNew) it->second.last = j;
    }
    containers_[open.container].slots = slots_.size();
    for (std::size_t j = 0; j < n; ++j) {
      const Seen& s = seen.find(key(open.keyStart + j))->second;
      slots_.push_back(s.last == j ? s.place : kNone);
    }
  }

  bool repeats(std::size_t start, std::size_t n) {
    if (n <= 16) {
      for (std::size_t j = 1; j < n; ++j) {
        for (std::size_t i = 0; i < j; ++i) {
          if (sameKey(keys_[start + i], keys_[start + j])) return true;
        }
      }
      return false;
    }
    seen_.clear();
    for (std::size_t j = 0; j < n; ++j) {
      if (!seen_.insert(key(start + j)).second) return true;
    }
    return false;
  }

  // Sizes and first characters tell most keys apart before any full compare.
  bool sameKey(const Key& a, const Key& b) const {
    if (a.size != b.size) return false;
    if (a.size == 0) return true;
    const char* chars = keyChars_.data();
    return chars[a.offset] == chars[b.offset] && std::memcmp(chars + a.offset, chars + b.offset, a.size) == 0;
  }

  // The value at `index` in the text of container `c`, in the finished tree; null when a repeated
  // key dropped it (or its container).
  const json::value* child(std::size_t c, std::size_t index) const {
    const json::value* container = resolved_[c];
    if (!container) return nullptr;
    if (container->is_array()) return &container->get_array()[index];
    const Container& record = containers_[c];
    std::size_t place = index;
    if (record.slots != kNone) {
      place = slots_[record.slots + index];
      if (place == kNone) return nullptr;
    }
    return &(container->get_object().begin() + static_cast<std::ptrdiff_t>(place))->value();
  }

  std::string_view joinNumber(json::string_view last) {
    if (number_.empty()) return {last.data(), last.size()};
    number_.append(last.data(), last.size());
    return number_;
  }

  // Up to 15 digits and no exponent: the library divides the exact digits by an exact power of
  // ten, which rounds correctly.
  static bool shortPlainFraction(std::string_view literal) {
    if (literal.size() > 16) return false;
    // Looks for 'e' or 'E' in eight characters at a time.
    unsigned char bytes[16] = {};
    std::memcpy(bytes, literal.data(), literal.size());
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    for (int half = 0; half < 2; ++half) {
      std::uint64_t word = 0;
      std::memcpy(&word, bytes + 8 * half, 8);
      const std::uint64_t e = (word | (0x20 * kOnes)) ^ ('e' * kOnes);  // a zero byte where 'e' or 'E' is
      if ((e - kOnes) & ~e & kHighs) return false;
    }
    return true;
  }

  // An integer comes only from a plain integer literal (JSON has no leading zeros), which prints
  // back from its value exactly, except negative zero.
  void keepIfUnlike(json::string_view last) {
    const std::string_view literal = joinNumber(last);
    if (literal == "-0") {
      keep(literal);
    } else {
      nextValue();
      number_.clear();
    }
  }

  void keep(std::string_view literal) {
    const auto [container, index] = nextValue();
    pending_.push_back({container, index, pendingChars_.size(), literal.size()});
    pendingChars_.append(literal);
    number_.clear();
  }

  std::string_view literalText(const Pending& p) const { return std::string_view(pendingChars_).substr(p.offset, p.size); }

  json::value_stack stack_;
  std::vector<Container> containers_;
  std::vector<const json::value*> resolved_;
  std::vector<Open> open_;
  std::vector<Key> keys_;
  std::string keyChars_;
  std::size_t keyStart_ = kNone;  // of a key given in parts
  std::vector<std::size_t> slots_;
  std::unordered_set<std::string_view> seen_;
  std::vector<Pending> pending_;
  std::string pendingChars_;
  std::string number_;
};

namespace {

json::parse_options literalParserOptions() {
  json::parse_options options;
  options.max_depth = JsonLiteralParser::kMaxDepth;
  return options;
}

}  // namespace

struct JsonLiteralParser::Impl {
  json::basic_parser<JsonLiteralHandler> parser{literalParserOptions()};
  json::error_code error;
  bool started = false;

  void begin() {
    if (started) return;
    parser.reset();
    parser.handler().start();
    error = {};
    started = true;
  }
};

JsonLiteralParser::JsonLiteralParser() : impl_(std::make_unique<Impl>()) {}
JsonLiteralParser::~JsonLiteralParser() = default;

bool JsonLiteralParser::write(std::string_view piece) {
  impl_->begin();
  if (impl_->error) return false;
  const std::size_t used = impl_->parser.write_some(true, piece.data(), piece.size(), impl_->error);
  if (!impl_->error && used < piece.size()) impl_->error = json::error::extra_data;
  return !impl_->error;
}

JsonParseResult JsonLiteralParser::finish() {
  impl_->begin();
  impl_->started = false;
  JsonParseResult result;
  if (!impl_->error) impl_->parser.write_some(false, nullptr, 0, impl_->error);
  if (!impl_->error && !impl_->parser.done()) impl_->error = json::error::incomplete;
  if (impl_->error) {
    result.error = impl_->error.message();
    impl_->parser.handler().start();  // drop the half-built tree now rather than at the next text
    return result;
  }
  impl_->parser.handler().finishInto(result.document.emplace());
  return result;
}

JsonParseResult parseJson(std::string_view text) {
  // One parser per thread keeps its buffers warm across the many small texts of a live feed.
  thread_local JsonLiteralParser parser;
  parser.write(text);
  return parser.finish();
}

}  // namespace foundation
