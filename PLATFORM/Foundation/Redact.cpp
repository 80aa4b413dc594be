#include "Foundation/Redact.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace foundation {
namespace {

// Key fragments whose values are secret: "accessToken", "newPassword", "cvv2", "cardNo" ...
constexpr std::array<std::string_view, 13> kSensitiveFragments = {
    "token", "password", "passwd", "pwd",  "secret",     "authorization", "cvv",
    "cvc",   "cvn",      "securitycode",   "security_code", "cardno",     "cardnumber"};

bool isKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-'; }
bool isSpace(char c) { return c == ' ' || c == '\t'; }
bool isQuote(char c) { return c == '"' || c == '\''; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lowered(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

bool isSensitiveKey(std::string_view key) {
  const std::string lower = lowered(key);
  return std::any_of(kSensitiveFragments.begin(), kSensitiveFragments.end(),
                     [&](std::string_view fragment) { return lower.find(fragment) != std::string::npos; });
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && lowered(text.substr(0, prefix.size())) == prefix;
}

// End of a bare (unquoted) value: up to the next delimiter of query strings, JSON or prose.
std::size_t bareValueEnd(std::string_view text, std::size_t from) {
  const std::string_view stops = "&,; \t\r\n}]\"'<>)";
  const std::size_t end = text.find_first_of(stops, from);
  return end == std::string_view::npos ? text.size() : end;
}

// Where a value starting at `from` ends, and how much of its start to keep (an auth scheme word).
struct ValueSpan {
  std::size_t begin;
  std::size_t end;
};

ValueSpan bareValue(std::string_view text, std::size_t from) {
  for (std::string_view scheme : {std::string_view("bearer "), std::string_view("basic ")}) {
    if (startsWithNoCase(text.substr(from), scheme)) {
      const std::size_t begin = from + scheme.size();
      return {begin, bareValueEnd(text, begin)};
    }
  }
  return {from, bareValueEnd(text, from)};
}

// A quoted value; `delimiter` is the opening quote, possibly escaped (JSON inside a JSON string).
ValueSpan quotedValue(std::string_view text, std::size_t from, std::string_view delimiter) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text.compare(i, delimiter.size(), delimiter) == 0) return {from, i};
    if (text[i] == '\\' && delimiter.size() == 1) ++i;  // an escaped character inside the value
  }
  return {from, text.size()};
}

std::string maskKeyValues(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!isKeyChar(text[i]) || (i > 0 && isKeyChar(text[i - 1]))) {
      out += text[i++];
      continue;
    }
    std::size_t keyEnd = i;
    while (keyEnd < text.size() && isKeyChar(text[keyEnd])) ++keyEnd;
    const std::string_view key = text.substr(i, keyEnd - i);
    out += key;
    i = keyEnd;

    if (lowered(key) == "bearer" && i < text.size() && text[i] == ' ') {
      const std::size_t end = bareValueEnd(text, i + 1);
      if (end > i + 1) {
        out += ' ';
        out += kRedacted;
        i = end;
      }
      continue;
    }
    if (!isSensitiveKey(key)) continue;

    // Key, an optional closing quote (maybe escaped), spaces, ":" or "=", spaces, the value.
    std::size_t k = i;
    if (k + 1 < text.size() && text[k] == '\\' && isQuote(text[k + 1])) k += 2;
    else if (k < text.size() && isQuote(text[k])) ++k;
    while (k < text.size() && isSpace(text[k])) ++k;
    if (k >= text.size() || (text[k] != ':' && text[k] != '=')) continue;
    ++k;
    while (k < text.size() && isSpace(text[k])) ++k;

    ValueSpan span{k, k};
    if (k + 1 < text.size() && text[k] == '\\' && isQuote(text[k + 1])) {
      span = quotedValue(text, k + 2, text.substr(k, 2));
    } else if (k < text.size() && isQuote(text[k])) {
      span = quotedValue(text, k + 1, text.substr(k, 1));
    } else {
      span = bareValue(text, k);
    }
    if (span.end == span.begin) continue;
    out.append(text.substr(i, span.begin - i));
    out += kRedacted;
    i = span.end;
  }
  return out;
}

bool passesLuhn(const std::string& digits) {
  int sum = 0;
  bool doubleIt = false;
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    int d = *it - '0';
    if (doubleIt) {
      d *= 2;
      if (d > 9) d -= 9;
    }
    sum += d;
    doubleIt = !doubleIt;
  }
  return sum % 10 == 0;
}

struct DigitGroup {
  std::size_t begin;
  std::size_t end;
};

// Card numbers are masked whole: a run of digit groups (single spaces or dashes between them)
// is searched for consecutive groups holding 13 to 19 digits that pass the Luhn check.
std::string maskCardNumbers(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const bool boundary = i == 0 || !std::isalnum(static_cast<unsigned char>(text[i - 1]));
    if (!isDigit(text[i]) || !boundary) {
      out += text[i++];
      continue;
    }
    std::vector<DigitGroup> groups;
    std::size_t k = i;
    for (;;) {
      const std::size_t begin = k;
      while (k < text.size() && isDigit(text[k])) ++k;
      groups.push_back({begin, k});
      if (k + 1 < text.size() && (text[k] == ' ' || text[k] == '-') && isDigit(text[k + 1])) {
        ++k;
        continue;
      }
      break;
    }
    const std::size_t runEnd = k;
    const bool endsAtBoundary = runEnd == text.size() || !std::isalpha(static_cast<unsigned char>(text[runEnd]));

    std::size_t emitted = i;
    for (std::size_t first = 0; first < groups.size() && endsAtBoundary; ++first) {
      std::string digits;
      for (std::size_t last = first; last < groups.size(); ++last) {
        digits.append(text.substr(groups[last].begin, groups[last].end - groups[last].begin));
        if (digits.size() > 19) break;
        if (digits.size() >= 13 && passesLuhn(digits)) {
          out.append(text.substr(emitted, groups[first].begin - emitted));
          out += kRedacted;
          emitted = groups[last].end;
          first = last;
          break;
        }
      }
    }
    out.append(text.substr(emitted, runEnd - emitted));
    i = runEnd;
  }
  return out;
}

}  // namespace

std::string redact(std::string_view text) { return maskCardNumbers(maskKeyValues(text)); }

}  // namespace foundation
