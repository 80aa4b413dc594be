#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVNewbieTextLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <limits>

namespace {
using A = ui::LayoutAttribute;
}

ZUDNewNewbieController::ZUDNewNewbieController() {
  setModalPresentationStyle(ui::ModalPresentationStyle::OverCurrentContext);
}

void ZUDNewNewbieController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void ZUDNewNewbieController::p_setupViews() {
  auto root = view();
  root->setBackgroundColor(ui::Color::clear());
  coverView = std::make_shared<ui::View>(root->bounds());
  coverView->setBackgroundColor(ui::Color::black().withAlpha(0.5));
  root->addSubview(coverView);
  ui::makeConstraints(*coverView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });

  moreButton = std::make_shared<ui::Button>();
  moreButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_more"), ui::Color::black()),
                       ui::ControlStateNormal);
  moreButton->setAccessibilityLabel(OVLocalizedString("Deal_Other"));
  moreButton->setBackgroundColor(ui::Color::whiteColor());
  moreButton->setCornerRadius(2);
  moreButton->setClipsToBounds(true);
  root->addSubview(moreButton);
  ui::makeConstraints(*moreButton, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{32, 32});
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(26));
    m.right().equalTo(-10);
  });

  downArrowImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_arrow_down"));
  root->addSubview(downArrowImageView);
  ui::makeConstraints(*downArrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{15, 30});
    m.centerX().equalTo(ui::anchor(moreButton, A::CenterX));
    m.top().equalTo(ui::anchor(moreButton, A::Bottom));
  });

  auto label = OVNewbieTextLabel::labelWithText(OVLocalizedString("Guide_Toggle_Quotation_Detail_Verison"));
  root->addSubview(label);
  bubble = label;

  auto button = std::make_shared<ui::Button>();
  button->setBackgroundColor(OVApplicationThemeManager::sharedManager().mainColor);
  button->setTitle(OVLocalizedString("Btn_IKnow"), ui::ControlStateNormal);
  button->setTitleColor(OVApplicationThemeManager::sharedManager().themeTextColor, ui::ControlStateNormal);
  button->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  button->sizeToFit();
  button->setAccessibilityIdentifier("i know");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->dismissViewController(false);
  });
  button->setCornerRadius(3);
  button->setClipsToBounds(true);
  root->addSubview(button);
  iknowButton = button;

  const double h = boundingRectWithfont(label->text(), ui::Font::systemFont(15, ui::FontWeight::Medium),
                                        {160, std::numeric_limits<double>::max()})
                       .height;
  // The fixed width lines the bubble up under the button; the measured width is not used.
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(160);
    m.right().equalTo(-10);
    m.top().equalTo(ui::anchor(downArrowImageView, A::Bottom)).offset(8);
    m.height().equalTo(h + 10);
  });
  // Under the tip it answers: at the foot of the screen it lay over the spread banner and the
  // trading bar's figures.
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{172, 33});
    m.centerX().equalTo(ui::anchor(label, A::CenterX)).priority(ui::kPriorityHigh);
    m.right().lessThanOrEqualTo(-10);
    m.top().equalTo(ui::anchor(label, A::Bottom)).offset(16);
  });
}

void ZUDNewNewbieController::touchesBegan(const ui::TouchSet&, const ui::TouchEvent&) { dismissViewController(false); }

void ZUDNewNewbieController::presentOnFirstAppearance(ui::ViewController& presenter) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (defaults.boolForKey(kQuotationFirstAppearKey)) return;
  ui::NavigationController* navigation = presenter.navigationController();
  if (!navigation) return;
  navigation->presentViewController(std::make_shared<ZUDNewNewbieController>(), false);
  defaults.setBool(true, kQuotationFirstAppearKey);
}
