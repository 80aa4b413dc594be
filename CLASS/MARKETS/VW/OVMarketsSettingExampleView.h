#pragma once
// A sample classic quote row under the current display settings, for the settings screen's
// custom-style block: fixed sample texts, a grey bar for the name, a sample intraday line. It
// follows every save of the settings. Sets its own frame; its host places it. Main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVMarketsLineView;

class OVMarketsSettingExampleView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsSettingExampleView> init();
  OVMarketsSettingExampleView() = default;

  void p_setupViews();
  void p_reload();

  ui::ViewPtr container;
  std::shared_ptr<ui::Label> titleL;
  std::shared_ptr<ui::Label> updateTimeL;
  std::shared_ptr<ui::Label> riseFallL;
  std::shared_ptr<OVMarketsLineView> lineImageV;
  std::shared_ptr<ui::Label> askL;
  std::shared_ptr<ui::Label> spreadL;
  std::shared_ptr<ui::Label> bidL;
  std::shared_ptr<ui::Label> maxL;
  std::shared_ptr<ui::Label> minL;

 private:
  foundation::NotificationCenter::Token settingsToken_;
};
