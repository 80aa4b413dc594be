#include "UIKit/Text/Pasteboard.h"

#include "UIKit/Text/AttributedString.h"

namespace ui {

Pasteboard& Pasteboard::generalPasteboard() {
  static Pasteboard board;
  return board;
}

void Pasteboard::setString(const std::string& s) {
  image_.reset();
  string_ = AttributedString(s).string();  // what a paste reads is valid UTF-8
  ++changes_;
}

void Pasteboard::setImage(ImagePtr image) {
  string_.reset();
  image_ = std::move(image);
  ++changes_;
}

void Pasteboard::clear() {
  string_.reset();
  image_.reset();
  ++changes_;
}

}  // namespace ui
