#pragma once
// The flat object reader's quick path: one forward scan over the common shape of a feed body, an
// object of plain members (keys and strings of printable ASCII without escapes, numbers whose
// double it works out exactly as the parser does, true, false, null). It checks the whole text
// before it reports anything, and declines anything else, valid or not, without reporting:
// JsonFlatObjectParser then reads the text. Stateless; any thread.

#include "Foundation/JsonFlatObjectReader.h"

#include <cstddef>
#include <string_view>

namespace foundation {

// Objects with more members than this are left to the parser.
inline constexpr std::size_t kMaxPlainMembers = 16;

// True when `text` was one such object and every member has been reported, in text order, exactly
// as the parser would report it; false, with nothing reported, otherwise.
bool scanPlainObject(std::string_view text, void* context, JsonFlatObjectReader::MemberCallback onMember);

}  // namespace foundation
