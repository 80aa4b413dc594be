#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"

#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "RUNINFO/OVApplicationThemeManager.h"

std::shared_ptr<OVMasterTranscationDataNewCellView> OVMasterTranscationDataNewCellView::initWithFrame(
    const ui::Rect& frame) {
  auto view = std::make_shared<OVMasterTranscationDataNewCellView>();
  view->setFrame(frame);
  const double w = frame.width(), h = frame.height();
  const double inner = w - 30;
  auto label = [&](double x, double width, ui::TextAlignment align) {
    auto l = std::make_shared<ui::Label>(ui::Rect{{15 + x, 0}, {width, h}});
    l->setTextAlignment(align);
    view->addSubview(l);
    return l;
  };
  // The still-needed line is the longest, so it gets the widest share.
  view->titleL = label(0, inner * 0.3, ui::TextAlignment::Left);
  view->descL0 = label(inner * 0.3, inner * 0.25, ui::TextAlignment::Left);
  view->descL1 = label(inner * 0.55, inner * 0.45, ui::TextAlignment::Right);
  view->dash_ = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
      3, 2, OVApplicationThemeManager::sharedManager().separatorColor_new, ui::Color::clear(), true);
  view->dash_->setFrame({{15, h - 1}, {w - 30, 1}});
  view->addSubview(view->dash_);
  return view;
}

void OVMasterTranscationDataNewCellView::setDashHidden(bool hidden) { dash_->setHidden(hidden); }

bool OVMasterTranscationDataNewCellView::isDashHidden() const { return dash_->isHidden(); }
