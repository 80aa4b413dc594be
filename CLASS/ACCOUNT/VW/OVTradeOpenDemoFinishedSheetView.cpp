#include "ACCOUNT/VW/OVTradeOpenDemoFinishedSheetView.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kBannerHeight = 61;
constexpr double kBannerInset = 12;
}  // namespace

// The name over the tip, wrapped to the banner's width; a tip that would still run past the
// banner's height in a long language steps both fonts down a point or two.
void OVTradeOpenDemoFinishedSheetView::p_setBannerText(double textWidth) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string tip = OVLocalizedString("Open_LiveTip");
  const std::string text = ov_stringWithFormat("%@%@%@", {OVLocalizedString("Open_LiveName"), "\n", tip});
  for (double smaller = 0; smaller <= 3; ++smaller) {
    ui::TextAttributes nameStyle;
    nameStyle.font = ui::Font::systemFont(16 - smaller, ui::FontWeight::Medium);
    nameStyle.foregroundColor = theme.titleColor_new;
    ui::AttributedString banner = toAttrMWith(text, nameStyle);
    ui::TextAttributes tipStyle;
    tipStyle.font = ui::Font::systemFont(13 - smaller);
    tipStyle.foregroundColor = theme.subTitleColor_new;
    changeWithText(banner, tip, tipStyle);
    openLiveLabel->setAttributedText(banner);
    if (openLiveLabel->sizeThatFits({textWidth, 0}).height <= kBannerHeight - 4) return;
  }
}

void OVTradeOpenDemoFinishedSheetView::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  const double width = p_addSheetCard();

  closeButton = p_closeCross("icon_close");
  container->addSubview(closeButton);
  titleLabel = p_addSheetTitle(OVLocalizedString("Open_DemoOpened_Title"));

  liveBackgroundImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_open_live_bg"));
  liveBackgroundImageView->setAccessibilityIdentifier("open live account");
  container->addSubview(liveBackgroundImageView);

  openLiveLabel = std::make_shared<ui::Label>();
  openLiveLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  openLiveLabel->setTextColor(theme.titleColor_new);
  openLiveLabel->setTextAlignment(ui::TextAlignment::Center);
  openLiveLabel->setNumberOfLines(0);
  p_setBannerText(width - 40 - 2 * kBannerInset);
  liveBackgroundImageView->addSubview(openLiveLabel);
  ov_addActionWithClosure(*liveBackgroundImageView, [weak] {
    if (auto s = weak.lock()) s->p_openLiveAction();
  });

  contentLabel = OVEdgeLabel::ov_createEdgeLabelWith(
      {10, 15, 10, 15},
      ov_stringWithFormat("%@%@%@", {OVLocalizedString("Open_DemoOpened_SubTitle"), "\n\n",
                                     OVLocalizedString("Open_DemoOpened_Rules")}),
      theme.subTitleColor_new, ui::Font::systemFont(13), ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(0);
  contentLabel->setBackgroundColor(ui::Color::hexOr("F8F8F8", theme.backgroundColor));
  contentLabel->setCornerRadius(6);
  contentLabel->setClipsToBounds(true);
  container->addSubview(contentLabel);

  p_pinCard(width);
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.top().equalTo(container).offset(20);
    m.right().equalTo(container).offset(-20);
  });
  p_pinSheetTitle(*titleLabel);
  ui::makeConstraints(*liveBackgroundImageView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(20);
    m.right().equalTo(container).offset(-20);
    m.width().equalTo(width - 40);
    m.height().equalTo(kBannerHeight);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(15);
  });
  ui::makeConstraints(*openLiveLabel, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(liveBackgroundImageView);
    m.width().lessThanOrEqualTo(width - 40 - 2 * kBannerInset);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().width().equalTo(liveBackgroundImageView);
    m.top().equalTo(ui::anchor(liveBackgroundImageView, A::Bottom)).offset(15);
    m.bottom().equalTo(container).offset(-QDLDeviceInfo::safeAreaBottomAdapter(20));
  });
  p_fitAndRoundTop(width);
}

void OVTradeOpenDemoFinishedSheetView::p_openLiveAction() {
  // Replacing the dismiss block keeps the caller's return to the root from running on this path.
  ov_dismissPopup([] {
    auto top = OVRouter::currentViewController();
    ui::NavigationController* navigation = top ? dynamic_cast<ui::NavigationController*>(top.get()) : nullptr;
    if (!navigation && top) navigation = top->navigationController();
    OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(navigation);
  });
}
