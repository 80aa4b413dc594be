#pragma once
// A model's text field that a computation sets far more often than anyone reads it: given a
// number it keeps the number and prints it (with `Print`) on the first read after the change, so
// a quote tick that recomputes a position prints nothing that nobody shows. Given a text (the
// mapper, an archive, a test) it is that text. A value like std::string; not thread safe, on the
// thread of its model (a read may print).

#include "Foundation/Decimal.h"

#include <string>
#include <string_view>
#include <utility>

namespace foundation {

template <std::string (*Print)(const Decimal&)>
class LazyDecimalText {
 public:
  LazyDecimalText() = default;
  LazyDecimalText(std::string text) : text_(std::move(text)) {}
  LazyDecimalText(std::string_view text) : text_(text) {}
  LazyDecimalText(const char* text) : text_(text) {}

  // Text ---
  const std::string& text() const {
    if (pending_) {
      text_ = Print(number_);
      pending_ = false;
    }
    return text_;
  }
  bool empty() const { return !pending_ && text_.empty(); }
  LazyDecimalText& operator=(std::string text) {
    text_ = std::move(text);
    pending_ = fromNumber_ = false;
    return *this;
  }
  LazyDecimalText& operator=(std::string_view text) { return *this = std::string(text); }
  LazyDecimalText& operator=(const char* text) { return *this = std::string(text); }

  // Number ---
  // The text becomes `Print(number)`, printed when first read.
  void setNumber(const Decimal& number) {
    number_ = number;
    pending_ = fromNumber_ = true;
  }
  // The number the text is printed from; nothing when the text was given as text.
  const Decimal* number() const { return fromNumber_ ? &number_ : nullptr; }

  friend bool operator==(const LazyDecimalText& a, std::string_view b) { return a.text() == b; }
  friend bool operator==(const LazyDecimalText& a, const LazyDecimalText& b) { return a.text() == b.text(); }

 private:
  Decimal number_;
  mutable std::string text_;
  mutable bool pending_ = false;
  bool fromNumber_ = false;
};

// A number's plain text ("-1.5", "0"), as Decimal::plainText prints it.
inline std::string plainDecimalText(const Decimal& number) { return number.plainText(); }
using PlainDecimalText = LazyDecimalText<&plainDecimalText>;

}  // namespace foundation
