#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"

#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "USER/LOGIN/VC/OVApplicationCountrySelectController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

using A = ui::LayoutAttribute;

constexpr const char* kRegionKey = "OVApplicationPhoneInputView";

}  // namespace

void OVApplicationPhoneInputView::onInitView() {
  OVApplicationNomalInputView::onInitView();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto& field = textField();

  regionLabel_ = std::make_shared<ui::Label>();
  regionLabel_->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  regionLabel_->setTextColor(theme.titleColor_new);
  regionLabel_->setTextAlignment(ui::TextAlignment::Center);
  regionLabel_->setAdjustsFontSizeToFitWidth(true);
  regionLabel_->setUserInteractionEnabled(true);
  addSubview(regionLabel_);
  ui::makeConstraints(*regionLabel_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.centerY().equalTo(ui::anchor(field, A::CenterY));
    m.width().lessThanOrEqualTo(50);
  });

  angleImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("zud_region_triangle"));
  addSubview(angleImageView_);
  ui::makeConstraints(*angleImageView_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(regionLabel_, A::Right)).offset(2);
    m.width().equalTo(7);
    m.centerY().equalTo(ui::anchor(regionLabel_, A::CenterY));
  });

  separator_ = std::make_shared<ui::View>();
  separator_->setBackgroundColor(theme.separatorColor_new);
  addSubview(separator_);
  ui::makeConstraints(*separator_, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(angleImageView_, A::Right)).offset(8);
    m.width().equalTo(1);
    m.height().equalTo(ui::anchor(field, A::Height)).multipliedBy(0.8);
    m.centerY().equalTo(ui::anchor(field, A::CenterY));
  });

  remakeFieldConstraints([&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(separator_, A::Right)).offset(10);
    m.right().equalTo(0);
  });
  field->setKeyboardType(ui::KeyboardType::PhonePad);

  const auto remembered = selectRegion();
  std::string initial;
  if (remembered && !remembered->empty()) initial = *remembered;
  else if (auto current = OVApplicationRunInfo::sharedManager().regionModel()) initial = current->phoneCode;
  setRegion(initial);

  auto weak = foundation::weakSelf(this);
  auto tap = std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer& r) {
    if (auto self = weak.lock()) self->onRegionTap(r);
  });
  // The field still takes its own taps (editing starts there).
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);

  setPlaceHolder(OVLocalizedString("Register_Phone_PlaceHolder"));
  nameLabel()->setText(OVLocalizedString("Input_Phone_Title"));
}

void OVApplicationPhoneInputView::setRegionPhone(const std::string& text) {
  const auto dash = text.find('-');
  if (dash != std::string::npos && text.find('-', dash + 1) == std::string::npos) {
    setRegion(text.substr(0, dash));
    setPhone(text.substr(dash + 1));
    return;
  }
  setPhone("");
}

void OVApplicationPhoneInputView::setRegion(const std::string& region) {
  region_ = region;
  saveRegion(region);
  regionLabel_->setText("+" + region);
  tellChange();
}

void OVApplicationPhoneInputView::setPhone(const std::string& phone) {
  phone_ = phone;
  textField()->setText(phone);
  onTextFieldBecomeFirstResponder();
  tellChange();
}

void OVApplicationPhoneInputView::setPlaceHolder(const std::string& placeHolder) {
  placeHolder_ = placeHolder;
  textField()->setPlaceholder(placeHolder);
  textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor_new_lighter);
}

std::optional<std::string> OVApplicationPhoneInputView::selectRegion() {
  return foundation::UserDefaults::standardUserDefaults().stringForKey(kRegionKey);
}

void OVApplicationPhoneInputView::saveRegion(const std::string& region) {
  foundation::UserDefaults::standardUserDefaults().setString(region, kRegionKey);
}

void OVApplicationPhoneInputView::onRegionTap(ui::GestureRecognizer& tap) {
  if (tap.locationInView(this).x >= textField()->frame().minX()) return;
  auto navigation = weakNaigationController_.lock();
  if (!navigation) return;
  auto picker = std::make_shared<OVApplicationCountrySelectController>();
  auto weak = foundation::weakSelf(this);
  picker->selectBlock = [weak](const std::string&, const std::string&, const std::string& phoneCode) {
    if (auto self = weak.lock()) self->setRegion(phoneCode);
  };
  picker->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(picker, true);
}

void OVApplicationPhoneInputView::textFieldDidTextValueChanged(ui::TextField& field) {
  phone_ = field.text();
  if (valueChangedBlock) valueChangedBlock(phone_);
  tellChange();
}

void OVApplicationPhoneInputView::tellChange() {
  if (inputValueChangeBlock_) inputValueChangeBlock_(regionPhone(), region_, phone_);
}
