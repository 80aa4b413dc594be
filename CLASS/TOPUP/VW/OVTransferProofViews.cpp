#include "TOPUP/VW/OVTransferProofViews.h"

#include "COMPONENT/IMAGELOADER/OVImageDownloader.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

std::shared_ptr<InputAnimationView> ov_proofInput(const char* placeholder, ui::KeyboardType keyboard) {
  auto input = InputAnimationView::create();
  input->setPlaceHolder(OVLocalizedString(placeholder));
  input->setPlaceHolderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  input->textField()->setKeyboardType(keyboard);
  return input;
}

std::shared_ptr<ui::Label> ov_proofRightLabel(const std::string& text) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto label = std::make_shared<ui::Label>();
  label->setText(text);
  label->setFont(ui::Font::systemFont(14));
  label->setTextColor(theme.titleColor);
  label->setTextAlignment(ui::TextAlignment::Center);
  label->setFrame({{0, 0}, {60, 30}});
  return label;
}

std::shared_ptr<ui::Button> ov_proofVoucherButton(bool titleHidesWhenSelected) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto button = std::make_shared<ui::Button>();
  button->setTitle(OVLocalizedString("Remit_UserInfo_UploadCredentials"));
  if (titleHidesWhenSelected) button->setTitle(std::string(), ui::ControlStateSelected);
  button->setTitleColor(theme.subTitleColor);
  button->titleLabel()->setFont(ui::Font::systemFont(13));
  button->setBorderWidth(1);
  button->setBorderColor(theme.titleColor.withAlpha(0.1));
  button->setCornerRadius(6);
  button->setClipsToBounds(true);
  return button;
}

namespace {
constexpr double kFieldHeight =
    InputAnimationView::kLableHeight + InputAnimationView::kTextFieldHeight + InputAnimationView::kOffYPadding;
// The fields stand a whole touch target apart, so each one's touch area can be one.
constexpr double kFieldGap = std::max(0.0, ui::kSmallestTouchTarget - kFieldHeight);
}  // namespace

double ov_proofFieldsHeight(size_t fields) {
  return fields == 0 ? 0 : double(fields) * kFieldHeight + double(fields - 1) * kFieldGap;
}

void ov_layOutProofCard(ui::View& card, const std::vector<std::shared_ptr<InputAnimationView>>& fields,
                     const std::shared_ptr<ui::Button>& upload) {
  const double x = OVApplicationThemeManager::sharedManager().xPadding;
  const double h = kFieldHeight;
  ui::ViewPtr above;
  for (const auto& field : fields) {
    card.addSubview(field);
    ui::makeConstraints(*field, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(x);
      make.right().equalTo(-x);
      if (above) {
        make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(kFieldGap);
      } else {
        make.top().equalTo(5);
      }
      make.height().equalTo(h);
    });
    above = field;
  }
  card.addSubview(upload);
  auto cardPtr = card.shared_from_this();
  ui::makeConstraints(*upload, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(x);
    make.right().equalTo(-x);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().equalTo(ui::anchor(cardPtr, ui::LayoutAttribute::Width)).multipliedBy(0.45);
    make.bottom().equalTo(-10).priority(250);
  });
}

void ov_loadProofVoucher(const std::string& url, std::function<void(ui::ImagePtr)> done) {
  if (url.empty() || !OVImageDownloader::acceptsMessageURL(url)) {
    done(nullptr);
    return;
  }
  OVImageDownloader::sharedDownloader().downloadImageWithURL(url, std::move(done));
}
