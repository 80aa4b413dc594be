#include "support/SourceKeyScan.h"

#include <cctype>
#include <vector>

namespace testsupport {
namespace {

constexpr std::string_view kLookup = "OVLocalizedString";
// Stands for the n-th literal in the code text; neither byte occurs in source outside literals.
constexpr char kOpen = '\x01';
constexpr char kClose = '\x02';

bool isIdentifier(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The source with comments dropped and each string literal replaced by its marker.
struct Lexed {
  std::string code;
  std::vector<std::string> literals;
};

Lexed lex(std::string_view s) {
  Lexed out;
  const size_t n = s.size();
  auto literal = [&](std::string text) {
    out.code += kOpen + std::to_string(out.literals.size()) + kClose;
    out.literals.push_back(std::move(text));
  };
  for (size_t i = 0; i < n;) {
    if (s.compare(i, 2, "//") == 0) {
      const size_t end = s.find('\n', i);
      i = end == std::string_view::npos ? n : end;
    } else if (s.compare(i, 2, "/*") == 0) {
      const size_t end = s.find("*/", i + 2);
      i = end == std::string_view::npos ? n : end + 2;
      out.code += ' ';
    } else if (s[i] == '"' && i > 0 && s[i - 1] == 'R' && (i < 2 || !isIdentifier(s[i - 2]) || std::string_view("8uUL").find(s[i - 2]) != std::string_view::npos)) {
      const size_t open = s.find('(', i);
      if (open == std::string_view::npos) break;
      const std::string close = ")" + std::string(s.substr(i + 1, open - i - 1)) + "\"";
      const size_t end = s.find(close, open);
      const size_t stop = end == std::string_view::npos ? n : end;
      literal(std::string(s.substr(open + 1, stop - open - 1)));
      i = end == std::string_view::npos ? n : end + close.size();
    } else if (s[i] == '"' || (s[i] == '\'' && (i == 0 || !std::isalnum(static_cast<unsigned char>(s[i - 1]))))) {
      // A character literal, or a text; a quote after a digit is a digit separator.
      const char quote = s[i];
      size_t j = i + 1;
      while (j < n && s[j] != quote && s[j] != '\n') j += s[j] == '\\' ? 2 : 1;
      if (quote == '"') literal(std::string(s.substr(i + 1, std::min(j, n) - i - 1)));
      else out.code += "' '";
      i = j + 1;
    } else {
      out.code += s[i++];
    }
  }
  return out;
}

// The argument text of a call whose opening parenthesis is at `open`.
std::string_view argumentAt(std::string_view code, size_t open) {
  int depth = 0;
  for (size_t i = open; i < code.size(); ++i) {
    if (code[i] == '(') ++depth;
    if (code[i] == ')' && --depth == 0) return code.substr(open + 1, i - open - 1);
  }
  return code.substr(open + 1);
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

bool startsWithAny(std::string_view text, std::initializer_list<std::string_view> heads) {
  for (std::string_view head : heads)
    if (text.substr(0, head.size()) == head) return true;
  return false;
}

bool endsWithAny(std::string_view text, std::initializer_list<std::string_view> tails) {
  for (std::string_view tail : tails)
    if (text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail) return true;
  return false;
}

// Sorts the literals inside one lookup's argument into keys and parts.
void readLookup(std::string_view argument, const Lexed& lexed, SourceKeys& found) {
  for (size_t at = argument.find(kOpen); at != std::string_view::npos; at = argument.find(kOpen, at + 1)) {
    const size_t close = argument.find(kClose, at);
    if (close == std::string_view::npos) return;
    const std::string& text = lexed.literals[std::stoul(std::string(argument.substr(at + 1, close - at - 1)))];
    const std::string_view before = trimmed(argument.substr(0, at));
    const std::string_view after = trimmed(argument.substr(close + 1));
    if (endsWithAny(before, {"==", "!="}) || startsWithAny(after, {"==", "!="})) continue;
    if (endsWithAny(before, {"+"}) || startsWithAny(after, {"+"})) found.parts.insert(text);
    else found.keys.insert(text);
  }
}

}  // namespace

bool looksLikeKey(std::string_view text) {
  if (text.empty() || !std::isupper(static_cast<unsigned char>(text.front()))) return false;
  bool lower = false, underscore = false;
  char previous = 0;
  for (char c : text) {
    if (c == '_') {
      if (previous == '_') return false;
      underscore = true;
    } else if (!std::isalnum(static_cast<unsigned char>(c))) {
      return false;
    }
    lower = lower || std::islower(static_cast<unsigned char>(c));
    previous = c;
  }
  return lower && underscore && previous != '_';
}

SourceKeys scanSourceKeys(std::string_view source) {
  const Lexed lexed = lex(source);
  SourceKeys found;
  for (const std::string& text : lexed.literals)
    if (looksLikeKey(text)) found.keys.insert(text);
  const std::string_view code = lexed.code;
  for (size_t at = code.find(kLookup); at != std::string_view::npos; at = code.find(kLookup, at + 1)) {
    if (at > 0 && isIdentifier(code[at - 1])) continue;
    size_t open = at + kLookup.size();
    while (open < code.size() && std::isspace(static_cast<unsigned char>(code[open]))) ++open;
    if (open >= code.size() || code[open] != '(') continue;
    readLookup(argumentAt(code, open), lexed, found);
  }
  return found;
}

}  // namespace testsupport
