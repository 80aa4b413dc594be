#include "HOME/VW/OVTranscationHeader.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
double shorterScreenSide() {
  const auto size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}
}  // namespace

std::shared_ptr<OVTranscationHeader> OVTranscationHeader::init() {
  auto header = std::make_shared<OVTranscationHeader>();
  header->p_setupViews();
  return header;
}

double OVTranscationHeader::scaledInset(double inset, double shorterSide) {
  return shorterSide > 375 ? inset : inset * shorterSide / 375;
}

void OVTranscationHeader::p_setupViews() {
  const double width = shorterScreenSide();
  setFrame({0, 0, width, QDLDeviceInfo::safeAreaTopAdapter(20) + kHeightBelowStatusBar});
  setClipsToBounds(true);
  setBackgroundColor(colorWithHexStringOrClear("4B62F4"));

  bottomShapeView = std::make_shared<ui::View>();
  bottomShapeView->setBackgroundColor(ui::Color::whiteColor());
  bottomShapeView->setCornerRadius(20);
  imageView = std::make_shared<ui::ImageView>(ui::Image::named("home_transcation_palza"));
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Transcation_Message_Profit_Plaza"));
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::whiteColor());
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setText(OVLocalizedString("Transcation_Message_Tips"));
  contentLabel->setFont(ui::Font::systemFont(12));
  contentLabel->setTextColor(ui::Color::whiteColor());
  contentLabel->setNumberOfLines(2);
  contentLabel->setAdjustsFontSizeToFitWidth(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{bottomShapeView, imageView, titleLabel, contentLabel})
    addSubview(v);

  auto self = shared_from_this();
  auto image = imageView;
  auto title = titleLabel;
  const double imageInset = scaledInset(kImageInset, width);
  const double textInset = scaledInset(kTextInset, width);
  // Only the upper half with the two rounded corners shows.
  ui::makeConstraints(*bottomShapeView, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(self);
    m.height().equalTo(40);
    m.bottom().equalTo(self).offset(20);
  });
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{108, 70});
    m.bottom().equalTo(self).offset(-37.5);
    m.right().equalTo(self).offset(-imageInset);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(textInset);
    m.height().equalTo(30);
    m.top().equalTo(ui::anchor(image, ui::LayoutAttribute::Top)).offset(5);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(title, ui::LayoutAttribute::Left));
    m.right().lessThanOrEqualTo(ui::anchor(image, ui::LayoutAttribute::Left)).offset(-5);
    m.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(4);
  });
}
