#include "USER/ME/VW/OVApplicationMineUnloginFeedbackAndServiceView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationMineUnloginFeedbackAndServiceView> OVApplicationMineUnloginFeedbackAndServiceView::create() {
  auto view = std::make_shared<OVApplicationMineUnloginFeedbackAndServiceView>();
  view->p_setupViews();
  return view;
}

void OVApplicationMineUnloginFeedbackAndServiceView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Rect frame{0, 0, kWidth, kHeight};
  setFrame(frame);
  setBackgroundColor(theme.backgroundColor);
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerBottomLeft, {6, 6}, frame);

  feedbackButton_ = std::make_shared<ui::Button>();
  feedbackButton_->setImage(ui::Image::named("icon_unlogin_feedback"));
  feedbackButton_->setAccessibilityIdentifier("feedback");
  feedbackButton_->setAccessibilityLabel(OVLocalizedString("Me_FeedBack"));
  serviceButton_ = std::make_shared<ui::Button>();
  serviceButton_->setImage(ui::Image::named("icon_unlogin_service"));
  serviceButton_->setAccessibilityLabel(OVLocalizedString("Setting_Service_Title"));
  addSubview(feedbackButton_);
  addSubview(serviceButton_);
  ui::makeConstraints(*feedbackButton_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.top().equalTo(0);
    m.height().equalTo(kHeight / 2);
  });
  ui::makeConstraints(*serviceButton_, [](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.bottom().equalTo(0);
    m.height().equalTo(kHeight / 2);
  });

  seperator_ = std::make_shared<ui::View>();
  seperator_->setBackgroundColor(colorWithHexString("9FA3AB").value_or(theme.separatorColor));
  addSubview(seperator_);
  ui::makeConstraints(*seperator_, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, theme.separatorHeight});
    m.center().equalTo(0);
  });
}
