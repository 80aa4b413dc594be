#include "MARKETS/VW/OVMarketsDetailVipView.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/Clock.h"
#include "MARKETS/VW/OVMarketsDayChange.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <boost/json.hpp>

using A = ui::LayoutAttribute;

const char* const kQuotationDetailVipViewKey = "kQuotationDetailVipViewKey";

namespace {

std::string currentUserKey() {
  auto user = OVCustomerManager::sharedManager().user();
  return user && !user->userId.empty() ? user->userId : "UNLOGIN";
}

boost::json::object storedRecord() {
  auto value = foundation::UserDefaults::standardUserDefaults().jsonForKey(kQuotationDetailVipViewKey);
  return value && value->is_object() ? value->as_object() : boost::json::object{};
}

}  // namespace

std::shared_ptr<OVMarketsDetailVipView> OVMarketsDetailVipView::init() {
  auto view = std::make_shared<OVMarketsDetailVipView>();
  view->p_setupViews();
  return view;
}

void OVMarketsDetailVipView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide() - 20, 42}});
  ov_makeLayerGrandientWithFrame(*this, bounds(), 0, ui::Color::hexOr("EBD2B9", theme.backgroundColor),
                                 ui::Color::hexOr("EED5BB", theme.backgroundColor));
  setCorner(*this, 8);
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);

  leftImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_vip_spread"));
  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_quotation_vip_close"));
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_close();
  });
  vipButton = ov_buttonInitWithTitle(OVLocalizedString("Market_Detail_Open_Vip"), ui::Color::hexOr("ECD3BA", theme.goldenColor),
                                     ui::Font::systemFont(12),
                                     [](ui::Button&) { OVRouter::openURLString(OVH5::vipUrl(), nullptr); });
  vipButton->setBackgroundColor(ui::Color::hexOr("1C1C1C", theme.blackColor));
  setCorner(*vipButton, 4);
  spreadLabel = std::make_shared<ui::Label>();
  spreadLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  spreadLabel->setTextColor(theme.titleColor_new);
  spreadLabel->setTextAlignment(ui::TextAlignment::Left);
  spreadLabel->setNumberOfLines(0);
  for (const ui::ViewPtr& v : {ui::ViewPtr(leftImageView), ui::ViewPtr(closeButton), ui::ViewPtr(vipButton), ui::ViewPtr(spreadLabel)})
    addSubview(v);

  const double fitted = vipButton->sizeThatFits({1000, 22}).width;
  ui::makeConstraints(*leftImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.left().equalTo(self).offset(10);
    m.centerY().equalTo(self);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{17, 17});
    m.top().right().equalTo(self);
  });
  ui::makeConstraints(*vipButton, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(22);
    m.width().equalTo(fitted + 15);
    m.centerY().equalTo(self);
    m.right().equalTo(self).offset(-24);
  });
  ui::makeConstraints(*spreadLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(leftImageView, A::Right)).offset(5);
    m.centerY().equalTo(self);
    m.right().lessThanOrEqualTo(ui::anchor(vipButton, A::Left)).offset(-15);
  });
}

void OVMarketsDetailVipView::updateSpread(const std::string& spread, const std::string& vipDiff) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString text(OVLocalizedString("Market_Detail_Current_Spread") + ": " + spread + ", " +
                            OVLocalizedString("Market_Detail_Vip_Spread") + ": ");
  // On the banner's gradient, whose darker end is its left.
  const ui::Color ground = ui::Color::hexOr("EBD2B9", theme.backgroundColor);
  text.append(mx_decimalWithType(1, spread, vipDiff).value_or("0"), ov_colouredRun(theme.mainTextColorOn(ground)));
  spreadLabel->setAttributedText(text);
}

void OVMarketsDetailVipView::p_close() {
  boost::json::object record = storedRecord();
  record[currentUserKey()] = foundation::Clock::current().secondsSince1970();
  foundation::UserDefaults::standardUserDefaults().setJSON(record, kQuotationDetailVipViewKey);
  setHidden(true);
}

bool OVMarketsDetailVipView::closedRecentlyByCurrentUser() {
  const boost::json::object record = storedRecord();
  const auto* at = record.if_contains(currentUserKey());
  if (!at || !at->is_number()) return false;
  return foundation::Clock::current().secondsSince1970() - at->to_number<double>() < kHiddenSeconds;
}
