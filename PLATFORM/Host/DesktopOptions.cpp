#include "Host/DesktopOptions.h"

#include <charconv>
#include <system_error>

namespace host {

namespace {

std::optional<double> points(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < kMinScreenPoints || value > kMaxScreenPoints) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ui::Size> parseScreenSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto width = points(text.substr(0, x)), height = points(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ui::Size{*width, *height};
}

DesktopOptionsResult parseDesktopOptions(const std::vector<std::string>& arguments) {
  DesktopOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] != "--screen") continue;
    if (i + 1 >= arguments.size()) return {std::nullopt, "--screen needs a size such as 414x896"};
    auto size = parseScreenSize(arguments[i + 1]);
    if (!size) return {std::nullopt, "--screen takes WIDTHxHEIGHT in points, each from 200 to 2000, not \"" + arguments[i + 1] + "\""};
    options.screen.portraitSize = *size;
    // Phones shorter than the default have a status bar and no home indicator.
    if (size->height < ui::Screen::Metrics{}.portraitSize.height) options.screen.portraitSafeArea = {20, 0, 0, 0};
  }
  return {options, ""};
}

}  // namespace host
