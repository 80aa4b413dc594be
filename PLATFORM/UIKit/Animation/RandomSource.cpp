#include "UIKit/Animation/RandomSource.h"

#include <random>

namespace ui {

namespace {

std::function<std::uint32_t()>& source() {
  static std::function<std::uint32_t()> current;
  return current;
}

std::uint32_t platformRandom() {
  static std::mt19937 engine{std::random_device{}()};
  return static_cast<std::uint32_t>(engine());
}

}  // namespace

std::uint32_t random32() { return source() ? source()() : platformRandom(); }

void setRandomSource(std::function<std::uint32_t()> s) { source() = std::move(s); }

}  // namespace ui
