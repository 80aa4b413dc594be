#include "LEADERBOARD/VW/OVApplicationsProfitRankCell.h"

#include "BASE/OVClassRegistry.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "FOLLOW/VW/OVMasterRankHeaderView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

OV_REGISTER_TABLE_CELL(OVApplicationsProfitRankCell);

void OVApplicationsProfitRankCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  const double w = OVMasterRankHeaderView::screenWidth(), h = rowHeight();
  auto label = [&](const ui::Rect& frame, const ui::Font& font, const ui::Color& colour, ui::TextAlignment align) {
    auto l = std::make_shared<ui::Label>(frame);
    l->setFont(font);
    l->setTextColor(colour);
    l->setTextAlignment(align);
    contentView()->addSubview(l);
    return l;
  };
  rankLabel = label({{15, 0}, {40, h}}, ui::Font::systemFont(15, ui::FontWeight::Bold), theme.titleColor,
                    ui::TextAlignment::Center);
  avatar = std::make_shared<ui::ImageView>();
  avatar->setFrame({{70, (h - 34) / 2}, {34, 34}});
  avatar->setCornerRadius(17);
  avatar->setClipsToBounds(true);
  avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  contentView()->addSubview(avatar);
  nameLabel = label({{112, 0}, {w - 112 - 180, h}}, ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor,
                    ui::TextAlignment::Left);
  profitLabel = label({{w - 175, 0}, {80, h}}, ui::Font::systemFont(13, ui::FontWeight::Medium),
                      theme.increasePriceColor, ui::TextAlignment::Right);
  rewardLabel = label({{w - 90, 0}, {75, h}}, ui::Font::systemFont(13, ui::FontWeight::Medium), theme.mainColor,
                      ui::TextAlignment::Right);
}

void OVApplicationsProfitRankCell::setModel(const std::shared_ptr<OVApplicationsProfitRankListModel>& model) {
  if (!model) return;
  rankLabel->setText(model->ranking);
  nameLabel->setText(model->nickname);
  profitLabel->setText(OVMarketsUtil::currencyString(model->profit));
  rewardLabel->setText(OVMarketsUtil::currencyString(model->reward));
  ov_setImageWithURL(avatar, model->profilePhoto, ui::Image::named("icon_avatar_default"));
}
