#pragma once
// Reads the top-level members of one JSON object straight from the parser's events, for small
// bodies that arrive many times a second (live prices): no tree is built and numbers keep the
// characters they were written with. Nested objects and arrays are checked like any JSON and
// reported only as containers. A quick scan reads the usual plain bodies; the general parser
// reads the rest. One thread at a time; flatObjectReader() gives each thread its own.

#include "Foundation/JsonScalar.h"

#include <cstddef>
#include <memory>
#include <string_view>
#include <type_traits>

namespace foundation {

class JsonFlatObjectParser;

class JsonFlatObjectReader {
 public:
  using MemberCallback = void (*)(void* context, std::string_view key, const JsonScalar& value);
  // Nesting deeper than this is refused as bad input.
  static constexpr std::size_t kMaxDepth = 64;

  JsonFlatObjectReader();
  ~JsonFlatObjectReader();
  JsonFlatObjectReader(const JsonFlatObjectReader&) = delete;
  JsonFlatObjectReader& operator=(const JsonFlatObjectReader&) = delete;

  // Reports every member in text order, a repeated key each time, and answers whether the text
  // was exactly one JSON object. Members before a fault further on may already have been
  // reported, so callers collect into a scratch value and keep it only on success.
  bool read(std::string_view text, void* context, MemberCallback onMember);

  // The same with any callable taking (std::string_view key, const JsonScalar& value).
  template <class OnMember>
  bool read(std::string_view text, OnMember& onMember) {
    return read(text, &onMember, [](void* context, std::string_view key, const JsonScalar& value) {
      (*static_cast<OnMember*>(context))(key, value);
    });
  }

 private:
  std::unique_ptr<JsonFlatObjectParser> parser_;
};

// This thread's reader; it keeps its buffers warm across the many small texts of a feed.
JsonFlatObjectReader& flatObjectReader();

}  // namespace foundation
