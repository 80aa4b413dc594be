#include "ADVISORY/VW/OVAdvisoryGroupSendHeaderView.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VW/NEW/OVAdvisoryReceiverFold.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {

constexpr double kHeaderSide = 15;
constexpr double kInset = 12;
constexpr double kReceiverLineSpacing = 5;

double screenWidth() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

}  // namespace

std::shared_ptr<OVAdvisoryGroupSendHeaderView> OVAdvisoryGroupSendHeaderView::initWithModels(
    const std::vector<std::shared_ptr<OVIMListModel>>& models) {
  auto header = std::make_shared<OVAdvisoryGroupSendHeaderView>();
  header->models = models;
  header->build();
  return header;
}

void OVAdvisoryGroupSendHeaderView::build() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto grey = colorWithHexStringOrClear("63686F");  // reads on the light grounds it sits on
  setBackgroundColor(theme.backgroundColor);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(14));
  titleLabel->setTextColor(grey);
  titleLabel->setNumberOfLines(0);
  titleLabel->setText(OVLocalizedPlural("Message_Group_Send_Tip", static_cast<int64_t>(models.size())));
  addSubview(titleLabel);

  receiverLabel = std::make_shared<OVEdgeLabel>();
  receiverLabel->setU_edgeInset({kInset, kInset, kInset, kInset});
  receiverLabel->setFont(ui::Font::systemFont(14));
  receiverLabel->setTextColor(grey);
  receiverLabel->setNumberOfLines(3);
  receiverLabel->setLineBreakMode(ui::LineBreakMode::WordWrap);
  receiverLabel->setCornerRadius(8);
  receiverLabel->setBorderWidth(0.5);
  receiverLabel->setBorderColor(colorWithHexStringOrClear("C0C0C0"));
  receiverLabel->setUserInteractionEnabled(true);
  auto weak = foundation::weakSelf(this);
  receiverLabel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_toggle();
  }));
  addSubview(receiverLabel);

  hintLabel = std::make_shared<ui::Label>();
  hintLabel->setFont(ui::Font::systemFont(13));
  hintLabel->setTextColor(grey);
  hintLabel->setNumberOfLines(0);
  hintLabel->setTextAlignment(ui::TextAlignment::Center);
  hintLabel->setText(OVLocalizedString("Message_Group_Send_Empty_Tip"));
  addSubview(hintLabel);

  std::string names;
  for (size_t i = 0; i < models.size(); ++i) names += (i ? "," : "") + (models[i] ? models[i]->name : std::string());
  setReceiverText(names);
}

void OVAdvisoryGroupSendHeaderView::setReceiverText(const std::string& text) {
  receiverText = text;
  ovAdvisoryApplyReceiverFold(*receiverLabel, advisoryReceiverNames(text), screenWidth() - 50, kReceiverLineSpacing);
}

ui::Size OVAdvisoryGroupSendHeaderView::systemLayoutSizeFittingCompressed(double width) const {
  const double inner = width - 2 * kHeaderSide;
  const double title = titleLabel->sizeThatFits({inner, 0}).height;
  titleLabel->setFrame({{kHeaderSide, kHeaderSide}, {inner, title}});
  const double names = receiverLabel->sizeThatFits({inner, 0}).height;
  receiverLabel->setFrame({{kHeaderSide, kHeaderSide + title + 8}, {inner, names}});
  double bottom = kHeaderSide + title + 8 + names + 20;
  if (!hintLabel->isHidden()) {
    const double hint = hintLabel->sizeThatFits({inner, 0}).height;
    hintLabel->setFrame({{kHeaderSide, bottom + 20}, {inner, hint}});
    bottom += 20 + hint + 20;
  }
  return {width, bottom};
}

void OVAdvisoryGroupSendHeaderView::setHintHidden(bool hidden) {
  if (hintLabel->isHidden() == hidden) return;
  hintLabel->setHidden(hidden);
  setFrame({{0, 0}, systemLayoutSizeFittingCompressed(frame().size.width > 0 ? frame().size.width : screenWidth())});
  if (updateBlock) updateBlock();
}

void OVAdvisoryGroupSendHeaderView::p_toggle() {
  receiverLabel->setNumberOfLines(receiverLabel->numberOfLines() == 3 ? 20 : 3);
  setReceiverText(receiverText);
  setFrame({{0, 0}, systemLayoutSizeFittingCompressed(frame().size.width > 0 ? frame().size.width : screenWidth())});
  if (updateBlock) updateBlock();
}
