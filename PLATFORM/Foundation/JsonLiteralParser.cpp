#include "Foundation/JsonLiteralParser.h"

#include "Foundation/DoubleFromLiteral.h"

#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/error.hpp>

#include <cstdint>
#include <vector>

namespace foundation {

namespace json = boost::json;

// Builds the tree itself (rather than through value_stack) because a number's final address is
// only known once its container is assembled, and the literal table records exactly that address.
class JsonLiteralHandler {
 public:
  static constexpr std::size_t max_object_size = json::object::max_size();
  static constexpr std::size_t max_array_size = json::array::max_size();
  static constexpr std::size_t max_key_size = json::string::max_size();
  static constexpr std::size_t max_string_size = json::string::max_size();

  void start() {
    values_.clear();
    keys_.clear();
    keyChars_.clear();
    frames_.clear();
    pending_.clear();
    text_.clear();
    number_.clear();
    doc_ = JsonDocument();
    doc_.literals_.clear();
  }

  JsonDocument take() { return std::move(doc_); }

  bool on_document_begin(json::error_code&) { return true; }

  bool on_document_end(json::error_code&) {
    // A scalar document leaves its own literal pending at the bottom of the stack.
    for (const auto& p : pending_) doc_.rootLiteral_ = std::string(literalText(p));
    doc_.root_.reset();
    doc_.root_.emplace(std::move(values_.front()));
    pending_.clear();
    doc_.literals_.seal();
    return true;
  }

  bool on_object_begin(json::error_code&) { return beginContainer(); }

  bool on_object_end(std::size_t n, json::error_code&) {
    const Frame frame = frames_.back();
    frames_.pop_back();
    json::object object;
    object.reserve(n);
    for (std::size_t j = 0; j < n; ++j) object.insert_or_assign(key(frame.keyStart + j), std::move(values_[frame.valueStart + j]));
    const bool hadDuplicates = object.size() != n;
    while (!pending_.empty() && pending_.back().stackIndex >= frame.valueStart) {
      const Pending p = pending_.back();
      pending_.pop_back();
      const std::size_t j = p.stackIndex - frame.valueStart;
      if (!hadDuplicates) {
        record(&(object.begin() + static_cast<std::ptrdiff_t>(j))->value(), p);
        continue;
      }
      // A repeated key keeps its last value (in the first one's place); earlier ones are gone.
      const std::string_view k = key(frame.keyStart + j);
      bool overwritten = false;
      for (std::size_t later = j + 1; later < n && !overwritten; ++later) overwritten = key(frame.keyStart + later) == k;
      if (!overwritten) record(&object.find(k)->value(), p);
    }
    values_.resize(frame.valueStart);
    keys_.resize(frame.keyStart);
    if (keys_.empty()) keyChars_.clear();
    values_.emplace_back(std::move(object));
    return true;
  }

  bool on_array_begin(json::error_code&) { return beginContainer(); }

  bool on_array_end(std::size_t n, json::error_code&) {
    const Frame frame = frames_.back();
    frames_.pop_back();
    json::array array;
    array.reserve(n);
    for (std::size_t j = 0; j < n; ++j) array.emplace_back(std::move(values_[frame.valueStart + j]));
    while (!pending_.empty() && pending_.back().stackIndex >= frame.valueStart) {
      record(&array[pending_.back().stackIndex - frame.valueStart], pending_.back());
      pending_.pop_back();
    }
    values_.resize(frame.valueStart);
    values_.emplace_back(std::move(array));
    return true;
  }

  bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
    text_.append(s.data(), s.size());
    return true;
  }

  bool on_key(json::string_view s, std::size_t, json::error_code&) {
    const std::size_t offset = keyChars_.size();
    if (!text_.empty()) {
      keyChars_.append(text_);
      text_.clear();
    }
    keyChars_.append(s.data(), s.size());
    keys_.push_back({offset, keyChars_.size() - offset});
    return true;
  }

  bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
    text_.append(s.data(), s.size());
    return true;
  }

  bool on_string(json::string_view s, std::size_t, json::error_code&) {
    if (text_.empty()) {
      values_.emplace_back(json::string(s));
    } else {
      text_.append(s.data(), s.size());
      values_.emplace_back(json::string(text_));
      text_.clear();
    }
    return true;
  }

  bool on_number_part(json::string_view s, json::error_code&) {
    number_.append(s.data(), s.size());
    return true;
  }

  bool on_int64(std::int64_t i, json::string_view s, json::error_code&) {
    values_.emplace_back(i);
    keepIfUnlike(s);
    return true;
  }

  bool on_uint64(std::uint64_t u, json::string_view s, json::error_code&) {
    values_.emplace_back(u);
    keepIfUnlike(s);
    return true;
  }

  bool on_double(double d, json::string_view s, json::error_code&) {
    const std::string_view literal = joinNumber(s);
    // The library's own conversion can be an ulp off; the literal gives the correctly rounded value.
    if (auto exact = doubleFromLiteral(literal)) d = *exact;
    values_.emplace_back(d);
    keep(literal);
    return true;
  }

  bool on_bool(bool b, json::error_code&) {
    values_.emplace_back(b);
    return true;
  }

  bool on_null(json::error_code&) {
    values_.emplace_back(nullptr);
    return true;
  }

  bool on_comment_part(json::string_view, json::error_code&) { return true; }
  bool on_comment(json::string_view, json::error_code&) { return true; }

 private:
  struct Frame {
    std::size_t valueStart;
    std::size_t keyStart;
  };
  struct Key {
    std::size_t offset;
    std::size_t size;
  };
  // A number waiting for its container to be assembled; its characters wait in pendingChars_.
  struct Pending {
    std::size_t stackIndex;
    std::size_t offset;
    std::size_t size;
  };

  bool beginContainer() {
    frames_.push_back({values_.size(), keys_.size()});
    return true;
  }

  std::string_view key(std::size_t i) const { return std::string_view(keyChars_).substr(keys_[i].offset, keys_[i].size); }

  std::string_view joinNumber(json::string_view last) {
    if (number_.empty()) return {last.data(), last.size()};
    number_.append(last.data(), last.size());
    return number_;
  }

  // An integer comes only from a plain integer literal (JSON has no leading zeros), which prints
  // back from its value exactly, except negative zero.
  void keepIfUnlike(json::string_view last) {
    const std::string_view literal = joinNumber(last);
    if (literal == "-0") {
      keep(literal);
    } else {
      number_.clear();
    }
  }

  void keep(std::string_view literal) {
    pending_.push_back({values_.size() - 1, pendingChars_.size(), literal.size()});
    pendingChars_.append(literal);
    number_.clear();
  }

  std::string_view literalText(const Pending& p) const { return std::string_view(pendingChars_).substr(p.offset, p.size); }

  void record(const json::value* where, const Pending& p) {
    doc_.literals_.add(where, literalText(p));
    if (pending_.empty()) pendingChars_.clear();
  }

  std::vector<json::value> values_;
  std::vector<Key> keys_;
  std::string keyChars_;
  std::vector<Frame> frames_;
  std::vector<Pending> pending_;
  std::string pendingChars_;
  std::string text_;
  std::string number_;
  JsonDocument doc_;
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
  result.document.emplace(impl_->parser.handler().take());
  return result;
}

JsonParseResult parseJson(std::string_view text) {
  // One parser per thread keeps its buffers warm across the many small texts of a live feed.
  thread_local JsonLiteralParser parser;
  parser.write(text);
  return parser.finish();
}

}  // namespace foundation
