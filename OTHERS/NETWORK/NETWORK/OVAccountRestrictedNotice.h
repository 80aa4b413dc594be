#pragma once
// What the user is shown when the back end answers that the account is restricted: the popup
// feature registers it from its own source, so the network includes none of its headers.
// Until something registers, nothing is shown. Registered once, before main; shown on the main thread.

#include <functional>

class OVAccountRestrictedNotice {
 public:
  OVAccountRestrictedNotice() = delete;

  static void registerShow(std::function<void()> show);
  static void show();
};
