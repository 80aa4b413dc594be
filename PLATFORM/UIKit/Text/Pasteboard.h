#pragma once
// The general pasteboard: one string and one image that copy actions put there and paste reads.
// Headless: it lives in memory for the process, and counts its changes so tests can tell a copy
// happened even when the same text is copied twice. Main thread only.

#include "UIKit/Drawing/Image.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

class Pasteboard {
 public:
  static Pasteboard& generalPasteboard();
  Pasteboard() = default;
  Pasteboard(const Pasteboard&) = delete;
  Pasteboard& operator=(const Pasteboard&) = delete;

  // Setting one kind replaces everything on the pasteboard, as a new copy does.
  std::optional<std::string> string() const { return string_; }
  void setString(const std::string& s);
  ImagePtr image() const { return image_; }
  void setImage(ImagePtr image);
  bool hasStrings() const { return string_.has_value(); }
  bool hasImages() const { return image_ != nullptr; }
  // Goes up by one with every change.
  int64_t changeCount() const { return changes_; }
  void clear();

 private:
  std::optional<std::string> string_;
  ImagePtr image_;
  int64_t changes_ = 0;
};

}  // namespace ui
