#pragma once

// Reads C++ source text for the localisation keys it looks up: the literals handed to
// OVLocalizedString (an operand of a comparison excepted), and the literals shaped like a key
// anywhere else, since screens keep their keys in tables and hand them over later. A literal
// joined to something with "+" inside a lookup is a key built from parts, kept apart. Comments are
// skipped and raw strings read whole. No state; any thread.

#include <set>
#include <string>
#include <string_view>

namespace testsupport {

struct SourceKeys {
  std::set<std::string> keys;
  // Parts of keys built at run time ("Tips_" + number).
  std::set<std::string> parts;
};

SourceKeys scanSourceKeys(std::string_view source);

// "Word_Word..." starting with a capital, with at least one lower-case letter: the shape of our
// keys, which wire codes ("STOP_OUT") and environment names lack.
bool looksLikeKey(std::string_view text);

}  // namespace testsupport
