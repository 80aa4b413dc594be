#pragma once
// The edit filter of every decimal entry field (prices, stops, lots, amounts): asked before
// a proposed change of the field's text is applied, it keeps the text a plain non-negative
// decimal with at most `decimalNumber` places. Pure logic over the edit, so the text field
// hook only applies the answer. Stateless; any thread (fields call it on the main thread).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Characters to replace, as the field's change question gives them (byte offsets of the
// ASCII number text).
struct OVInputRange {
  size_t location = 0;
  size_t length = 0;
};

struct OVInputCheckResult {
  // Whether the field may apply the change itself.
  bool shouldChange = false;
  // When set, the filter has decided the field's new text instead (a lone "0" replaced by
  // a digit, or emptied): the field takes it and reports an editing change. Never set
  // together with `shouldChange`.
  std::optional<std::string> replacedText;

  friend bool operator==(const OVInputCheckResult&, const OVInputCheckResult&) = default;
};

class OVInputCheckTool {
 public:
  OVInputCheckTool() = delete;

  static OVInputCheckResult isValidAboutInputText(std::string_view text, OVInputRange range,
                                                  std::string_view replacementString, int64_t decimalNumber);
};
