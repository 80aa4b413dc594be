#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UILabel+Category.h"
#include "CHAT/ML/DATA/OVApplicationCreateGroupOrAddMemberModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Layout/Constraint.h"

namespace {

using A = ui::LayoutAttribute;

// "nickname(extra)", or the first part alone when the extra is empty.
std::string withParenthesis(const std::string& first, const std::string& extra) {
  return extra.empty() ? first : (first.empty() ? "(" + extra + ")" : first + " (" + extra + ")");
}

}  // namespace

OV_REGISTER_TABLE_CELL(OVAdvisoryAddGroupSelectCell);

void OVAdvisoryAddGroupSelectCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  selectImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_chat_checkmark1_unselected"));
  iconImageView = std::make_shared<ui::ImageView>();
  iconImageView->setCornerRadius(19);
  iconImageView->setClipsToBounds(true);
  iconImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  nameLabel = labelWithText("", ui::Font::systemFont(15), theme.titleColor_new, ui::TextAlignment::Left);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{selectImageView, iconImageView, nameLabel})
    content->addSubview(v);
  ui::makeConstraints(*selectImageView, [](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{18, 18});
    m.left().equalTo(25);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*iconImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{38, 38});
    m.left().equalTo(ui::anchor(selectImageView, A::Right)).offset(12);
    m.centerY().equalTo(0);
  });
  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(iconImageView, A::Right)).offset(10);
    m.right().lessThanOrEqualTo(-15);
    m.centerY().equalTo(0);
  });
}

void OVAdvisoryAddGroupSelectCell::setModel(std::shared_ptr<OVIMListModel> m) {
  model = std::move(m);
  if (!model) return;
  p_show(model->name, model->profilePhoto);
  setSelectFlag(model->u_selectFlag);
}

void OVAdvisoryAddGroupSelectCell::setCreateGroupOrAddMemberModel(
    std::shared_ptr<OVApplicationCreateGroupOrAddMemberModel> m) {
  createGroupOrAddMemberModel = std::move(m);
  if (!createGroupOrAddMemberModel) return;
  p_show(createGroupOrAddMemberModel->name, createGroupOrAddMemberModel->profilePhoto);
  setType(createGroupOrAddMemberModel->u_type);
}

void OVAdvisoryAddGroupSelectCell::setSearchModel(std::shared_ptr<OVIMSearchListModel> m) {
  searchModel = std::move(m);
  if (!searchModel) return;
  p_show(withParenthesis(searchModel->nickname, searchModel->remarkName), searchModel->profilePhoto);
  setType(searchModel->type);
}

void OVAdvisoryAddGroupSelectCell::setInfoModel(std::shared_ptr<OVIMTeamMemberInfoModel> m) {
  infoModel = std::move(m);
  if (!infoModel) return;
  p_show(withParenthesis(infoModel->nickname, infoModel->name), infoModel->profilePhoto);
  setSelectFlag(infoModel->u_selectFlag);
}

void OVAdvisoryAddGroupSelectCell::setSelectFlag(bool flag) {
  selectFlag = flag;
  selectImageView->setImage(ui::Image::named(flag ? "icon_chat_checkmark1" : "icon_chat_checkmark1_unselected"));
  if (flag) p_flash();
}

void OVAdvisoryAddGroupSelectCell::setType(int64_t kind) {
  type = kind;
  const char* mark = kind == 1 ? "icon_chat_checkmark1" : kind == 2 ? "icon_chat_checkmark1_gray"
                                                                      : "icon_chat_checkmark1_unselected";
  selectImageView->setImage(ui::Image::named(mark));
  if (kind == 1) p_flash();
}

void OVAdvisoryAddGroupSelectCell::p_show(const std::string& name, const std::string& photo) {
  nameLabel->setText(name);
  ov_setImageWithURL(iconImageView, photo, ui::Image::named("icon_avatar_default"));
}

void OVAdvisoryAddGroupSelectCell::p_flash() {
  if (isAnimating) return;
  isAnimating = true;
  auto content = contentView();
  ui::performWithoutAnimation([&] { content->setBackgroundColor(colorWithHexStringOrClear("FAFAFA")); });
  auto weak = foundation::weakSelf(this);
  const ui::Color back = OVApplicationThemeManager::sharedManager().backgroundColor;
  ui::animate(
      1.5, 0, ui::AnimationOptionCurveLinear, [content, back] { content->setBackgroundColor(back); },
      [weak](bool) {
        if (auto self = weak.lock()) self->isAnimating = false;
      });
}
