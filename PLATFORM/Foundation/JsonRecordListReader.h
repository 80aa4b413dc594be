#pragma once
// Reads an answer of the shape {"key": scalar, ..., "<list>": [ {flat record}, ... ]} straight from
// the parser's events, without a tree: the root's members and each record's members are reported
// as they are read, numbers with the characters they were written with. Any other shape (a root
// that is no object, a list that is no array or is given twice, a record holding an object or
// array, an element that is itself an array) is declined, as is text that is not JSON: the caller
// then reads the text the general way. Members may have been reported before a decline, so the
// caller keeps what it built only on success. Nesting is bounded as in JsonLiteralParser. Plain
// text is scanned by hand first (JsonPlainRecordListScan.h); where that scan gives up part way,
// `restart` is called before the parser reads the text. One thread at a time;
// readJsonRecordList() gives each thread its own parser.

#include "Foundation/JsonScalar.h"

#include <string_view>

namespace foundation {

class JsonRecordListEvents {
 public:
  virtual ~JsonRecordListEvents() = default;
  // A member of the root other than the list; an object or array is reported as a container.
  // False declines the text.
  virtual bool rootMember(std::string_view key, const JsonScalar& value) = 0;
  virtual void recordBegin() = 0;
  // False declines the text.
  virtual bool recordMember(std::string_view key, const JsonScalar& value) = 0;
  virtual void recordEnd() = 0;
  // What was reported so far is void: the text is reported again from its start.
  virtual void restart() = 0;
};

// True when `text` was one JSON object of that shape and all of it has been reported; scalars
// among the list's elements are passed over. False when the list key never appears.
bool readJsonRecordList(std::string_view text, std::string_view listKey, JsonRecordListEvents& events);

}  // namespace foundation
