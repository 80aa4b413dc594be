#pragma once
// The popup after a subscription to a symbol's analyses: it confirms it, offers to bind an e-mail
// address when the user has none, and, closed without binding, offers to switch the analysis
// pushes (switch 203) on when they are off. Texts and buttons are fixed at creation. Held by the
// popup list while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVAnalyzeSubscribeAlert : public OVBasePopup {
 public:
  static constexpr std::uint64_t kAnalysisPushSwitch = 203;
  static constexpr double kWidth = 282;

  static std::shared_ptr<OVAnalyzeSubscribeAlert> initWithSymbolCode(const std::string& symbolCode);
  // `content` holds one "%@" for the symbol.
  static std::shared_ptr<OVAnalyzeSubscribeAlert> initWithSymbolCode(const std::string& symbolCode,
                                                                     const std::string& content);

  double widthAdaptePercent() const override { return kWidth / shorterScreenSide(); }
  void setupViews() override;

  // Offers switch 203 on the top screen unless it is on already.
  static void p_checkPushSwitch();
  // Pushes the e-mail binding screen on the top screen's navigation stack.
  static void p_bindMail();

  const std::string& symbolCode() const { return symbolCode_; }
  const std::string& content() const { return content_; }
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleL, contentL;
  ui::ViewPtr separator;
  // Top to bottom: bind and give up without an e-mail address, else confirm.
  std::vector<std::shared_ptr<ui::Button>> buttons;
  std::function<void()> bindMailBlock;

 private:
  std::string symbolCode_, content_;
};
