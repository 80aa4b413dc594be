#include "FOLLOW/VW/OVMasterMyFocusedCell.h"

#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "FOLLOW/VW/OVMasterWatchButtons.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVMasterMyFocusedCell);

void OVMasterMyFocusedCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  avatar = std::make_shared<ui::ImageView>(ui::Image::named("icon_avatar_default"));
  avatar->setContentMode(ui::ContentMode::ScaleAspectFill);
  avatar->setCornerRadius(17.5);
  avatar->setClipsToBounds(true);
  nickNameL = std::make_shared<ui::Label>();
  nickNameL->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  nickNameL->setTextColor(theme.titleColor);
  statusImageV = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_status_normal"));
  rateL = std::make_shared<ui::Label>();
  rateL->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  rateL->setTextColor(theme.subTitleColor);
  auto weak = foundation::weakSelf(this);
  auto pair = ov_makeMasterWatchButtons(
      [weak] {
        if (auto self = weak.lock()) self->p_tap(true);
      },
      [weak] {
        if (auto self = weak.lock()) self->p_tap(false);
      });
  watchB = pair.watchB;
  watchedB = pair.watchedB;
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{avatar, nickNameL, statusImageV, rateL, watchB, watchedB})
    content->addSubview(v);

  auto face = avatar;
  auto name = nickNameL;
  ui::makeConstraints(*avatar, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{35, 35});
    make.left().equalTo(content).offset(15);
    make.centerY().equalTo(content);
  });
  ui::makeConstraints(*nickNameL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(face, ui::LayoutAttribute::Right)).offset(13);
    make.top().equalTo(face).offset(-0.5);
    make.height().equalTo(17);
  });
  ui::makeConstraints(*statusImageV, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{20, 11.5});
    make.centerY().equalTo(name);
    make.left().equalTo(ui::anchor(name, ui::LayoutAttribute::Right)).offset(7);
  });
  ui::makeConstraints(*rateL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(name);
    make.top().equalTo(ui::anchor(name, ui::LayoutAttribute::Bottom)).offset(2);
    make.height().equalTo(16);
  });
  for (const auto& button : {watchB, watchedB})
    ui::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
      make.size().equalTo(ui::Size{58, 19});
      make.centerY().equalTo(content);
      make.right().equalTo(content).offset(-9.5);
    });
  ov_arrangeMasterWatchButton(*watchB);
  watchedB->setHidden(true);
}

void OVMasterMyFocusedCell::setModel(const std::shared_ptr<OVMasterFocusListModel>& master) {
  if (!master) return;
  model = master;
  auto& theme = OVApplicationThemeManager::sharedManager();
  nickNameL->setText(master->nickname);
  ov_setImageWithURL(avatar, master->profilePhoto, ui::Image::named("icon_avatar_default"));
  statusImageV->setImage(
      ui::Image::named(master->master ? "icon_genius_status_highlighted" : "icon_genius_status_normal"));
  watchB->setHidden(master->followFlag);
  watchedB->setHidden(!master->followFlag);
  const std::string value = master->master ? ov_percentChangeText(master->profitPercent) : "--";
  const std::string text = OVLocalizedString("Home_Genius_Profit_Week") + " " + value;
  ui::TextAttributes plain;
  plain.font = rateL->font();
  plain.foregroundColor = theme.subTitleColor;
  ui::AttributedString rate(text, plain);
  if (const auto at = text.find(value); at != std::string::npos) {
    ui::TextAttributes strong;
    strong.foregroundColor = theme.titleColor;
    rate.addAttributes({at, value.size()}, strong);
  }
  rateL->setAttributedText(rate);
}

void OVMasterMyFocusedCell::p_tap(bool follow) {
  if (!model || !followBlock) return;
  followBlock(follow, model->masterId);
}
