#include "Foundation/JsonRecordListReader.h"

#include "Foundation/JsonLiteralParser.h"
#include "Foundation/JsonPlainRecordListScan.h"

#include <boost/json/array.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/error.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

#include <cstdint>
#include <string>

namespace foundation {

namespace json = boost::json;

namespace {

// A key or text the parser may hand over in pieces: read in place when whole, else gathered.
class Pieces {
 public:
  void part(json::string_view s) {
    if (!inParts_) chars_.clear();
    inParts_ = true;
    chars_.append(s.data(), s.size());
  }
  std::string_view last(json::string_view s) {
    if (!inParts_) return {s.data(), s.size()};
    inParts_ = false;
    chars_.append(s.data(), s.size());
    return chars_;
  }
  void clear() {
    inParts_ = false;
    chars_.clear();
  }

 private:
  bool inParts_ = false;
  std::string chars_;
};

// Depth 1 is inside the root object, 2 inside the list, 3 inside a record. `skip_` counts the
// levels of a root member's own object or array, which is read (so the text is checked) but not
// reported inside.
class RecordListHandler {
 public:
  static constexpr std::size_t max_object_size = json::object::max_size();
  static constexpr std::size_t max_array_size = json::array::max_size();
  static constexpr std::size_t max_key_size = json::string::max_size();
  static constexpr std::size_t max_string_size = json::string::max_size();

  void start(std::string_view input, std::string_view listKey, JsonRecordListEvents& events) {
    input_ = input;
    listKey_ = listKey;
    events_ = &events;
    depth_ = skip_ = 0;
    listSeen_ = false;
    key_.clear();
    rootKey_ = recordKey_ = {};
    text_.clear();
    number_.clear();
  }
  bool listSeen() const { return listSeen_; }

  bool on_document_begin(json::error_code&) { return true; }
  bool on_document_end(json::error_code&) { return true; }

  bool on_object_begin(json::error_code& ec) {
    if (skip_) return ++skip_, true;
    switch (depth_) {
      case 0: depth_ = 1; return true;
      case 1:
        if (rootKey_ == listKey_) return decline(ec);  // a page object: read the general way
        skip_ = 1;
        return true;
      case 2:
        events_->recordBegin();
        depth_ = 3;
        return true;
      default: return decline(ec);
    }
  }
  bool on_object_end(std::size_t, json::error_code& ec) {
    if (skip_) return endSkipped(ec);
    if (depth_ == 3) events_->recordEnd();
    --depth_;
    return true;
  }

  bool on_array_begin(json::error_code& ec) {
    if (skip_) return ++skip_, true;
    if (depth_ != 1) return decline(ec);
    if (rootKey_ != listKey_) {
      skip_ = 1;
      return true;
    }
    if (listSeen_) return decline(ec);
    listSeen_ = true;
    depth_ = 2;
    return true;
  }
  bool on_array_end(std::size_t, json::error_code& ec) {
    if (skip_) return endSkipped(ec);
    depth_ = 1;
    return true;
  }

  bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
    if (!skip_) key_.part(s);
    return true;
  }
  bool on_key(json::string_view s, std::size_t, json::error_code&) {
    if (skip_) return true;
    // The key is read after this call returns: kept in place only when it lies in the text.
    const std::string_view key = key_.last(s);
    std::string& copy = depth_ == 1 ? rootKeyChars_ : recordKeyChars_;
    std::string_view& kept = depth_ == 1 ? rootKey_ : recordKey_;
    if (key.data() >= input_.data() && key.data() + key.size() <= input_.data() + input_.size()) {
      kept = key;
    } else {
      copy.assign(key.data(), key.size());
      kept = copy;
    }
    return true;
  }

  bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
    if (!skip_) text_.part(s);
    return true;
  }
  bool on_string(json::string_view s, std::size_t, json::error_code& ec) {
    if (skip_) return true;
    JsonScalar value;
    value.kind = JsonScalar::Kind::string;
    value.text = text_.last(s);
    return scalar(value, ec);
  }

  bool on_number_part(json::string_view s, json::error_code&) {
    if (!skip_) number_.part(s);
    return true;
  }
  bool on_int64(std::int64_t i, json::string_view s, json::error_code& ec) { return number(static_cast<double>(i), s, false, ec); }
  bool on_uint64(std::uint64_t u, json::string_view s, json::error_code& ec) { return number(static_cast<double>(u), s, false, ec); }
  bool on_double(double d, json::string_view s, json::error_code& ec) { return number(d, s, true, ec); }

  bool on_bool(bool b, json::error_code& ec) {
    if (skip_) return true;
    JsonScalar value;
    value.kind = JsonScalar::Kind::boolean;
    value.boolean = b;
    return scalar(value, ec);
  }
  bool on_null(json::error_code& ec) { return skip_ || scalar(JsonScalar{}, ec); }

  bool on_comment_part(json::string_view, json::error_code&) { return true; }
  bool on_comment(json::string_view, json::error_code&) { return true; }

 private:
  static bool decline(json::error_code& ec) {
    ec = json::error::syntax;
    return false;
  }

  bool endSkipped(json::error_code& ec) {
    if (--skip_) return true;
    JsonScalar value;
    value.kind = JsonScalar::Kind::container;
    return events_->rootMember(rootKey_, value) || decline(ec);
  }

  bool number(double d, json::string_view last, bool fraction, json::error_code& ec) {
    if (skip_) return number_.clear(), true;
    JsonScalar value;
    value.kind = JsonScalar::Kind::number;
    value.text = number_.last(last);
    // The library's own reading of a fraction can be an ulp off; the literal gives the exact one.
    value.parsed = d;
    value.fromLiteral = fraction;
    return scalar(value, ec);
  }

  bool scalar(const JsonScalar& value, json::error_code& ec) {
    switch (depth_) {
      case 1:
        if (rootKey_ == listKey_) return decline(ec);
        return events_->rootMember(rootKey_, value) || decline(ec);
      case 2: return true;  // not a record: passed over, as the general mapping does
      case 3: return events_->recordMember(recordKey_, value) || decline(ec);
      default: return decline(ec);  // the root is no object
    }
  }

  std::string_view input_;
  std::string_view listKey_;
  JsonRecordListEvents* events_ = nullptr;
  std::size_t depth_ = 0;
  std::size_t skip_ = 0;
  bool listSeen_ = false;
  Pieces key_;
  std::string_view rootKey_, recordKey_;  // in the text, or in the copies below
  std::string rootKeyChars_, recordKeyChars_;
  Pieces text_;
  Pieces number_;
};

json::parse_options readerOptions() {
  json::parse_options options;
  options.max_depth = JsonLiteralParser::kMaxDepth;
  return options;
}

}  // namespace

bool readJsonRecordList(std::string_view text, std::string_view listKey, JsonRecordListEvents& events) {
  if (scanPlainRecordList(text, listKey, events)) return true;
  events.restart();
  thread_local json::basic_parser<RecordListHandler> parser{readerOptions()};
  parser.reset();
  parser.handler().start(text, listKey, events);
  json::error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  return !ec && used == text.size() && parser.done() && parser.handler().listSeen();
}

}  // namespace foundation
