#include "LEADERBOARD/VW/OVApplicationsProfitRankCell.h"

#include "CATEGORY/NSArray+Safe.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

OV_REGISTER_TABLE_CELL(OVApplicationsProfitRankCell);

namespace {

// The leading digits of a text; none counts as 0.
int placeOf(const std::string& ranking) {
  std::size_t i = 0;
  while (i < ranking.size() && ranking[i] == ' ') ++i;
  long long value = 0;
  for (; i < ranking.size() && ranking[i] >= '0' && ranking[i] <= '9' && value < 1000000000; ++i)
    value = value * 10 + (ranking[i] - '0');
  return int(value);
}

}  // namespace

const std::vector<ui::ImagePtr>& OVApplicationsProfitRankCell::rankImages() {
  if (rankImages_.empty())
    rankImages_ = {ui::Image::named("icon_profit_rank_1"), ui::Image::named("icon_profit_rank_2"),
                   ui::Image::named("icon_profit_rank_3")};
  return rankImages_;
}

const std::vector<ui::Color>& OVApplicationsProfitRankCell::rankColors() {
  if (rankColors_.empty())
    for (const char* hex : {"E9EDFF", "FFFAEA", "EEFFF8"}) rankColors_.push_back(ui::Color::hexOr(hex, ui::Color::whiteColor()));
  return rankColors_;
}

void OVApplicationsProfitRankCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  auto content = contentView();
  auto label = [&](const ui::Font& font, const ui::Color& colour, ui::TextAlignment align) {
    auto l = std::make_shared<ui::Label>();
    l->setFont(font);
    l->setTextColor(colour);
    l->setTextAlignment(align);
    content->addSubview(l);
    return l;
  };
  rankImageView = std::make_shared<ui::ImageView>();
  content->addSubview(rankImageView);
  rankLabel = label(OVCommon::numberFontWithFontName("Roboto-Regular", 13), theme.titleColor_new,
                    ui::TextAlignment::Center);
  rankLabel->setAdjustsFontSizeToFitWidth(true);
  avatarImageView = std::make_shared<ui::ImageView>();
  avatarImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  avatarImageView->setCornerRadius(18);
  avatarImageView->setClipsToBounds(true);
  content->addSubview(avatarImageView);
  nickNameLabel = label(ui::Font::systemFont(13), theme.titleColor_new, ui::TextAlignment::Left);
  profitLabel = label(OVCommon::numberFontWithFontName("Roboto-Medium", 13), theme.titleColor_new,
                      ui::TextAlignment::Right);
  ov_compressionHigh(*profitLabel);
  bonusLabel = label(OVCommon::numberFontWithFontName("Roboto-Medium", 13), theme.increasePriceTextColor,
                     ui::TextAlignment::Right);
  bonusLabel->setAdjustsFontSizeToFitWidth(true);

  auto medal = rankImageView, avatar = avatarImageView;
  auto profit = profitLabel, bonus = bonusLabel;
  ui::makeConstraints(*rankImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{23, 23});
    make.left().equalTo(content).offset(14);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*rankLabel, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(31);
    make.centerX().equalTo(medal);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*avatarImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{36, 36});
    make.left().equalTo(ui::anchor(medal, ui::LayoutAttribute::Right)).offset(8);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*bonusLabel, [&](ui::ConstraintMaker& make) {
    make.width().equalTo(60);
    make.right().equalTo(content).offset(-20);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*profitLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(ui::anchor(bonus, ui::LayoutAttribute::Left)).offset(-4);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*nickNameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(avatar, ui::LayoutAttribute::Right)).offset(8);
    make.right().lessThanOrEqualTo(ui::anchor(profit, ui::LayoutAttribute::Left)).offset(-4);
    make.centerY().equalTo(content);
  });
}

void OVApplicationsProfitRankCell::setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& entry) {
  if (!entry) return;
  model = entry;
  auto& theme = OVApplicationThemeManager::sharedManager();
  if (gradientLayer) {
    contentView()->removeSublayer(*gradientLayer);
    gradientLayer.reset();
  }
  const int place = placeOf(entry->ranking);
  if (place > 3) {
    rankImageView->setHidden(true);
    rankLabel->setHidden(false);
    char text[16];
    std::snprintf(text, sizeof text, "%02d", place);
    rankLabel->setText(text);
  } else {
    rankImageView->setHidden(false);
    rankLabel->setHidden(true);
    const auto image = ov_objectOnIndex(rankImages(), place - 1);
    rankImageView->setImage(image ? *image : nullptr);
    const auto colour = ov_objectOnIndex(rankColors(), place - 1);
    const ui::Size s = ui::Screen::mainScreen().size();
    gradientLayer = ov_makeLayerGrandientWithFrame(*contentView(), {{0, 0}, {std::min(s.width, s.height), rowHeight()}},
                                                   0, colour ? *colour : theme.backgroundColor, theme.backgroundColor);
  }
  ov_setImageWithURL(avatarImageView, entry->profilePhoto, ui::Image::named("icon_avatar_default"));
  nickNameLabel->setText(entry->nickname);
  profitLabel->setText(OVMarketsUtil::currencyString(entry->profit));
  bonusLabel->setText(OVMarketsUtil::currencyString(entry->reward));
}
