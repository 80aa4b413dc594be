#pragma once
// The mute-all header of the mute settings: title, tip and a switch that reports the user's moves
// only. The screen holds it as the table's header; main thread.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVIMTeamMuteSettingHeader : public ui::View {
 public:
  static std::shared_ptr<OVIMTeamMuteSettingHeader> create();

  // Moves the switch without reporting it.
  void setOn(bool on);
  bool on() const;
  std::function<void(bool)> onSwitchValueChangeBlock;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Switch> aswitch;

  using ui::View::View;

 private:
  void p_setupViews();
  void p_onSwitchValueChanged(bool on);
};
