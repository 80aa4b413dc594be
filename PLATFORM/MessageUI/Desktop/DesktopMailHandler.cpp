#include "MessageUI/Desktop/DesktopMailHandler.h"

#include "Foundation/Log.h"

#include <gio/gio.h>

namespace ui {

bool openInDesktopMailHandler(const std::string& mailtoLink) {
  GError* error = nullptr;
  const bool opened = g_app_info_launch_default_for_uri(mailtoLink.c_str(), nullptr, &error);
  if (!opened) {
    foundation::log::warn("no mail program took the address: {}", error ? error->message : "no reason given");
    if (error) g_error_free(error);
  }
  return opened;
}

}  // namespace ui
