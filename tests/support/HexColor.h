#pragma once
// Test support: a colour as the six hex digits a specification quotes ("F41A33"), so tests
// compare looks as they are written. Any thread.

#include "UIKit/Drawing/Color.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace testsupport {

inline std::string hexOf(const ui::Color& c) {
  char text[8];
  auto byte = [](double v) { return static_cast<int>(std::lround(v * 255)); };
  std::snprintf(text, sizeof text, "%02X%02X%02X", byte(c.red), byte(c.green), byte(c.blue));
  return text;
}

}  // namespace testsupport
