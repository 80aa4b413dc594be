#include "ADVISORY/VW/OVAdvisoryTableViewCell.h"

#include "CATEGORY/NSString+Price.h"
#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/ModelMapping.h"
#include "MARKETS/ML/OVMarketsWarningMessageModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryTableViewCell);
OV_REGISTER_TABLE_CELL(OVAdvisoryCenterTableViewCell);

namespace {
using A = ui::LayoutAttribute;
constexpr double kLow = 1, kHigh = 750;
// The mute mark and its gaps between the title and the time; without the mark only the gap.
constexpr double kBesideTitle = 5 + 20 + 8;
constexpr double kBesideTitleUnmuted = 8;
}  // namespace

void OVAdvisoryTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>(ui::Rect{{12, 0}, {OVBasePopup::shorterScreenSide() - 24, rowHeight()}});
  container->setBackgroundColor(theme.backgroundColor);
  addSubview(container);

  iconImageView = std::make_shared<ui::ImageView>();
  iconImageView->setCornerRadius(22);
  iconImageView->setClipsToBounds(true);
  iconImageView->setBackgroundColor(theme.backgroundColor_new);
  muteImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_message_mute"));
  titleLabel = labelWithText("", ui::Font::systemFont(16, ui::FontWeight::Semibold), theme.titleColor_new,
                             ui::TextAlignment::Left);
  // The preview's grey, toned to read on the white row (the chat rows below share it).
  subtitleLabel = labelWithText("", ui::Font::systemFont(14),
                                ui::darkenedToContrast(colorWithHexStringOrClear("777B83"), ui::Color::whiteColor(), ui::kTextContrast),
                                ui::TextAlignment::Left);
  subtitleLabel->setNumberOfLines(1);
  timeLabel = labelWithText("", ui::Font::systemFont(14), theme.subTitleColor_new_lighter, ui::TextAlignment::Right);
  badgeLabel = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Semibold), theme.themeTextColor,
                             ui::TextAlignment::Center);
  badgeLabel->setBackgroundColor(colorWithHexStringOrClear("EF3D3D"));
  badgeLabel->setCornerRadius(9);
  badgeLabel->setClipsToBounds(true);
  for (const ui::ViewPtr& v :
       std::vector<ui::ViewPtr>{iconImageView, muteImageView, titleLabel, subtitleLabel, timeLabel, badgeLabel})
    container->addSubview(v);

  ui::makeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{44, 44});
    m.left().equalTo(15);
    m.top().equalTo(20);
  });
  // The title gives way to the time (and the mute mark beside it): a long name in a long
  // language shrinks, then ends in "…", instead of running under the time.
  titleLabel->setContentCompressionResistancePriority(kLow, ui::LayoutAxis::Horizontal);
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  titleLabel->setMinimumScaleFactor(0.75);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(12);
    m.top().equalTo(ui::anchor(iconImageView, A::Top)).offset(-1);
    m.height().equalTo(20);
    titleRight = m.right().lessThanOrEqualTo(ui::anchor(timeLabel, A::Left)).offset(-kBesideTitle).group();
  });
  subtitleLabel->setContentHuggingPriority(kLow, ui::LayoutAxis::Horizontal);
  subtitleLabel->setContentCompressionResistancePriority(kLow, ui::LayoutAxis::Horizontal);
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(5);
    m.height().equalTo(18);
  });
  ui::makeConstraints(*muteImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.left().equalTo(ui::anchor(titleLabel, A::Right)).offset(5);
    m.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });
  timeLabel->setContentHuggingPriority(250, ui::LayoutAxis::Horizontal);
  timeLabel->setContentCompressionResistancePriority(kHigh, ui::LayoutAxis::Horizontal);
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(titleLabel, A::CenterY));
  });
  ui::makeConstraints(*badgeLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(18);
    m.width().greaterThanOrEqualTo(18);
    m.right().equalTo(-15);
    m.centerY().equalTo(ui::anchor(subtitleLabel, A::CenterY));
    m.left().greaterThanOrEqualTo(ui::anchor(subtitleLabel, A::Right)).offset(5);
  });
}

void OVAdvisoryCenterTableViewCell::qrn_onInitViews() {
  OVAdvisoryTableViewCell::qrn_onInitViews();
  ui::remakeConstraints(*iconImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{44, 44});
    m.left().equalTo(15);
    m.centerY().equalTo(0);
  });
  ui::remakeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(12);
    m.centerY().equalTo(ui::anchor(iconImageView, A::CenterY));
    m.height().equalTo(20);
    titleRight = m.right().lessThanOrEqualTo(ui::anchor(timeLabel, A::Left)).offset(-kBesideTitle).group();
  });
  subtitleLabel->setHidden(true);
}

std::string OVAdvisoryTableViewCell::priceAlertSubtitle(const std::string& content) {
  if (content.empty()) return "";
  const auto alert = foundation::modelFromJsonText<OVMarketsWarningMessageModel>(content);
  if (!alert) return "";
  // One line of a list: the figures one space apart, as the other previews are.
  return ov_stringWithFormat("%@. %@: %@ %@: %@ %@: %@",
                             {OVLocalizedString("Message_Reach_Warning_Price"), OVLocalizedString("Market_Ask"),
                              ov_receivedPriceText(alert->askPrice), OVLocalizedString("Market_Bid"),
                              ov_receivedPriceText(alert->bidPrice), OVLocalizedString("Message_Trigger_Price"),
                              ov_receivedPriceText(alert->triggerPrice)});
}

void OVAdvisoryTableViewCell::setTypeModel(std::shared_ptr<OVAdvisoryTypeModel> model) {
  typeModel = std::move(model);
  if (!typeModel) return;
  const auto& m = *typeModel;
  ov_setImageWithURL(iconImageView, m.icon);
  titleLabel->setText(m.typeDesc);
  subtitleLabel->setText(m.typeCode == "QUOTATION" ? priceAlertSubtitle(m.latestMessageContent) : m.latestMessageContent);
  timeLabel->setText(m.time > 0 ? ov_dateText(foundation::Date(m.time / 1000), OVDateShown::dayAndTime) : "");
  badgeLabel->setHidden(m.unreadCount <= 0);
  badgeLabel->setText(m.unreadCount > 0 ? std::to_string(m.unreadCount) : "");
  muteImageView->setHidden(m.switchStatus == "ENABLE");
  // The title takes the mute mark's room when the mark is hidden.
  if (titleRight) titleRight->setOffset(muteImageView->isHidden() ? -kBesideTitleUnmuted : -kBesideTitle);
}
