#pragma once
// A model's text field that a computation sets far more often than anyone reads it: given the
// value it is printed from (a `Source`, say a Decimal) it keeps that value and prints it with
// `Print` on the first read after the change, so a quote tick that recomputes a position prints
// nothing that nobody shows. Given a text (the mapper, an archive, a test) it is that text. A
// value like std::string; not thread safe, on the thread of its model (a read may print).

#include "Foundation/Decimal.h"

#include <string>
#include <string_view>
#include <utility>

namespace foundation {

template <class Source, std::string (*Print)(const Source&)>
class LazyText {
 public:
  LazyText() = default;
  LazyText(std::string text) : text_(std::move(text)) {}
  LazyText(std::string_view text) : text_(text) {}
  LazyText(const char* text) : text_(text) {}

  // Text ---
  const std::string& text() const {
    if (pending_) {
      text_ = Print(source_);
      pending_ = false;
    }
    return text_;
  }
  // A source always prints some text.
  bool empty() const { return !pending_ && !fromSource_ && text_.empty(); }
  LazyText& operator=(std::string text) {
    text_ = std::move(text);
    pending_ = fromSource_ = false;
    return *this;
  }
  LazyText& operator=(std::string_view text) { return *this = std::string(text); }
  LazyText& operator=(const char* text) { return *this = std::string(text); }

  // Source ---
  // The text becomes `Print(source)`, printed when first read.
  void setSource(const Source& source) {
    source_ = source;
    pending_ = fromSource_ = true;
  }
  // What the text is printed from; nothing when the text was given as text.
  const Source* source() const { return fromSource_ ? &source_ : nullptr; }

  friend bool operator==(const LazyText& a, std::string_view b) { return a.text() == b; }
  friend bool operator==(const LazyText& a, const LazyText& b) { return a.text() == b.text(); }

 private:
  Source source_{};
  mutable std::string text_;
  mutable bool pending_ = false;
  bool fromSource_ = false;
};

// A number's plain text ("-1.5", "0"), as Decimal::plainText prints it.
inline std::string plainDecimalText(const Decimal& number) { return number.plainText(); }
using PlainDecimalText = LazyText<Decimal, &plainDecimalText>;

}  // namespace foundation
