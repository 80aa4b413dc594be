#pragma once
// The referral service: the signed-in inviter's own referral data, and the fetch of the invite link
// that the share posters carry. Class operations only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui {
class ViewController;
}

class OVApplicationInviteNetService : public OVBaseNetwork {
 public:
  // GET "/activity/invite/inviterData", no parameters; data one object, mapped onto `modelClass`.
  static QDLTask getInviterDataWithModelClass(const std::optional<OVModelClass>& modelClass,
                                              OVCompletionClosure completion);
  // What the share buttons do first: a loading HUD on `screen`'s view while the user's invite link
  // loads, then `share` with it; any other answer than 200 shares nothing. Holds `screen` weakly.
  static void fetchInviteAddressForShare(const std::shared_ptr<ui::ViewController>& screen,
                                         std::function<void(const std::string& inviteAddress)> share);
};
