#include "ADVISORY/VW/OVAdvisoryHeaderView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}

std::shared_ptr<OVAdvisoryHeaderView> OVAdvisoryHeaderView::initWithFrame(const ui::Rect& frame) {
  auto banner = std::make_shared<OVAdvisoryHeaderView>(frame);
  banner->setupView();
  return banner;
}

bool OVAdvisoryHeaderView::shouldShowMessageHeader() {
  return foundation::UserDefaults::standardUserDefaults().boolForKey(kClosedKey);
}

void OVAdvisoryHeaderView::closeMessageHeaderView() {
  foundation::UserDefaults::standardUserDefaults().setBool(true, kClosedKey);
}

void OVAdvisoryHeaderView::p_onCloseAction() {
  closeMessageHeaderView();
  if (onCloseBlock) onCloseBlock();
}

void OVAdvisoryHeaderView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(ui::Color::rgb255(242, 245, 253));
  addSubview(bgView);
  imageView = std::make_shared<ui::ImageView>(ui::Image::named("message_horn"));
  nameLabel = labelWithText(OVLocalizedString("Message_Tip_Title"), ui::Font::systemFont(12), theme.titleColor,
                            ui::TextAlignment::Left);
  infoLabel = labelWithText(OVLocalizedString("Message_Tip_Desc"), ui::Font::systemFont(9), theme.subTitleColor,
                            ui::TextAlignment::Left);
  infoLabel->setNumberOfLines(0);
  auto weak = foundation::weakSelf(this);
  // The close mark is a plain glyph, the same in every language.
  closeButton = ov_buttonInitWithTitle("x", theme.subTitleColor, ui::Font::systemFont(14), [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onCloseAction();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{imageView, nameLabel, infoLabel, closeButton})
    bgView->addSubview(v);

  const double pad = theme.xPadding;
  ui::makeConstraints(*bgView, [](ui::ConstraintMaker& m) {
    m.top().equalTo(10);
    m.bottom().equalTo(-10);
    m.left().equalTo(13);
    m.right().equalTo(-13);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{25, 25});
    m.right().equalTo(-pad);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{15, 15});
    m.left().equalTo(pad);
    m.top().equalTo(10);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(imageView, A::Right)).offset(5);
    m.centerY().equalTo(ui::anchor(imageView, A::CenterY));
    m.right().equalTo(ui::anchor(closeButton, A::Left)).offset(-10);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(imageView, A::Left));
    m.right().equalTo(ui::anchor(nameLabel, A::Right));
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(10);
    m.bottom().equalTo(-10);
  });
}
