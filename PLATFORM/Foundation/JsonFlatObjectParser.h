#pragma once
// The flat object reader's general path: Boost.JSON's parser driven with a handler that reports
// the top-level members, for any JSON text (escapes, any UTF-8, nested values, every number).
// JsonFlatObjectReader runs it whenever its quick scan declines a text, and its tests hold the
// quick scan to it. One thread at a time; it keeps its buffers across texts.

#include "Foundation/JsonFlatObjectReader.h"

#include <memory>
#include <string_view>

namespace foundation {

class JsonFlatObjectParser {
 public:
  JsonFlatObjectParser();
  ~JsonFlatObjectParser();
  JsonFlatObjectParser(const JsonFlatObjectParser&) = delete;
  JsonFlatObjectParser& operator=(const JsonFlatObjectParser&) = delete;

  // As JsonFlatObjectReader::read: members may be reported before a fault further on.
  bool read(std::string_view text, void* context, JsonFlatObjectReader::MemberCallback onMember);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace foundation
