#include "USER/ME/VW/OVCustomerGirdView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+WholeWords.h"
#include "Foundation/WeakSelf.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextLayout.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kTitleFloor = 0.7;
const ui::Font& titleFont() {
  static const ui::Font font = ui::Font::systemFont(12);
  return font;
}
}  // namespace

std::shared_ptr<OVCustomerGirdView> OVCustomerGirdView::create() {
  auto view = std::make_shared<OVCustomerGirdView>();
  view->setupViews();
  return view;
}

double OVCustomerGirdView::width() {
  return (OVBasePopup::shorterScreenSide() - 2 * OVApplicationThemeManager::sharedManager().xPadding) / 4 - 1;
}

// The title's room: the entry less a small margin on each side.
double OVCustomerGirdView::titleWidth() { return width() - 4; }

double OVCustomerGirdView::titleHeight(const std::string& title) {
  ui::TextStyle style;
  style.font = ov_wholeWordsFont(title, titleFont(), titleWidth(), kTitleFloor);
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  return ui::TextLayout::measure(ui::AttributedString(title), style, titleWidth()).height + 1;
}

void OVCustomerGirdView::setupViews() {
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(imageView);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{24, 24});
    m.top().equalTo(0);
    m.centerX().equalTo(0);
  });
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(titleFont());
  titleLabel->setTextColor(OVApplicationThemeManager::sharedManager().subTitleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(2);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(2);
    m.right().equalTo(-2);
    m.top().equalTo(ui::anchor(imageView, A::Bottom)).offset(8);
    m.bottom().equalTo(0);
  });
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*this, [weak] {
    auto self = weak.lock();
    if (self && self->tapBlock) self->tapBlock();
  });
}

void OVCustomerGirdView::setImageName(std::optional<std::string> imageName) {
  imageName_ = std::move(imageName);
  if (imageName_) ov_setImageWithURL(imageView, *imageName_);
}

void OVCustomerGirdView::setTitle(std::string title) {
  title_ = std::move(title);
  titleLabel->setText(title_);
  // Two lines break between words: a long one ("Gutscheine" at 320 points) shrinks instead.
  ov_fitWholeWords(*titleLabel, titleFont(), titleWidth(), kTitleFloor);
}
