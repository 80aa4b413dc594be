#include "Foundation/JsonFlatObjectReader.h"

#include "Foundation/JsonFlatObjectParser.h"
#include "Foundation/JsonPlainObjectScan.h"

namespace foundation {

JsonFlatObjectReader::JsonFlatObjectReader() = default;
JsonFlatObjectReader::~JsonFlatObjectReader() = default;

bool JsonFlatObjectReader::read(std::string_view text, void* context, MemberCallback onMember) {
  if (scanPlainObject(text, context, onMember)) return true;
  // Built on the first text the scan leaves, as most readers never see one.
  if (!parser_) parser_ = std::make_unique<JsonFlatObjectParser>();
  return parser_->read(text, context, onMember);
}

JsonFlatObjectReader& flatObjectReader() {
  thread_local JsonFlatObjectReader reader;
  return reader;
}

}  // namespace foundation
