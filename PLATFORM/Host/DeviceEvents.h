#pragma once
// What a tester does to the device from the desktop host's menu and keys: turn it, send the
// application to the background and back, open a link typed or pasted, and hand it a remote
// notification read from a JSON file. Each returns an error text for the tester (empty when it
// went through); bad input changes nothing. Main thread only.

#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Payload files larger than this are refused unread.
inline constexpr std::uintmax_t kMaxPayloadFileBytes = 1 << 20;

// Portrait to landscape and back; the orientation now.
ui::InterfaceOrientation rotateDevice();
// Active (or inactive) to the background, the background to active; the state now.
ui::ApplicationState toggleBackground();
// Hands a link ("vuvuz://orv/...") to the application as if opened from outside. Spaces around it
// are dropped; a text without a scheme, or with spaces or control characters inside, is refused.
std::string openTypedLink(std::string_view text);
// Reads a JSON object from `path` and delivers it as a remote notification's payload.
std::string deliverRemoteNotificationFile(const std::filesystem::path& path);

}  // namespace host
