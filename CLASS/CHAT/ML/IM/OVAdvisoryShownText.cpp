#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "Foundation/UTF8.h"

#include <algorithm>

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

}  // namespace

std::string_view utf8HeadOf(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t n = 0; n < characters && at < text.size(); ++n) {
    at = std::min(text.size(), at + foundation::utf8SequenceLength(static_cast<unsigned char>(text[at])));
  }
  return text.substr(0, at);
}

std::string advisoryIsolated(std::string_view text) {
  if (text.empty()) return {};
  std::string out;
  out.reserve(text.size() + kAdvisoryIsolateOpen.size() + kAdvisoryIsolateClose.size());
  out.append(kAdvisoryIsolateOpen).append(text).append(kAdvisoryIsolateClose);
  return out;
}

OVAdvisoryShownText advisoryShownText(std::string_view content, const std::string& showAllTitle) {
  std::string_view head = utf8HeadOf(content, OVAdvisoryShownText::kShownCharacters);
  std::size_t lines = 1;
  for (std::size_t i = 0; i < head.size(); ++i)
    if (head[i] == '\n' && ++lines > OVAdvisoryShownText::kShownLines) {
      head = head.substr(0, i);
      break;
    }
  OVAdvisoryShownText shown;
  shown.cut = head.size() < content.size();
  shown.text = advisoryIsolated(head);
  if (shown.cut) {
    shown.showAll = showAllTitle;
    shown.text.append(kEllipsis);
    if (!showAllTitle.empty()) shown.text.append("\n").append(showAllTitle);
  }
  return shown;
}

std::string advisoryReceiverNames(std::string_view joined) {
  std::string shown;
  shown.reserve(joined.size() + joined.size() / 4);
  for (std::size_t i = 0; i < joined.size(); ++i) {
    shown += joined[i];
    if (joined[i] == ',' && i + 1 < joined.size() && joined[i + 1] != ' ') shown += ' ';
  }
  return shown;
}
