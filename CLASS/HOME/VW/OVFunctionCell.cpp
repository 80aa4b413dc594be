#include "HOME/VW/OVFunctionCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+WholeWords.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVFunctionCell);

std::shared_ptr<OVFunctionView> OVFunctionView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVFunctionView>();
  view->setFrame(frame);
  view->p_setupViews();
  return view;
}

void OVFunctionView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(theme.backgroundColor);
  auto weak = foundation::weakSelf(this);
  addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->tapAction();
  }));
  imageV = std::make_shared<ui::ImageView>();
  imageV->setContentMode(ui::ContentMode::ScaleAspectFit);
  addSubview(imageV);
  titleL = std::make_shared<ui::Label>();
  titleL->setFont(ui::Font::systemFont(13));
  titleL->setTextColor(theme.titleColor);
  titleL->setTextAlignment(ui::TextAlignment::Center);
  titleL->setNumberOfLines(2);
  addSubview(titleL);
  auto self = shared_from_this();
  ui::makeConstraints(*imageV, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{30, 30});
    make.centerX().equalTo(self);
    make.top().equalTo(self).offset(12);
  });
  auto icon = imageV;
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(5);
    make.right().equalTo(self).offset(-5);
    make.top().equalTo(ui::anchor(icon, ui::LayoutAttribute::Bottom)).offset(10);
    make.height().greaterThanOrEqualTo(17);
  });
}

void OVFunctionView::setImageUrl(const std::string& url, const std::string& text) {
  ov_setImageWithURL(imageV, url);
  titleL->setText(text);
  // Two lines break between words: a long one ("Community" at 320 points) shrinks instead.
  ov_fitWholeWords(*titleL, ui::Font::systemFont(13), bounds().width() - 10, 0.7);
}

void OVFunctionView::tapAction() {
  if (block) block();
}

void OVFunctionCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  p_setupSkeleton();
}

// Blocks for the list's skeleton to draw while the menus load; the first items replace them.
void OVFunctionCell::p_setupSkeleton() {
  const double w = (OVBasePopup::shorterScreenSide() - 75) / 4;
  for (int i = 0; i < 4; ++i) {
    auto block = std::make_shared<ui::View>(ui::Rect{{15 + i * (w + 15), 10}, {w, 80}});
    block->setCornerRadius(4);
    block->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
    contentView()->addSubview(block);
  }
}

void OVFunctionCell::setDatas(std::vector<std::shared_ptr<OVApplicationOptionsModel>> datas) {
  datas_ = std::move(datas);
  for (const auto& sub : std::vector<ui::ViewPtr>(contentView()->subviews())) sub->removeFromSuperview();
  items_.clear();
  const double w = OVBasePopup::shorterScreenSide();
  for (size_t i = 0; i < datas_.size(); ++i) {
    const auto& item = datas_[i];
    auto view = OVFunctionView::create(ui::Rect{{double(i % 4) * w / 4, double(i / 4) * kItemHeight}, {w / 4, kItemHeight}});
    view->setImageUrl(item ? item->icon : "", item ? item->menuName : "");
    const std::string link = item ? item->link : "";
    view->block = [link] { OVRouter::openURLString(link, OVRouter::currentViewController()); };
    contentView()->addSubview(view);
    items_.push_back(std::move(view));
  }
}
