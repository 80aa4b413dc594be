#include "Host/DeviceEvents.h"

#include "Foundation/Log.h"

#include <boost/json.hpp>

#include <fstream>
#include <sstream>

namespace host {

namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = " \t\r\n";
  const auto first = s.find_first_not_of(blank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blank) - first + 1);
}

bool hasScheme(std::string_view link) {
  const auto colon = link.find("://");
  if (colon == std::string_view::npos || colon == 0) return false;
  for (size_t i = 0; i < colon; ++i) {
    const char c = link[i];
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    const bool other = (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    if (!letter && !(i > 0 && other)) return false;
  }
  return true;
}

}  // namespace

ui::InterfaceOrientation rotateDevice() {
  auto& screen = ui::Screen::mainScreen();
  const auto next = screen.isLandscape() ? ui::InterfaceOrientation::Portrait : ui::InterfaceOrientation::LandscapeLeft;
  ui::Application::sharedApplication().setInterfaceOrientation(next);
  return screen.orientation();
}

ui::ApplicationState toggleBackground() {
  auto& app = ui::Application::sharedApplication();
  if (app.applicationState() == ui::ApplicationState::Background) app.becomeActive();
  else app.enterBackground();
  return app.applicationState();
}

std::string openTypedLink(std::string_view text) {
  const auto link = trimmed(text);
  if (link.empty()) return "no link given";
  for (unsigned char c : link)
    if (c <= ' ' || c == 0x7f) return "a link has no spaces or control characters in it";
  if (!hasScheme(link)) return "a link starts with its scheme, such as vuvuz://";
  if (!ui::Application::sharedApplication().handleOpenURL(std::string(link))) return "the application did not take the link";
  return "";
}

std::string deliverRemoteNotificationFile(const std::filesystem::path& path) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) return "cannot read " + path.string() + ": " + ec.message();
  if (size > kMaxPayloadFileBytes) return path.string() + " is too large for a notification payload";
  std::ifstream in(path, std::ios::binary);
  if (!in) return "cannot open " + path.string();
  std::stringstream text;
  text << in.rdbuf();
  boost::system::error_code parseError;
  auto value = boost::json::parse(text.str(), parseError);
  if (parseError) return path.filename().string() + " is not JSON: " + parseError.message();
  if (!value.is_object()) return path.filename().string() + " holds no JSON object";
  ui::Application::sharedApplication().deliverRemoteNotification(value.as_object());
  foundation::log::info("delivered a remote notification from {}", path.filename().string());
  return "";
}

}  // namespace host
