#pragma once
// Strict JSON parsing that keeps every number's written form beside the parsed tree.

#include "Foundation/JsonDocument.h"

#include <boost/json/parse_options.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace foundation {

// The outcome of one parse: a document, or the reason the text is not JSON. A plain value
// returned to the caller.
struct JsonParseResult {
  std::optional<JsonDocument> document;
  std::string error;

  explicit operator bool() const { return document.has_value(); }
};

// Parses one JSON text, given whole or in pieces (a socket's reads). Numbers are read from their
// own characters, so doubles are correctly rounded and their literals are kept. Reusable: each
// finish() starts the next text. One thread at a time.
class JsonLiteralParser {
 public:
  // Nesting deeper than this is refused as bad input.
  static constexpr std::size_t kMaxDepth = 64;

  JsonLiteralParser();
  ~JsonLiteralParser();
  JsonLiteralParser(const JsonLiteralParser&) = delete;
  JsonLiteralParser& operator=(const JsonLiteralParser&) = delete;

  // Feeds the next piece of the text; false once the text is known to be bad.
  bool write(std::string_view piece);
  // Ends the text: the document when the pieces made exactly one JSON value.
  JsonParseResult finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Parses a whole text (any JSON value at top level; callers that need an object check the root).
// Any thread: each thread reuses a parser of its own.
JsonParseResult parseJson(std::string_view text);

}  // namespace foundation
