#include "ADVISORY/VW/OVAdvisoryWarningTableViewCell.h"

#include "CATEGORY/NSString+Price.h"
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/OVAdvisoryCard.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Base64.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsWarningMessageModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryWarningTableViewCell);

namespace {
using A = ui::LayoutAttribute;
}

void OVAdvisoryWarningTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = ovAdvisoryAddCard(contentView());
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor);
  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(14));
  subtitleLabel->setTextColor(theme.titleColor);
  subtitleLabel->setNumberOfLines(0);
  sepator = std::make_shared<ui::View>();
  sepator->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(14));
  timeLabel->setTextColor(theme.subTitleColor_new_lighter);
  marketButton = std::make_shared<ui::Button>();
  marketButton->setTitle(ov_stringWithFormat("%@%@", {OVLocalizedString("Tab_Markets"), ">"}));
  marketButton->setTitleColor(theme.mainTextColor);
  marketButton->titleLabel()->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*marketButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_marketAction();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, subtitleLabel, sepator, timeLabel, marketButton})
    container->addSubview(v);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.top().equalTo(13);
    m.left().equalTo(15);
    m.right().equalTo(-15);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(10);
  });
  ui::makeConstraints(*sepator, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(titleLabel);
    m.top().equalTo(ui::anchor(subtitleLabel, A::Bottom)).offset(10);
    m.height().equalTo(theme.separatorHeight);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.top().equalTo(ui::anchor(sepator, A::Bottom)).offset(10);
    m.bottom().equalTo(-15);
  });
  ui::makeConstraints(*marketButton, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(timeLabel, A::CenterY));
  });
}

void OVAdvisoryWarningTableViewCell::setModel(std::shared_ptr<OVAdvisoryListModel> message) {
  if (!message) return;
  model = std::move(message);
  titleLabel->setText(model->title);
  const auto alert = foundation::modelFromJsonText<OVMarketsWarningMessageModel>(model->content);
  const OVMarketsWarningMessageModel none;
  const auto& a = alert ? *alert : none;
  const std::string text = ov_stringWithFormat(
      "%@.\n%@: %@  %@: %@\n%@: %@", {OVLocalizedString("Message_Reach_Warning_Price"), OVLocalizedString("Market_Ask"),
                                     ov_receivedPriceText(a.askPrice), OVLocalizedString("Market_Bid"),
                                     ov_receivedPriceText(a.bidPrice), OVLocalizedString("Message_Trigger_Price"),
                                     ov_receivedPriceText(a.triggerPrice)});
  ui::TextAttributes attributes;
  attributes.font = ui::Font::systemFont(14);
  attributes.paragraphStyle = ui::ParagraphStyle{};
  attributes.paragraphStyle->lineSpacing = 3;
  subtitleLabel->setAttributedText(ui::AttributedString(text, attributes));
  timeLabel->setText(ov_dateTextFromMilliseconds(model->time, OVDateShown::dayAndTime));
  marketButton->setHidden(!marketRoute(model->content));
}

std::optional<std::string> OVAdvisoryWarningTableViewCell::marketRoute(const std::string& content) {
  const auto alert = foundation::modelFromJsonText<OVMarketsWarningMessageModel>(content);
  if (!alert || alert->symbolCode.empty()) return std::nullopt;
  return "vuvuz://orv/quotation/detail?symbolCode=" + mx_stringByURLEncode(alert->symbolCode);
}

void OVAdvisoryWarningTableViewCell::p_marketAction() {
  if (!model) return;
  if (const auto route = marketRoute(model->content)) OVRouter::openURLString(*route);
}
