#pragma once
// Holds back a user leaving the identity form: names the cash bonus that verification earns (as
// the trading-account manager's record holds it when the popup is built) and offers to continue
// or to give up. Continue, the close icon and a background tap only close it; give up closes it
// and then returns the navigation stack on top to its root. 315 points wide. Held by the popup
// list while shown; main thread only.

#include "ACCOUNT/VW/OVQuitCardPopup.h"

#include <optional>
#include <string>

class OVApplicationKycQuitPopup : public OVQuitCardPopup {
 public:
  void setupViews() override;

  // "$" and the bonus as a plain decimal ("50.10" gives "$50.1"; none gives "$0").
  static std::string amountText(const std::optional<std::string>& bonus);
};
