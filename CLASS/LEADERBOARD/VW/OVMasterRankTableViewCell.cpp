#include "LEADERBOARD/VW/OVMasterRankTableViewCell.h"

#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVMasterRankTableViewCell);

void OVMasterRankTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);

  rankL = OVEdgeLabel::ov_createEdgeLabelWith({0, 4, 0, 4}, "", theme.titleColor,
                                              ui::Font::systemFont(13, ui::FontWeight::Medium), ui::TextAlignment::Center);
  rankL->setBackgroundColor(ui::Color::hexOr("F4F7FF", theme.backgroundColor_new));
  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setBackgroundColor(theme.darkBackgroundColor);
  avatar->setCornerRadius(16);
  avatar->setClipsToBounds(true);
  avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  nickNameL->setTextColor(theme.titleColor);
  daysL = std::make_shared<ui::Label>();
  daysL->setFont(ui::Font::systemFont(11, ui::FontWeight::Medium));
  daysL->setTextColor(theme.subTitleColor);
  daysL->setAdjustsFontSizeToFitWidth(true);
  daysL->setMinimumScaleFactor(0.8);
  rateL = std::make_shared<ui::Label>();
  rateL->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  rateL->setTextColor(theme.titleColor);
  rateL->setTextAlignment(ui::TextAlignment::Right);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{rankL, avatar, nickNameL, daysL, rateL}) content->addSubview(v);

  ui::makeConstraints(*rankL, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(ui::anchor(content, ui::LayoutAttribute::Left)).offset(20);
    make.centerY().equalTo(content);
    make.width().lessThanOrEqualTo(30);
  });
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{32, 32});
    make.left().equalTo(content).offset(40);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*rateL, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(content).offset(-15);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(avatar, ui::LayoutAttribute::Right)).offset(12);
    make.top().equalTo(avatar);
    make.height().equalTo(17);
    make.right().lessThanOrEqualTo(ui::anchor(rateL, ui::LayoutAttribute::Left)).offset(-15);
  });
  ui::makeConstraints(*daysL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(nickNameL);
    make.top().equalTo(ui::anchor(nickNameL, ui::LayoutAttribute::Bottom));
    make.height().equalTo(15);
    make.right().lessThanOrEqualTo(ui::anchor(rateL, ui::LayoutAttribute::Left)).offset(-15);
  });
}

void OVMasterRankTableViewCell::setModel(const std::shared_ptr<OVMasterRankInfoModel>& master) {
  if (!master) return;
  model = master;
  rankL->setText(master->rank_number);
  nickNameL->setText(master->nickname);
  daysL->setText(OVLocalizedPlural("Genius_Become_Genius_Days", std::strtoll(master->masterDays.c_str(), nullptr, 10)));
  rateL->setText(ov_percentChangeText(master->profitPercent));
  ov_setImageWithURL(avatar, master->profilePhoto, ui::Image::named("icon_avatar_default"));
}
