#include "USER/REWARD/VW/OVCustomerRewardGridView.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+WholeWords.h"
#include "Foundation/WeakSelf.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/TextLayout.h"
#include "USER/MENU/OVApplicationOptionsModel.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

namespace {
using A = ui::LayoutAttribute;
constexpr double kNameFloor = 0.7;
const ui::Font& nameFont() {
  static const ui::Font font = ui::Font::systemFont(12, ui::FontWeight::Medium);
  return font;
}
// The name's room: the entry less a small margin on each side.
double nameWidth() { return OVCustomerRewardGridView::width() - 4; }
}  // namespace

std::shared_ptr<OVCustomerRewardGridView> OVCustomerRewardGridView::initWithModel(
    std::shared_ptr<OVApplicationOptionsModel> model) {
  auto view = std::make_shared<OVCustomerRewardGridView>();
  view->model = std::move(model);
  view->setupViews();
  return view;
}

double OVCustomerRewardGridView::width() {
  return (OVBasePopup::shorterScreenSide() - 2 * OVApplicationThemeManager::sharedManager().xPadding) / 4 - 1;
}

double OVCustomerRewardGridView::heightForName(const std::string& name) {
  ui::TextStyle style;
  style.font = ov_wholeWordsFont(name, nameFont(), nameWidth(), kNameFloor);
  style.numberOfLines = 0;
  style.lineBreakMode = ui::LineBreakMode::WordWrap;
  const double text = ui::TextLayout::measure(ui::AttributedString(name), style, nameWidth()).height;
  return 48 + std::max(16.0, text);
}

void OVCustomerRewardGridView::setupViews() {
  const std::string name = model ? model->menuName : "";
  setFrame(ui::Rect{{0, 0}, {width(), heightForName(name)}});
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(imageView);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{40, 40});
    m.top().equalTo(0);
    m.centerX().equalTo(0);
  });
  if (model && !model->icon.empty()) ov_setImageWithURL(imageView, model->icon);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(name);
  titleLabel->setFont(nameFont());
  titleLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(2);
  // Two lines break between words: a long one ("Gutscheine" at 320 points) shrinks instead.
  ov_fitWholeWords(*titleLabel, nameFont(), nameWidth(), kNameFloor);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(imageView, A::Bottom)).offset(8);
    m.left().equalTo(2);
    m.right().equalTo(-2);
  });
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*this, [weak] {
    auto self = weak.lock();
    // The link is the server's; the entry names no route of its own.
    if (self && self->model && !self->model->link.empty()) OVRouter::openURLString(self->model->link);
  });
}
