#pragma once
// What a chat row shows of a message text: its head, at most kShownCharacters characters and
// kShownLines lines, so that whatever a sender or a server puts in a message is measured and
// drawn in bounded time; the rest is read on the full-text screen. The head sits in a direction
// isolate, so direction marks in it (a right-to-left override) cannot reorder what the row draws
// after it. Plain functions.

#include <cstddef>
#include <string>
#include <string_view>

struct OVAdvisoryShownText {
  static constexpr std::size_t kShownCharacters = 500;
  static constexpr std::size_t kShownLines = 16;

  std::string text;  // the head in an isolate; when cut, "…" and a line with `showAll` after it
  bool cut = false;  // more of the message follows
  std::string showAll;  // the title of the link to the full text, ending `text`; empty when not cut
};

// The link the "show all" line carries; the row opens the full text for it.
inline constexpr const char* kAdvisoryShowAllLink = "vuvuz-chat:show-all";

// `showAllTitle` is the link's title when the text is cut; none leaves the line out.
OVAdvisoryShownText advisoryShownText(std::string_view content, const std::string& showAllTitle);

// The marks that open (U+2068, first strong) and close (U+2069) a direction isolate.
inline constexpr std::string_view kAdvisoryIsolateOpen = "\xE2\x81\xA8";
inline constexpr std::string_view kAdvisoryIsolateClose = "\xE2\x81\xA9";

// The text in a first-strong isolate (U+2068 ... U+2069): what a sender or a server wrote keeps its
// own direction and cannot reorder the text around it.
std::string advisoryIsolated(std::string_view text);

// Receiver names as the wire joins them ("trader,newcomer"), shown as a list: a space after each
// comma that has none.
std::string advisoryReceiverNames(std::string_view joined);

// At most `characters` UTF-8 characters of `text` (a byte that starts none counts as one).
std::string_view utf8HeadOf(std::string_view text, std::size_t characters);
