#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<OVMasterTranscationDataNewCellView> OVMasterTranscationDataNewCellView::init() {
  return initWithFrame({});
}

std::shared_ptr<OVMasterTranscationDataNewCellView> OVMasterTranscationDataNewCellView::initWithFrame(
    const ui::Rect& frame) {
  auto view = std::make_shared<OVMasterTranscationDataNewCellView>();
  view->setFrame(frame);
  view->p_setupViews();
  return view;
}

void OVMasterTranscationDataNewCellView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color grey = OVApplicationThemeManager::textToneOn(ui::Color::hexOr("9296B9", theme.subTitleColor), ui::Color::whiteColor());
  const double width = (OVBasePopup::shorterScreenSide() - 76) / 3;
  auto self = shared_from_this();
  auto label = [&](const ui::Font& font, const ui::Color& colour, ui::TextAlignment align) {
    auto l = std::make_shared<ui::Label>();
    l->setFont(font);
    l->setTextColor(colour);
    l->setTextAlignment(align);
    l->setNumberOfLines(0);
    addSubview(l);
    return l;
  };
  titleL = label(ui::Font::boldSystemFont(12), theme.titleColor, ui::TextAlignment::Left);
  descL0 = label(ui::Font::systemFont(12, ui::FontWeight::Medium), grey, ui::TextAlignment::Left);
  descL1 = label(ui::Font::systemFont(12, ui::FontWeight::Medium), grey, ui::TextAlignment::Right);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.centerY().equalTo(self);
    m.width().equalTo(width);
  });
  ui::makeConstraints(*descL0, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.centerY().equalTo(self);
    m.width().equalTo(width);
  });
  ui::makeConstraints(*descL1, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(self).offset(-15);
    m.centerY().equalTo(self);
    m.width().equalTo(width);
  });
  dashLine = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(
      5, 5, ui::Color::hexOr("EEEEEE", theme.separatorColor), theme.backgroundColor, true);
  addSubview(dashLine);
  ui::makeConstraints(*dashLine, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.bottom().equalTo(self);
    m.height().equalTo(2);
  });
}

void OVMasterTranscationDataNewCellView::setDashHidden(bool hidden) { dashLine->setHidden(hidden); }

bool OVMasterTranscationDataNewCellView::isDashHidden() const { return dashLine->isHidden(); }
