#include "Foundation/JsonFlatObjectParser.h"

#include "Foundation/DoubleFromLiteral.h"

#include <boost/json/array.hpp>
#include <boost/json/basic_parser_impl.hpp>
#include <boost/json/error.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

#include <cstdint>
#include <string>

namespace foundation {

namespace json = boost::json;

// Named rather than anonymous: Impl, a member of an exported class, holds the handler.
namespace flat_reader {

// Depth 0 is outside the root, 1 inside the root object; only depth 1 is reported.
class FlatObjectHandler {
 public:
  static constexpr std::size_t max_object_size = json::object::max_size();
  static constexpr std::size_t max_array_size = json::array::max_size();
  static constexpr std::size_t max_key_size = json::string::max_size();
  static constexpr std::size_t max_string_size = json::string::max_size();

  void start(std::string_view input, void* context, JsonFlatObjectReader::MemberCallback onMember) {
    input_ = input;
    currentKey_ = {};
    context_ = context;
    onMember_ = onMember;
    depth_ = 0;
    keyInParts_ = false;
    key_.clear();
    text_.clear();
    number_.clear();
  }

  bool on_document_begin(json::error_code&) { return true; }
  bool on_document_end(json::error_code&) { return true; }

  bool on_object_begin(json::error_code&) {
    ++depth_;
    return true;
  }
  bool on_object_end(std::size_t, json::error_code&) { return endContainer(); }

  // The root must be an object.
  bool on_array_begin(json::error_code& ec) {
    if (depth_ == 0) return refuse(ec);
    ++depth_;
    return true;
  }
  bool on_array_end(std::size_t, json::error_code&) { return endContainer(); }

  bool on_key_part(json::string_view s, std::size_t, json::error_code&) {
    if (depth_ != 1) return true;
    if (!keyInParts_) key_.clear();
    keyInParts_ = true;
    key_.append(s.data(), s.size());
    return true;
  }
  bool on_key(json::string_view s, std::size_t, json::error_code&) {
    if (depth_ != 1) return true;
    if (keyInParts_) {
      key_.append(s.data(), s.size());
      currentKey_ = key_;
    } else if (s.data() >= input_.data() && s.data() + s.size() <= input_.data() + input_.size()) {
      currentKey_ = {s.data(), s.size()};  // a key without escapes is read in place
    } else {
      key_.assign(s.data(), s.size());
      currentKey_ = key_;
    }
    keyInParts_ = false;
    return true;
  }

  bool on_string_part(json::string_view s, std::size_t, json::error_code&) {
    if (depth_ == 1) text_.append(s.data(), s.size());
    return true;
  }
  bool on_string(json::string_view s, std::size_t, json::error_code& ec) {
    if (depth_ != 1) return depth_ > 1 || refuse(ec);
    JsonScalar value;
    value.kind = JsonScalar::Kind::string;
    if (text_.empty()) {
      value.text = {s.data(), s.size()};
    } else {
      text_.append(s.data(), s.size());
      value.text = text_;
    }
    report(value);
    text_.clear();
    return true;
  }

  bool on_number_part(json::string_view s, json::error_code&) {
    if (depth_ == 1) number_.append(s.data(), s.size());
    return true;
  }
  bool on_int64(std::int64_t i, json::string_view s, json::error_code& ec) {
    return number(static_cast<double>(i), s, false, ec);
  }
  bool on_uint64(std::uint64_t u, json::string_view s, json::error_code& ec) {
    return number(static_cast<double>(u), s, false, ec);
  }
  bool on_double(double d, json::string_view s, json::error_code& ec) { return number(d, s, true, ec); }

  bool on_bool(bool b, json::error_code& ec) {
    JsonScalar value;
    value.kind = JsonScalar::Kind::boolean;
    value.boolean = b;
    return scalar(value, ec);
  }
  bool on_null(json::error_code& ec) { return scalar(JsonScalar{}, ec); }

  bool on_comment_part(json::string_view, json::error_code&) { return true; }
  bool on_comment(json::string_view, json::error_code&) { return true; }

 private:
  static bool refuse(json::error_code& ec) {
    ec = json::error::syntax;
    return false;
  }

  bool endContainer() {
    --depth_;
    if (depth_ == 1) {
      JsonScalar value;
      value.kind = JsonScalar::Kind::container;
      report(value);
    }
    return true;
  }

  bool number(double d, json::string_view last, bool fraction, json::error_code& ec) {
    if (depth_ != 1) {
      number_.clear();
      return depth_ > 1 || refuse(ec);
    }
    JsonScalar value;
    value.kind = JsonScalar::Kind::number;
    if (number_.empty()) {
      value.text = {last.data(), last.size()};
    } else {
      number_.append(last.data(), last.size());
      value.text = number_;
    }
    // The library's own reading of a fraction can be an ulp off; the literal gives the exact one.
    value.parsed = d;
    value.fromLiteral = fraction;
    report(value);
    number_.clear();
    return true;
  }

  bool scalar(const JsonScalar& value, json::error_code& ec) {
    if (depth_ != 1) return depth_ > 1 || refuse(ec);
    report(value);
    return true;
  }

  void report(const JsonScalar& value) { onMember_(context_, currentKey_, value); }

  void* context_ = nullptr;
  JsonFlatObjectReader::MemberCallback onMember_ = nullptr;
  std::string_view input_;
  std::string_view currentKey_;  // the current member's key: in the input, or in key_
  std::size_t depth_ = 0;
  bool keyInParts_ = false;  // key_ holds the first pieces of a key written with escapes
  std::string key_;
  std::string text_;
  std::string number_;
};

json::parse_options flatReaderOptions() {
  json::parse_options options;
  options.max_depth = JsonFlatObjectReader::kMaxDepth;
  return options;
}

}  // namespace flat_reader

struct JsonFlatObjectParser::Impl {
  json::basic_parser<flat_reader::FlatObjectHandler> parser{flat_reader::flatReaderOptions()};
};

JsonFlatObjectParser::JsonFlatObjectParser() : impl_(std::make_unique<Impl>()) {}
JsonFlatObjectParser::~JsonFlatObjectParser() = default;

bool JsonFlatObjectParser::read(std::string_view text, void* context, JsonFlatObjectReader::MemberCallback onMember) {
  auto& parser = impl_->parser;
  parser.reset();
  parser.handler().start(text, context, onMember);
  json::error_code ec;
  const std::size_t used = parser.write_some(false, text.data(), text.size(), ec);
  return !ec && used == text.size() && parser.done();
}

}  // namespace foundation
