#pragma once
// Keeps secrets out of logs. redact() masks what looks like a secret in free text (values of
// token, password, authorization and security-code fields, bearer tokens, card numbers);
// Secret<T> carries a value that formats as "***" wherever it is printed. Stateless; any thread.

#include <fmt/format.h>

#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace foundation {

inline constexpr std::string_view kRedacted = "***";

// Masks the values of sensitive keys ("token=..", "\"password\":\"..\"", "Authorization: Bearer .."),
// bearer tokens anywhere, and card numbers (13 to 19 digits passing the Luhn check, spaces or
// dashes allowed between groups). The rest of the text is kept as it was.
std::string redact(std::string_view text);

// A value that must never be printed: formatting it (fmt, spdlog, streams) gives "***".
// reveal() is the one way to the value, for the code that really sends or stores it.
template <class T>
class Secret {
 public:
  explicit Secret(T value) : value_(std::move(value)) {}
  const T& reveal() const { return value_; }

 private:
  T value_;
};

template <class T>
std::ostream& operator<<(std::ostream& out, const Secret<T>&) {
  return out << kRedacted;
}

}  // namespace foundation

template <class T>
struct fmt::formatter<foundation::Secret<T>> : fmt::formatter<std::string_view> {
  template <class FormatContext>
  auto format(const foundation::Secret<T>&, FormatContext& context) const {
    return fmt::formatter<std::string_view>::format(foundation::kRedacted, context);
  }
};
