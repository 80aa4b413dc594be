#pragma once
// The bar between the calendar and the release list: the chosen day at the left and the filter
// button at the right, which opens the filter sheet once the categories have arrived and shows
// whether the last confirmed filter narrows anything. It asks for the categories once and shares
// that one model with every sheet it opens (the chips' choice lives there). Owned by the calendar
// page; main thread only.

#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVApplicationFCFilterHeader : public ui::View {
 public:
  static constexpr double kHeight = 50;

  // Builds the bar, asks for the categories and listens for confirmed filters.
  static std::shared_ptr<OVApplicationFCFilterHeader> init();

  void p_setupViews();
  void p_requestFilterData();
  void p_reloadFilter(const foundation::Notification& notification);
  // Opens the sheet on the screen now on top; nothing before the categories.
  void p_showFilter();

  std::shared_ptr<ui::Label> timeLabel;
  std::shared_ptr<ui::Button> filterButton;
  std::shared_ptr<OVApplicationFCFilterDataModel> filterData;

 private:
  foundation::NotificationCenter::Token observer_;
};
