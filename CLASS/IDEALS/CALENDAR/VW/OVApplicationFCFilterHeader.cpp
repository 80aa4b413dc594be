#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterHeader.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSDate+Helper.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "IDEALS/CALENDAR/API/OVApplicationFCNetService.h"
#include "IDEALS/CALENDAR/ML/OVApplicationFCNotifications.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCFilterSheetView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationFCFilterHeader> OVApplicationFCFilterHeader::init() {
  auto bar = std::make_shared<OVApplicationFCFilterHeader>();
  bar->p_setupViews();
  bar->p_requestFilterData();
  auto weak = std::weak_ptr<OVApplicationFCFilterHeader>(bar);
  bar->observer_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kFinancialCalendarUpdateFilterNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) self->p_reloadFilter(n);
      });
  return bar;
}

void OVApplicationFCFilterHeader::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  setFrame({0, 0, OVBasePopup::shorterScreenSide(), kHeight});

  timeLabel = labelWithText(ov_dateText(dateNow(), OVDateShown::day) + " " + OVLocalizedString("Calendar_Today"),
                            ui::Font::systemFont(14, ui::FontWeight::Medium), theme.titleColor_new,
                            ui::TextAlignment::Left);
  addSubview(timeLabel);

  auto weak = foundation::weakSelf(this);
  const ui::Color chip = colorWithHexStringOrClear("F0F0F0");
  filterButton = ov_buttonInitWithTitle(OVLocalizedString("Calendar_Filter"),
                                        ui::darkenedToContrast(theme.subTitleColor_new, chip, ui::kTextContrast),
                                        ui::Font::systemFont(13), [weak](ui::Button&) {
                                          if (auto self = weak.lock()) self->p_showFilter();
                                        });
  // On the dark chosen ground the bright brand colour itself reads; its darkened text tone does not.
  filterButton->setTitleColor(theme.mainColor, ui::ControlStateSelected);
  filterButton->setBackgroundImage(mx_imageWithPureColor(chip));
  filterButton->setBackgroundImage(mx_imageWithPureColor(theme.titleColor), ui::ControlStateSelected);
  auto icon = ui::Image::named("icon_share_filter");
  filterButton->setImage(icon);
  filterButton->setImage(mx_imageTintedWithColor(icon, ui::Color::whiteColor()), ui::ControlStateSelected);
  filterButton->setCornerRadius(3);
  filterButton->setClipsToBounds(true);
  addSubview(filterButton);
  const double fitted = filterButton->sizeThatFits({1e6, 1e6}).width;

  auto self = shared_from_this();
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(20);
    m.centerY().equalTo(self);
  });
  ui::makeConstraints(*filterButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-20);
    m.height().equalTo(22);
    m.width().equalTo(fitted + 20);
    m.centerY().equalTo(self);
  });
  layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*filterButton, 4);
}

void OVApplicationFCFilterHeader::p_requestFilterData() {
  auto weak = foundation::weakSelf(this);
  OVApplicationFCNetService::getFinancialCalendarFilterWithModelClass(
      OVModelClass::of<OVApplicationFCFilterDataModel>(), [weak](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        if (auto data = response.model<OVApplicationFCFilterDataModel>()) self->filterData = data;
      });
}

void OVApplicationFCFilterHeader::p_reloadFilter(const foundation::Notification& notification) {
  const auto text = [&](const char* key) {
    const auto* v = notification.userInfo.if_contains(key);
    return v && v->is_string() ? std::string(v->as_string()) : std::string();
  };
  filterButton->setSelected(!text("countryCategoryCode").empty() || !text("levelCategoryCode").empty());
}

void OVApplicationFCFilterHeader::p_showFilter() {
  if (!filterData) return;
  OVApplicationFCFilterSheetView::viewWithModel(filterData)->ov_showSheetPopupOn(OVCommon::currentViewController());
}
