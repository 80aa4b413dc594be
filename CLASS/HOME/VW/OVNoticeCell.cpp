#include "HOME/VW/OVNoticeCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVNoticeCell);

void OVNoticeCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor_new);
  contentView()->addSubview(container);
  iconView = std::make_shared<ui::ImageView>(ui::Image::named("home_notice"));
  contentView()->addSubview(iconView);
  noticeView = ui::BannerCarouselView::create();
  noticeView->setBackgroundColor(theme.backgroundColor_new);
  noticeView->setDirection(ui::BannerCarouselView::Direction::Vertical);
  noticeView->setDraggable(false);
  noticeView->setShowsPageControl(false);
  noticeView->setAutoScrollInterval(5);
  contentView()->addSubview(noticeView);

  auto content = contentView();
  ui::makeConstraints(*iconView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(20);
    make.top().equalTo(content).offset(12);
    make.size().equalTo(ui::Size{15, 15});
  });
  ui::makeConstraints(*noticeView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(iconView, ui::LayoutAttribute::Right));
    make.right().equalTo(content).offset(-15);
    make.height().equalTo(16);
    make.centerY().equalTo(ui::anchor(iconView, ui::LayoutAttribute::CenterY));
  });
  auto ticker = noticeView;
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(content).offset(15);
    make.right().equalTo(content).offset(-15);
    make.top().equalTo(ui::anchor(ticker, ui::LayoutAttribute::Top));
    make.bottom().equalTo(ui::anchor(ticker, ui::LayoutAttribute::Bottom));
  });

  auto weak = foundation::weakSelf(this);
  noticeView->setPageFactory(
      [] {
        auto& theme = OVApplicationThemeManager::sharedManager();
        auto title = ui::MarqueeLabel::create();
        title->setFont(ui::Font::systemFont(12));
        title->setTextColor(theme.titleColor_new);
        title->setBackgroundColor(theme.backgroundColor_new);
        return std::static_pointer_cast<ui::View>(title);
      },
      [weak](ui::View& page, int64_t index) {
        auto self = weak.lock();
        auto* title = dynamic_cast<ui::MarqueeLabel*>(&page);
        if (!self || !title || index < 0 || size_t(index) >= self->notices_.size()) return;
        title->setText(self->notices_[size_t(index)] ? self->notices_[size_t(index)]->title : std::string());
      });
  noticeView->pageTapHandler = [weak](int64_t index) {
    auto self = weak.lock();
    if (!self || index < 0 || size_t(index) >= self->notices_.size()) return;
    const auto& notice = self->notices_[size_t(index)];
    if (notice && !notice->link.empty()) OVRouter::openURLString(notice->link);
  };
}

void OVNoticeCell::setNotices(std::vector<std::shared_ptr<OVHomeNotice>> notices) {
  notices_ = std::move(notices);
  noticeView->reloadPages(int64_t(notices_.size()));
}

void OVNoticeCell::adjustWhenControllerViewWillAppera() { noticeView->realign(); }
