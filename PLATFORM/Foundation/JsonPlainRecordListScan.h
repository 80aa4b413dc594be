#pragma once
// The record list reader's quick path: one forward scan over the common shape of a list answer,
// {plain members, "<list>": [ {plain record}, ... ], plain members}, where every member is plain
// in the sense of JsonPlainObjectScan.h (no escapes, no nesting, numbers the scan reads exactly as
// the parser does). Anything else, valid or not, is declined, possibly after some members were
// reported: the caller then voids what it heard and reads the text with the parser. Stateless;
// any thread.

#include "Foundation/JsonRecordListReader.h"

#include <string_view>

namespace foundation {

// True when `text` was one object of that shape and all of it has been reported, in text order,
// as readJsonRecordList reports it.
bool scanPlainRecordList(std::string_view text, std::string_view listKey, JsonRecordListEvents& events);

}  // namespace foundation
